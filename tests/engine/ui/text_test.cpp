#include "engine/ui/text.h"

#include <random>

#include "platform/window.h"
#include "support/player.h"

namespace fennick {
namespace {

using Texts = PlayTest;

TEST_F(Texts, TagsAreReadAndAllElseIsShownAsItStands) {
    const std::pair<std::string, std::string> cases[] = {
        {"<size=56>3</size> / 9", "3 / 9"},
        {"<color=#ff0000><s>Rex</s></color>", "Rex"},
        {"</color></size>a<color=yellow>b", "ab"},
        {"1 < 2 <s>> 0", "1 < 2 > 0"},
        {"<3 <color=mud>x<size=-1><size=nan><size=>", "<3 <color=mud>x<size=-1><size=nan><size=>"},
        {"<><color=", "<><color="},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(RichText::Parse(source, 20).plain, plain);

    const RichText text =
        RichText::Parse("<color=#f00><size=150%>é<color=#00f><s>b</s></color></size>c</color>\xff", 20);
    ASSERT_EQ(text.letters.size(), 4u);
    EXPECT_EQ(text.letters[0].code, U'é');
    EXPECT_EQ(text.letters[1].size, 30);
    EXPECT_EQ(text.letters[1].color, (Color{0, 0, 1}));
    EXPECT_TRUE(text.letters[1].struck && !text.letters[2].struck);
    EXPECT_EQ(text.letters[2].color, (Color{1, 0, 0}));
    EXPECT_EQ(text.letters[3].code, U'?');
}

TEST_F(Texts, AnyStringCanBeSetAndPainted) {
    LoadYaml("[{name: T, Canvas: {}, Text: {wrap: true, outline: black}}]");
    const char* const pieces[] = {"<",  ">", "<size=", "<link=", "</link>", "<color=", "999", "%",
                                  "\"", " ", "\n",     "\xe2",   "\x80",    "W",       "<s>", "\xf7\xbf\xbf\xbf"};
    std::mt19937 random(1);
    const Ref<Text> text = At<Text>("T");
    for (int i = 0; i < 500; ++i) {
        text->text = i % 100 == 0 ? "<size=1000>W</size>" : "";
        for (int piece = 0; piece < 12; ++piece) text->text += pieces[random() % std::size(pieces)];
        EXPECT_LE(text->GetTextRect().GetSize().x, 1280) << text->text;
        if (i % 100 == 0) Capture();
    }
}

TEST_F(Texts, WrapsShrinksAndFindsItsLinks) {
    LoadYaml(R"(
- Canvas: {}
  children:
    - name: T
      Element: {size: [200, 200]}
      Text: {text: 'Read the <link="https://a.example/?b=c">privacy</link> notes', fontSize: 40, wrap: true, align: top-left}
)");
    const Ref<Text> text = At<Text>("**/T");
    EXPECT_NEAR(text->GetTextRect().GetSize().y, 3 * 40 + 2 * 9, 2);
    const std::optional<TextLink> link = text->FindLink({560, 390});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->id, "https://a.example/?b=c");
    EXPECT_EQ(link->text, "privacy");
    EXPECT_FALSE(text->FindLink({560, 440}));

    text->wrap = false;
    text->minFontSize = 10;
    EXPECT_TRUE(text->Fits());
    EXPECT_NEAR(text->GetTextRect().GetSize().x, 195, 5);
    text->minFontSize = 30;
    EXPECT_FALSE(text->Fits());
}

}  // namespace
}  // namespace fennick
