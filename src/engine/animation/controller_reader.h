#pragma once

#include "engine/animation/animator_controller.h"

namespace fennick {

/// Fills a controller from its base and from what content wrote, and checks every name in it.
class ControllerReader {
public:
    explicit ControllerReader(AnimatorController& controller) : controller(controller) {}

    void Read();

private:
    void Inherit(const AnimatorController& base);
    void ReadParameters(const Written& written, AnimatorParameter::Kind kind);
    void ReadClips();
    AnimatorState ReadState(const ContentNode& node) const;
    AnimatorState::Amount ReadAmount(const ContentNode& node) const;
    AnimatorTransition ReadTransition(const ContentNode& node) const;
    AnimatorCondition ReadCondition(std::span<const std::string_view> words, const ContentNode& where) const;
    AnimatorKey ReadStateName(const ContentNode& node) const;
    const AnimatorParameter& GetParameter(std::string_view name, const ContentNode& where) const;

    AnimatorController& controller;
};

}  // namespace fennick
