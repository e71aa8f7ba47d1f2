/*
 * Checks the base library: references that empty themselves, events, rotations, random draws, and
 * the reading and writing of text formats. The event tests share `Ear`, which records the numbers
 * it hears in order, so one comparison shows who was called, how often and in what sequence. The
 * text tests run over tables of accepted and refused input and print the failing entry.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <optional>
#include <set>

#include "base/color.h"
#include "base/date_time.h"
#include "base/enum.h"
#include "base/error.h"
#include "base/event.h"
#include "base/log.h"
#include "base/random.h"
#include "base/text.h"

namespace fennick {
namespace {

struct Ear : Tracked {
    void Hear(int value) { heard.push_back(value); }
    std::vector<int> heard;
};

// Cookie follows Milk and so is 6, which leaves 2 as a value without a name for the formatting
// test.
NAMED_ENUM(Snack, Fish, Milk = 5, Cookie);

TEST(Ref, EmptiesWithItsObjectAndRaisesWhenUsed) {
    std::optional<Ear> ear(std::in_place);
    const Ref<Ear> ref = *ear;
    const Ref<Tracked> base = ref;
    EXPECT_TRUE(base == ref && base.As<Ear>() == &*ear);
    // Destroys the Ear in place; both references must notice, also the one held through the base
    // type.
    ear.reset();
    EXPECT_FALSE(ref || base);
    EXPECT_THROW(ref->Hear(1), Error);
}

TEST(Event, KeepsOrderAndDuplicatesAndRemovesTheLatestCopy) {
    Ear ear;
    Event<int> event;
    event.Add(&ear, &Ear::Hear);
    event.Add(ear, [&] { ear.Hear(0); });
    event.Add(&ear, &Ear::Hear);
    event.Raise(1);
    // Takes away the third listener, not the first: the second raise gives 2, 0. Removing the
    // first would give 0, 2.
    event.Remove(&ear, &Ear::Hear);
    event.Raise(2);
    EXPECT_THAT(ear.heard, testing::ElementsAre(1, 0, 1, 2, 0));
}

TEST(Event, SurvivesChangesErrorsAndDeathsDuringARaise) {
    Ear ear;
    auto doomed = std::make_unique<Ear>();
    Event<> event;
    ListenerId removed{};
    // In the middle of the raise this listener removes the second, adds a new one, destroys the
    // third's owner and throws. Only the fourth may still be heard, and the new one has to wait
    // for a later raise.
    event.Add(ear, [&] {
        event.Remove(removed);
        event.Add(ear, [&] { ear.Hear(-1); });
        doomed.reset();
        throw Error("ouch");
    });
    removed = event.Add(ear, [&] { ear.Hear(-2); });
    event.Add(*doomed, [&] { ear.Hear(-3); });
    event.Add(ear, [&] { ear.Hear(1); });

    std::string logged;
    const LogSink before = Log::SetSink([&](LogLevel, std::string_view line) { logged = line; });
    event.Raise();
    // The sink refers to the local `logged`, so the earlier one must be back before this test
    // returns.
    Log::SetSink(before);
    EXPECT_THAT(ear.heard, testing::ElementsAre(1));
    EXPECT_EQ(logged, "Ear: ouch");
}

TEST(Math, EulerAnglesFollowTheGamesAxes) {
    EXPECT_LT(distance(Euler(0, 90, 0) * kForward, kRight), 1e-5f);
    EXPECT_LT(distance(Euler(90, 0, 0) * kForward, kDown), 1e-5f);
    // Angles come back from 0 upwards, so -20 reads as 340.
    EXPECT_LT(distance(ToEuler(Euler(-20, 130, 40)), Vec3(340, 130, 40)), 1e-3f);
    // Looking straight down, yaw and roll turn about the same line; the whole turn is expected as
    // yaw, with a wider tolerance.
    EXPECT_LT(distance(ToEuler(Euler(90, 30, 0)), Vec3(90, 30, 0)), 1e-2f);
    EXPECT_LT(distance(ToEuler(LookRotation({-1, -1, 0})), Vec3(45, 270, 0)), 1e-3f);
}

TEST(Math, ZeroDirectionsAreHarmlessAndHalvesRoundToEven) {
    EXPECT_EQ(Normalized(kZero), kZero);
    EXPECT_EQ(LookRotation(kZero), kNoRotation);
    EXPECT_EQ(Angle(kZero, -kOne), 0);
    EXPECT_LT(distance(LookRotation(kUp) * kForward, kUp), 1e-5f);
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(RoundToInt(3.5), 4);
}

TEST(Random, IntegerDrawsExcludeTheTop) {
    std::set<int> seen;
    // With 500 draws from three values, missing one by chance is practically impossible.
    for (int i = 0; i < 500; ++i) seen.insert(Random::Range(-1, 2));
    EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1));
    EXPECT_EQ(Random::Range(4, 4), 4);
}

TEST(TextFormats, DatesColoursAndEnumerationsReadBackAndRefuseNonsense) {
    EXPECT_EQ(DateTime::Parse("2026-03-09 17:05:00"), DateTime::FromDate(2026, 3, 9, 17, 5));
    for (const char* bad : {"", "soon", "2026-02-30 00:00:00", "2026-03-09 25:00:00", "2026/03/09 17:05:00"}) {
        EXPECT_FALSE(DateTime::Parse(bad)) << bad;
    }
    // The pairs of digits fill the fields in order: ff gives 1 in the first, 00 gives 0 in the
    // others.
    EXPECT_EQ(Color::Parse("#ff000000"), (Color{1, 0, 0, 0}));
    EXPECT_FALSE(Color::Parse("#ffxx00"));
    EXPECT_EQ(fmt::format("{} {}", Snack::Cookie, Snack{2}), "Cookie 2");
    EXPECT_EQ(ParseEnum<Snack>("Milk"), Snack::Milk);
}

TEST(TextFormats, NumbersAreReadWholeInDecimalAndRefuseWhatDoesNotFit) {
    const std::pair<const char*, double> good[] = {
        {"1.5", 1.5},          {"-2", -2},    {".5", 0.5},   {"5.", 5},
        {"1E-3", 0.001},       {"1e+5", 1e5}, {"00012", 12}, {"1.7976931348623157e308", 1.7976931348623157e308},
        {"4.9e-324", 4.9e-324}};
    for (const auto& [text, value] : good) EXPECT_EQ(ParseNumber(text), value) << text;
    // -0 equals 0 in a comparison, so only the sign bit shows that the minus was kept.
    EXPECT_TRUE(std::signbit(ParseNumber("-0").value()));
    for (const char* bad :
         {"", " 1", "1 ", "+1", "0x10", "1e", "1,5", "1.5x", "-", "--1", "inf", "-inf", "nan", "1e309", "1e-400"}) {
        EXPECT_FALSE(ParseNumber(bad)) << bad;
    }
    // The length is given because a plain C string would end at the zero byte and read as a valid
    // "1". The literal is split so that the 2 does not become part of the octal escape.
    EXPECT_FALSE(
        ParseNumber(std::string("1\0"
                                "2",
                                3)));
    EXPECT_EQ(ParseInt("-42"), -42);
    EXPECT_FALSE(ParseInt("4.2"));
}

TEST(TextFormats, OutsideTextIsLoggedOnOneLineInValidUtf8AndEveryByteToldApart) {
    const std::pair<std::string, std::string> cases[] = {
        {"Moss Garden: ü, 猫, 🐈", "Moss Garden: ü, 猫, 🐈"},
        {"one\ntwo\rthree\tfour", R"(one\ntwo\rthree\tfour)"},
        {R"(a backslash \n is not a line break)", R"(a backslash \\n is not a line break)"},
        {std::string("nul\0byte", 8), R"(nul\u{0}byte)"},
        {"\x1b[31mred\x7f", R"(\u{1b}[31mred\u{7f})"},
        // A line break of the second control range, and the line separator.
        {"\xc2\x85 \xe2\x80\xa8", R"(\u{85} \u{2028})"},
        // A stray byte, a lone continuation, a cut sequence, an overlong form, a surrogate, past the last character.
        {"\xff \x80 \xe2\x80 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80",
         R"(\xff \x80 \xe2\x80 \xc0\xaf \xed\xa0\x80 \xf4\x90\x80\x80)"},
    };
    for (const auto& [text, logged] : cases) EXPECT_EQ(ForLog(text), logged) << logged;
}

}  // namespace
}  // namespace fennick
