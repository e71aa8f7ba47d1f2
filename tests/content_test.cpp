#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "engine/content/content_files.h"
#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/type_info.h"
#include "engine/scene/world.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using AllContent = GameTest;

TEST_F(AllContent, LoadsWithoutAMistake) {
    const auto expectLoads = [](const std::function<void()>& load) {
        try {
            load();
        } catch (const std::exception& error) {
            ADD_FAILURE() << error.what();
        }
    };
    for (const std::string& address : ContentFiles::List("scenes", ".yaml")) {
        expectLoads([&] { SceneList::Build(address); });
    }
    for (const std::string& address : ContentFiles::List("data", ".yaml")) {
        expectLoads([&] {
            for (const ContentNode& entry : ContentFiles::ReadYaml("data/" + address + ".yaml").AsMap()) {
                Assets::LoadData(Assets::IsDataType(entry.GetKey()) ? address : address + "#" + entry.GetKey());
            }
        });
    }
    // A template that is used somewhere has been checked there, with what its user gives it.
    for (const std::string& address : ContentFiles::List("templates", ".yaml")) {
        if (!ContentFiles::WasRead(ObjectBuilder::TemplateFileOf(address)))
            expectLoads([&] { Assets::LoadTemplate(address); });
    }
}

// The names of components that the files below `folder` with one of `extensions` place on objects: as keys of objects
// written out, when `keys` is set, and in code that adds or creates a component.
std::set<std::string> ComponentsPlacedIn(const std::filesystem::path& folder, const std::set<std::string>& extensions,
                                         bool keys) {
    static const std::regex kKey(R"((?:^|[^\w.:])([A-Z]\w*(?:::\w+)*)\s*:(?!:))");
    static const std::regex kAdded(R"(\b(?:Add|AddComponent)<(?:[a-z]\w*::)*(\w+(?:::\w+)*)>|\b([A-Z]\w*)::Create<)");
    std::set<std::string> names;
    const auto collect = [&](const std::string& source, const std::regex& pattern) {
        for (auto match = std::sregex_iterator(source.begin(), source.end(), pattern); match != std::sregex_iterator();
             ++match) {
            for (std::size_t group = 1; group < match->size(); ++group) {
                if ((*match)[group].matched) names.insert((*match)[group].str());
            }
        }
    };
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (!entry.is_regular_file() || !extensions.contains(entry.path().extension().string())) continue;
        std::stringstream text;
        text << std::ifstream(entry.path()).rdbuf();
        if (keys) collect(text.str(), kKey);
        collect(text.str(), kAdded);
    }
    return names;
}

// Every component that content can name is placed by a shipped scene or template, made by the game's code as it plays,
// or else run in a test's fixture; one that none of these does is either missing from the game or dead. A base counts
// as used when something extending it is.
TEST_F(AllContent, PlacesEveryComponentType) {
    // A type that is built before anything places it waits here for its fixture.
    const std::set<std::string> waiting{};
    const std::filesystem::path content = options.contentFolder;
    const std::set<std::string> shipped = ComponentsPlacedIn(content, {".yaml"}, true);
    const std::set<std::string> made = ComponentsPlacedIn(content.parent_path() / "src", {".cpp", ".h"}, false);
    const std::set<std::string> tested =
        ComponentsPlacedIn(content.parent_path() / "tests", {".yaml", ".cpp", ".h"}, true);
    std::vector<const TypeInfo*> used;
    std::vector<const TypeInfo*> components;
    for (const TypeInfo* type : TypeRegistry::All()) {
        if (!type->createComponent) continue;
        components.push_back(type);
        if (shipped.contains(type->name) || made.contains(type->name) || tested.contains(type->name)) {
            used.push_back(type);
        }
    }
    ASSERT_GT(components.size(), 100U);
    for (const TypeInfo* type : components) {
        const bool placed =
            std::ranges::any_of(used, [&](const TypeInfo* user) { return user->IsOrExtends(type->name); });
        if (waiting.contains(type->name)) {
            EXPECT_FALSE(placed) << type->name << " is placed now, so it no longer waits";
        } else {
            EXPECT_TRUE(placed) << type->name << " is placed by no scene, template, code or test";
        }
    }
}

}  // namespace
}  // namespace fennick
