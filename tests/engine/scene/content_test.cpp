/*
 * Checks how YAML content becomes live objects: templates, overrides, references, event bindings
 * and the errors for faulty files. Small components made for the purpose describe their fields and
 * operations to a schema, and the loader fills them in by those names. A gong's event is bound in
 * content to a counter, so raising the event and reading the totals shows where each reference
 * leads. The fixture registers the shared template and data first, because the scenes refer to
 * them when they load.
 */
#include "engine/content/content_files.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using testing::HasSubstr;

// The order matters to the error test below, which expects the choices listed as "Calm, Cross".
NAMED_ENUM(Mood, Calm, Cross);

struct Tune : DataAsset {
    static void Describe(Schema<Tune>& schema) { schema.Field("notes", &Tune::notes); }
    std::vector<int> notes;
};
CONTENT_TYPE(Tune);

struct Tally : Component {
    static void Describe(Schema<Tally>& schema) {
        schema.Field("total", &Tally::total);
        // Registering the method under a name is what lets a binding in YAML call it as
        // Tally.Count.
        schema.Operation("Count", &Tally::Count);
    }
    void Count(int amount) { total += amount; }
    int total = 0;
};
CONTENT_TYPE(Tally);

// Has no Describe of its own, so the inherited one supplies Tally's fields and operation. Instance
// holds the one created last and is set only on creation, not when the component is merely loaded
// hidden.
struct GrandTally : Tally {
    static inline Ref<GrandTally> Instance;
    void OnCreate() override { Instance = this; }
};
CONTENT_TYPE(GrandTally);

struct Gong : Component {
    static void Describe(Schema<Gong>& schema) {
        // The one field that content must give; the others may be left out and keep their
        // defaults.
        schema.Required("tally", &Gong::tally);
        schema.Field("mood", &Gong::mood);
        schema.Field("tune", &Gong::tune);
        schema.Field("spare", &Gong::spare);
        schema.Field("onStrike", &Gong::onStrike);
    }
    Ref<Tally> tally;
    Mood mood = Mood::Calm;
    Ref<Tune> tune;
    Ref<Gong> spare;
    Event<int> onStrike;
};
CONTENT_TYPE(Gong);

