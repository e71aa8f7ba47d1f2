#pragma once

namespace fennick {

class Character;

/// Refuses a template with which catching, or being caught, would fail without a word.
void CheckCaptureNeeds(const Character& character);

}  // namespace fennick
