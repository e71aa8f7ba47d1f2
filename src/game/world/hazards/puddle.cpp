/*
 * Tracks which characters are in a puddle and lets each print a fading trail after leaving it.
 * Every physics step restarts the printing job of whoever stands inside, so the job's clock
 * effectively runs from the last step in the puddle. The list of entries is shared by all puddles,
 * with one entry per character that names the puddle it last stood in.
 */
#include "game/world/hazards/puddle.h"

#include <algorithm>

#include "engine/audio/audio_source.h"
#include "engine/effects/sprite.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/character.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {

CONTENT_TYPE(Puddle);

void Puddle::Describe(Schema<Puddle>& schema) {
    schema.Required("footprint", &Puddle::footprint);
    schema.Field("footprintLifeTime", &Puddle::footprintLifeTime);
    schema.Field("timeBetweenFootStep", &Puddle::timeBetweenFootStep);
    schema.Field("affectTime", &Puddle::affectTime);
    schema.Required("puddleSprite", &Puddle::puddleSprite);
    schema.Field("audioSource", &Puddle::audioSource);
}

int Puddle::CountAffected() {
    ForgetGone();
    // Entries outlive their trail, so the size of the list would count characters that have
    // stopped printing.
    return static_cast<int>(
        std::ranges::count_if(*effectingCharacters, [](const Print& p) { return p.steps.IsRunning(); }));
}

void Puddle::ForgetGone() {
    std::erase_if(*effectingCharacters, [](const Print& print) { return !print.character; });
}

Bounds Puddle::GetArea() const {
    const Vec2 size = puddleSprite->size;
    // The sprite is flat in its local xy plane; the world matrix carries that box on to the floor.
    return Bounds::Around(kZero, Vec3(size.x, size.y, 0)).Transformed(puddleSprite->Object().GetWorldMatrix());
}

// Compares x and z only, edges included, so height plays no part.
bool Puddle::IsInside(const Bounds& area, Vec3 position) {
    position.y = area.GetCenter().y;
    return position.x >= area.min.x && position.x <= area.max.x && position.z >= area.min.z && position.z <= area.max.z;
}

void Puddle::OnPhysicsStep() {
    const Ref<LevelManager> level = LevelManager::Instance;
    if (!level) return;
    ForgetGone();
    const Trail trail{footprint, footprintLifeTime, timeBetweenFootStep, affectTime, GetPosition().y, GetArea()};
    for (Print& print : *effectingCharacters) {
        // Touches only entries that name this puddle, as another puddle's entry says nothing about
        // this area.
        if (print.puddle == this && !IsInside(trail.area, print.character->GetPosition())) print.wasInside = false;
    }
    for (const Ref<Character>& character : level->characters) {
        if (!character || !character->isAlive || !IsInside(trail.area, character->GetPosition())) continue;
        // Standing in the puddle starts the trail afresh, so the prints begin where the character steps out.
        auto entry = std::ranges::find(*effectingCharacters, character, &Print::character);
        // A new entry starts with wasInside false, so the first step in makes the sound; later
        // steps inside stay quiet.
        if (entry == effectingCharacters->end()) entry = effectingCharacters->insert(entry, {character, {}, this});
        if (audioSource && !entry->wasInside) audioSource->Play();
        entry->wasInside = true;
        // The old job must stop before its handle is overwritten, or two trails would print at
        // once.
        entry->steps.Stop();
        entry->steps = character->Run(PrintSteps(character, trail));
        entry->puddle = this;
    }
}

void Puddle::OnDestroy() {
    std::erase_if(*effectingCharacters, [this](const Print& print) {
        // An entry that another puddle has since taken over stays, and its trail goes on.
        if (print.puddle != this) return false;
        print.steps.Stop();
        return true;
    });
}

// Static, with its arguments held by value, so the running job never reads the puddle itself.
Sequence Puddle::PrintSteps(Ref<Character> character, Trail trail) {
    float elapsed = 0, nextPrint = 0;
    bool isRight = true;
    while (elapsed < trail.affectTime) {
        elapsed += Time::GetDelta();
        // At most one print a frame. With the defaults, prints fall due just after 0, 0.2, 0.4
        // seconds and so on, about 40 in 8 seconds. While the character is inside, nextPrint does
        // not advance.
        if (elapsed > nextPrint && !IsInside(trail.area, character->GetPosition())) {
            PrintStep(*character, trail, isRight);
            isRight = !isRight;
            nextPrint += trail.stepSeconds;
        }
        co_await NextFrame();
    }
}

void Puddle::PrintStep(Character& character, const Trail& trail, bool isRight) {
    constexpr float kLongestStride = 0.5f;
    Vec3 side = character.Object().GetRight() * (isRight ? 1.0f : -1.0f);
    // A side vector of length 1 is cut to 0.5, while one of length 0.3 is kept.
    if (glm::length(side) > kLongestStride) side = glm::normalize(side) * kLongestStride;
    Vec3 position = character.GetPosition() + side;
    // Height comes from the puddle, not from the character, so a print stays at floor level even
    // if its maker is off the ground.
    position.y = trail.height + side.y;
    const Quat rotation = Euler(trail.footprint->Object().GetEuler() + character.Object().GetEuler());

    const Ref<Sprite> print = SimplePool::Spawn(trail.footprint, position, rotation);
    // The fade below ends at 0, so a print reused from the pool needs the template's colour again.
    print->color = trail.footprint->color;
    // Every print fades for as long, so each one that ends is the oldest of its trail.
    const Ref<SceneObject> object = print->Object();
    Tweens::Fade(print, 0, trail.lifeTime).SetEase(Ease::InCirc).OnComplete(object, [object] {
        SimplePool::Despawn(object);
    });
}

}  // namespace fennick