class Content : public GameTest {
protected:
    Content() {
        ContentFiles::AddYaml("data/tunes.yaml", "dinner: {Tune: {notes: [1, 2]}}");
        // The spare names the very template it is written in. It refers to a template rather than
        // to an object of the scene, so the gong does not contain itself without end. The binding
        // has no 'with' and therefore passes on the value that was raised.
        ContentFiles::AddYaml("templates/gong.yaml", R"(
Gong: {tally: Counter, tune: tunes#dinner, spare: {template: gong}, onStrike: [{target: Counter, call: Tally.Count}]}
children: [{name: Counter, Tally: }])");
    }
};

TEST_F(Content, OverridesChangeOneUseOfATemplateAndAddToItsBindings) {
    LoadYaml(R"(
- {name: Plain, template: gong}
- name: Loud
  template: gong
  Gong: {mood: Cross, onStrike: [{call: GrandTally.Count, with: 100}, {target: Plain, call: Object.SetActive, with: false}]}
  overrides: {Counter: {Tally: {total: 5}}})");
    // Loaded after Loud, whose binding to GrandTally.Count names no target: the call finds the
    // instance when the event is raised.
    LoadYaml("[{name: Hall, GrandTally: }]");
    const Ref<Gong> loud = At<Gong>("Loud");
    // Removes listeners added by code; the bindings from content must still work, as the totals
    // below show.
    loud->onStrike.RemoveAllListeners();
    loud->onStrike.Raise(2);
    // The override starts the total at 5, and the template's own binding adds the raised 2. Loud's
    // bindings are added to the template's and do not replace them.
    EXPECT_EQ(loud->tally->total, 7);
    // A binding with a fixed 'with' passes 100, whatever value was raised.
    EXPECT_EQ(GrandTally::Instance->total, 100);
    // Each use of the template has its own Counter, so striking Loud leaves Plain's at 0.
    EXPECT_EQ(At<Gong>("Plain")->tally->total, 0);
    EXPECT_FALSE(ObjectAt("Plain")->IsActive());
    EXPECT_EQ(loud->mood, Mood::Cross);
    EXPECT_TRUE(loud->tune == Assets::Load<Tune>("tunes#dinner"));
}

TEST_F(Content, ACopyPointsInsideItselfAndKeepsWhatLiesOutside) {
    LoadYaml(
        "[{template: gong, Gong: {onStrike: [{target: Hall, call: Tally.Count, with: 1}]}}, {name: Hall, GrandTally: "
        "}]");
    const Ref<Gong> original = At<Gong>("gong");
    const Ref<Gong> copy = Spawn(original, {.parent = ObjectAt("Hall"), .position = kUp});
    copy->onStrike.Raise(3);
    // The copy's binding leads to its own Counter, which gets the 3, while the original's stays at
    // 0. Hall lies outside what was copied, so the copy still points at it and adds the fixed 1.
    EXPECT_EQ(std::tuple(copy->tally->total, original->tally->total, At<Tally>("Hall")->total), std::tuple(3, 0, 1));
    EXPECT_EQ(copy->GetPosition(), kUp);

    // The spare is only a template: it can be referred to but does not run until it is spawned.
    EXPECT_FALSE(original->spare->IsRunning());
    EXPECT_TRUE(Spawn(original->spare)->IsRunning());
}

TEST_F(Content, AComponentThatExtendsOneOfTheTemplatesTakesItsPlaceAndKeepsItsFields) {
    LoadYaml("[{name: Loud, template: gong, overrides: {Counter: {Tally: {total: 2}, GrandTally: {}}}}]");
    const Ref<Gong> loud = At<Gong>("Loud");
    // One component, not two: GrandTally extends the template's Tally and so replaces it.
    EXPECT_EQ(ObjectAt("Loud/Counter")->GetComponents().size(), 1U);
    ASSERT_TRUE(GrandTally::Instance);
    EXPECT_EQ(loud->tally.Get(), GrandTally::Instance.Get()) << "the template's reference leads to the new one";
    loud->onStrike.Raise(3);
    // The total of 2 was written under Tally and carries over to its replacement; the strike adds
    // 3.
    EXPECT_EQ(GrandTally::Instance->total, 5);
}

TEST_F(Content, EveryMistakeIsReportedWithItsFileAndLine) {
    // Each entry pairs one faulty line with part of its message. In the reference to '.', the dot
    // is the faulty object itself, which has no Tally. The last entry is broken YAML, whose
    // wording is left open, so only its file and line are checked.
    const std::pair<const char*, const char*> mistakes[] = {
        {"Gnog: {}", "unknown component 'Gnog'"},
        {"Tally: {totl: 1}", "Tally has no field 'totl'"},
        {"Tally: {total: many}", "expected a whole number, found 'many'"},
        {"Gong: {mood: Calm}", "Gong needs 'tally'"},
        {"Gong: {tally: Nowhere}", "no object 'Nowhere'"},
        {"Gong: {tally: .}", "there is no Tally at '.'"},
        {"Gong: {tally: Hall, mood: Sad}", "'Sad' is not one of Calm, Cross"},
        {"Gong: {tally: Hall, tune: lunch}", "there is no file data/lunch.yaml"},
        {"Gong: {tally: Hall, onStrike: [{target: Hall, call: Tally.Cont}]}", "Tally has no operation 'Cont'"},
        {"Gong: {tally: Hall, onStrike: [{target: Hall, call: Object.SetActive}]}", "SetActive needs 'with'"},
        {"template: bell", "there is no file templates/bell.yaml"},
        {"layer: Roof", "there is no layer 'Roof'"},
        {"tag: Plyer", "there is no tag 'Plyer'"},
        {"at: [1, 2]", "expected 3 numbers"},
        {"at: ]", ""},
    };
    for (const auto& [line, message] : mistakes) {
        // The doubled braces are fmt's escape for single ones. The faulty text always lands on the
        // third line, hence the ":3:" expected below. Hall comes first to give the valid
        // references something to point at.
        const std::string yaml = fmt::format("- {{name: Hall, Tally: }}\n- name: Faulty\n  {}\n", line);
        EXPECT_THAT([&] { LoadYaml(yaml); },
                    testing::ThrowsMessage<ContentError>(HasSubstr(fmt::format(".yaml:3: {}", message))));
    }
    // A load that fails must leave no half-built scene behind.
    EXPECT_TRUE(Scenes::GetLoaded().empty());
}

}  // namespace
}  // namespace fennick
