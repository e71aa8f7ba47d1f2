#pragma once

#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Image;
class Text;

/// Fits a screen to the round whenever it is shown: to the one being played, or in the lobby to the one that is next.
class RoundBriefing : public Component {
public:
    static void Describe(Schema<RoundBriefing>& schema);

private:
    void OnCreate() override;
    void OnEnable() override;

    /// Only those of the player's side are shown.
    std::vector<Ref<SceneObject>> forHider, forSeeker;
    Ref<Image> portrait;
    /// In these, {role}, {round}, {pets} and {time} are filled in.
    std::vector<Ref<Text>> texts;
    std::vector<std::string> patterns;
};

}  // namespace fennick
