#pragma once

#include <string>

#include "engine/scene/component.h"

namespace fennick {

/// A hint that stays hidden for good once it has been marked. The save knows it by its object's name.
class ShowUntil : public Component {
public:
    static void Describe(Schema<ShowUntil>& schema);

    void MarkAsShowed();

private:
    void OnEnable() override;
    std::string GetKey() const { return "Showed" + Object().name; }

    bool showed = false;
};

/// A hint that marks itself as soon as it has been shown.
class ShowFirstTime : public ShowUntil {
private:
    void OnFirstFrame() override { MarkAsShowed(); }
};

}  // namespace fennick
