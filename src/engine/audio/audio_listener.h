#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// The ears. The one enabled last hears; with none, positional sounds play flat.
class AudioListener : public Component {
public:
    static void Describe(Schema<AudioListener>& schema);

private:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace fennick
