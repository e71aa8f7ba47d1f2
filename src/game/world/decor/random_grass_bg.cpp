/*
 * Walks a square grid once, on the first frame, and lets the elements compete for each cell in
 * list order. The winner's random template is spawned under this object, then scattered, leaned,
 * turned and scaled at random. A cell that no element wins stays bare.
 */
#include "game/world/decor/random_grass_bg.h"

#include <algorithm>

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"

namespace fennick {

CONTENT_TYPE(RandomGrassBG);

void RandomGrassBG::Element::Describe(Schema<Element>& schema) {
    schema.Field("name", &Element::name);
    schema.Field("density", &Element::density);
    schema.Required("templates", &Element::templates);
}

bool RandomGrassBG::Element::CanPlace() const {
    constexpr int kFullDensity = 10;
    // A density of 3 wins on 0, 1 and 2 out of 0 to 9. Zero never wins, and 10 or more always
    // does.
    return Random::Range(0, kFullDensity) < density;
}

Ref<SceneObject> RandomGrassBG::Element::GetRandom() const { return templates.at(Random::Index(templates.size())); }

void RandomGrassBG::Describe(Schema<RandomGrassBG>& schema) {
    schema.Field("forestSize", &RandomGrassBG::forestSize);
    schema.Field("elementSpacing", &RandomGrassBG::elementSpacing);
    schema.Required("elements", &RandomGrassBG::elements);
    schema.AfterLoad([](const RandomGrassBG& field) {
        // The grid loops step by this value, so zero would keep them from ever ending.
        if (field.elementSpacing <= 0) throw Error("elementSpacing must be at least 1");
    });
}

void RandomGrassBG::OnFirstFrame() {
    for (int x = 0; x < forestSize; x += elementSpacing) {
        for (int z = 0; z < forestSize; z += elementSpacing) {
            // The search stops at the first success, so order matters: with densities 3 and 5, the
            // second takes half of the remaining 70%, which is 35% of the cells.
            const auto winner = std::ranges::find_if(elements, &Element::CanPlace);
            if (winner != elements.end()) Plant(*winner, x, z);
        }
    }
}

void RandomGrassBG::Plant(const Element& element, int x, int z) {
    constexpr float kDepth = 35;
    constexpr float kScatter = 11.25f;
    constexpr float kMostLeanDegrees = 5;
    constexpr float kSmallest = 1.5f;
    constexpr float kLargest = 3;
    const Ref<SceneObject> plant = Spawn(element.GetRandom(), {Object()});
    // The scatter is wider than the default spacing of 3, which hides the rows of the grid.
    const Vec3 scatter{Random::Range(-kScatter, kScatter), 0, Random::Range(-kScatter, kScatter)};
    plant->SetLocalPosition(Flat(GetPosition()) + Vec3(x, -kDepth, z) + scatter);
    plant->SetEuler(
        {Random::Range(0.f, kMostLeanDegrees), Random::Range(0.f, 360.f), Random::Range(0.f, kMostLeanDegrees)});
    plant->SetLocalScale(Vec3(Random::Range(kSmallest, kLargest)));
}

}  // namespace fennick
