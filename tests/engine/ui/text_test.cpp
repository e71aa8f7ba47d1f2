/*
 * Checks how marked-up text is parsed, laid out, cut and searched for links. The first test calls
 * the parser directly, while the rest build a small scene from YAML, change the fields of its text
 * component and ask that component for its measurements. Measurements are asked for straight after
 * a field is set, with no frame run in between, so they must follow the new values at once.
 */
#include "engine/ui/text.h"

#include <random>

#include "platform/window.h"
#include "support/player.h"

namespace fennick {
namespace {

using Texts = PlayTest;

TEST_F(Texts, TagsAreReadAndAllElseIsShownAsItStands) {
    // A recognised tag vanishes even when it has no partner, but one with an unusable value stays
    // in the text. In the fourth case just the three characters of `<s>` go, so the `>` after them
    // survives and gives "1 < 2 > 0".
    const std::pair<std::string, std::string> cases[] = {
        {"<size=56>3</size> / 9", "3 / 9"},
        {"<color=#ff0000><s>Rex</s></color>", "Rex"},
        {"</color></size>a<color=yellow>b", "ab"},
        {"1 < 2 <s>> 0", "1 < 2 > 0"},
        {"<3 <color=mud>x<size=-1><size=nan><size=>", "<3 <color=mud>x<size=-1><size=nan><size=>"},
        {"<><color=", "<><color="},
    };
    for (const auto& [source, plain] : cases) EXPECT_EQ(RichText::Parse(source, 20).plain, plain);

    // The base size 20 times 150% gives 30. Closing the inner colour brings back the outer red for
    // "c", so colours nest instead of falling back to a default. The last byte is not valid UTF-8
    // and must still yield one letter, a question mark.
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
    // Joined at random, these give tags that never close, values without a tag and broken UTF-8.
    // The last piece has the form of a four-byte sequence but encodes a number past the end of
    // Unicode.
    const char* const pieces[] = {"<",  ">", "<size=", "<link=", "</link>", "<color=", "999", "%",
                                  "\"", " ", "\n",     "\xe2",   "\x80",    "W",       "<s>", "\xf7\xbf\xbf\xbf"};
    // The fixed seed makes each run build the same strings, so a failure can be repeated.
    std::mt19937 random(1);
    const Ref<Text> text = At<Text>("T");
    for (int i = 0; i < 500; ++i) {
        // Strings 0, 100, 200, 300 and 400 begin with a huge letter, and those same five are
        // painted. The other strings are just measured.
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
    // Three lines of 40 with two gaps of 9 make 138.
    EXPECT_NEAR(text->GetTextRect().GetSize().y, 3 * 40 + 2 * 9, 2);
    // The quoted id must come back whole, although it holds `=` and `?` itself. The second point,
    // 50 away in y, is off the link and must find nothing.
    const std::optional<TextLink> link = text->FindLink({560, 390});
    ASSERT_TRUE(link);
    EXPECT_EQ(link->id, "https://a.example/?b=c");
    EXPECT_EQ(link->text, "privacy");
    EXPECT_FALSE(text->FindLink({560, 440}));

    // On one line the text has to shrink from 40 to get into the 200 of its element. A floor of 10
    // leaves room for that, but a floor of 30 stops the shrinking too early and the text no longer
    // fits.
    text->wrap = false;
    text->minFontSize = 10;
    EXPECT_TRUE(text->Fits());
    EXPECT_NEAR(text->GetTextRect().GetSize().x, 195, 5);
    text->minFontSize = 30;
    EXPECT_FALSE(text->Fits());
}

TEST_F(Texts, ATextThatCannotFitEndsInAnEllipsisWhenItMayBeCut) {
    LoadYaml(R"(
- Canvas: {}
  children:
    - {name: Line, Element: {size: [200, 30]}, Text: {fontSize: 24, minFontSize: 20, cut: true}}
    - {name: Lines, Element: {size: [200, 60]}, Text: {fontSize: 24, minFontSize: 20, wrap: true, cut: true}}
)");
    const auto lettersOf = [this](const std::string& path) {
        const Ref<Text> text = At<Text>(path);
        // The length is printed in place of the text, which may be 200000 letters long.
        EXPECT_TRUE(text->Fits()) << path << ": " << text->text.size();
        return text->GetTextRect();
    };
    // A short text stands as it is; a long one, or a huge one from a server, is cut to what the room holds.
    for (const std::string& words :
         {std::string("Moss Garden"), std::string("Fly paper planes over custard seas"), std::string(200000, 'W')}) {
        At<Text>("**/Line")->text = At<Text>("**/Lines")->text = words;
        // Both bounds allow one unit over the element's own 200 by 60.
        EXPECT_LE(lettersOf("**/Line").GetSize().x, 201);
        EXPECT_LE(lettersOf("**/Lines").GetSize().y, 61);
    }
    At<Text>("**/Lines")->text = "Fly paper planes over custard seas and land on pudding islands";
    // One line of size 24 cannot be this tall, so a greater height shows that the second line is
    // in use.
    EXPECT_GT(lettersOf("**/Lines").GetSize().y, 40) << "two lines are used before cutting";
}

}  // namespace
}  // namespace fennick
