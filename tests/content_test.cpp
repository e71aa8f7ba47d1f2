#include "engine/content/content_files.h"
#include "engine/scene/assets.h"
#include "engine/scene/object_builder.h"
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

}  // namespace
}  // namespace fennick
