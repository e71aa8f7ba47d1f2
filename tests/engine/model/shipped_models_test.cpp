/*
 * Loads the .glb models and the .svg, .png and .jpg images that the content folders list, so that
 * a file which cannot be used fails here with its address.
 */
#include "engine/content/content_files.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "platform/window.h"
#include "support/game_test.h"

namespace fennick {
namespace {

using AllContent = GameTest;

TEST_F(AllContent, EveryModelCanBePlaced) {
    for (const std::string& address : ContentFiles::List("models", ".glb")) {
        const Ref<MeshRenderer> renderer =
            LoadYaml("- model: " + address).GetRoots()[0]->FindInChildren<MeshRenderer>();
        ASSERT_TRUE(renderer) << address;
        EXPECT_FALSE(renderer->GetBounds().IsEmpty()) << address;
    }
}

TEST_F(AllContent, EveryImageDecodesToTheSizeThatItStates) {
    Capture();
    for (const char* extension : {".svg", ".png", ".jpg"}) {
        for (const std::string& address : ContentFiles::List("images", extension)) {
            const auto texture = Texture::Load(address);
            // The size is read before Bind and again after it, so the test fails if binding
            // changes what the texture reports.
            const glm::ivec2 stated = texture->GetSize();
            texture->Bind();
            EXPECT_EQ(texture->GetSize(), stated) << address;
        }
    }
}

}  // namespace
}  // namespace fennick
