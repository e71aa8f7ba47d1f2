#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

/// Plants a backdrop of greenery, far below the level.
class RandomGrassBG : public Component {
public:
    /// One kind of plant.
    struct Element {
        static void Describe(Schema<Element>& schema);

        bool CanPlace() const;
        Ref<SceneObject> GetRandom() const;

        std::string name;
        /// The chance of taking a cell, in tenths.
        int density = 0;
        std::vector<Ref<SceneObject>> templates;
    };

    static void Describe(Schema<RandomGrassBG>& schema);

private:
    void OnFirstFrame() override;
    void Plant(const Element& element, int x, int z);

    int forestSize = 25;
    int elementSpacing = 3;
    /// An earlier one has the first chance at each cell.
    std::vector<Element> elements;
};

}  // namespace fennick
