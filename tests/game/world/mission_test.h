#pragma once

#include "game/world/quests/side_quest_manager.h"
#include "game/world/world_api.h"
#include "game/world/world_test.h"
#include "platform/clock.h"
#include "platform/platform.h"

namespace fennick {

/// A mission put in place of the level's own, with every part that the missions read, and the bots alive but still.
class MissionTest : public WorldTest {
public:
    /// `component` is the mission's YAML; its panel holds Mission, Timer, Dial and Icon.
    template <class Quest>
    Ref<Quest> Begin(const std::string& component, int opponents = 2) {
        SideQuestManager::Instance->Hide();
        LoadYaml(fmt::format(R"(
- name: Panels
  Canvas: {{}}
  children:
    - name: Other
      active: false
      {}
      children: [{{name: Mission, Text: {{}}}}, {{name: Timer, Text: {{}}}}, {{name: Dial, Image: {{color: clear}}}},
                 {{name: Icon, Image: {{color: clear}}}}]
)",
                             component));
        Level().worldAPI->EnemySpawnerCount = opponents;
        const Ref<Quest> quest = At<Quest>("Panels/Other");
        quest->Init();
        RunFrames();
        return quest;
    }

    /// The wall clock, by which the missions time the player.
    static void SkipAhead(float seconds) {
        Clock& clock = Platform::Current().GetClock();
        clock.SetUtcNow(clock.GetUtcNow() + TimeSpan(static_cast<double>(seconds)));
    }

    static std::vector<Ref<Character>> Bots() {
        std::vector<Ref<Character>> bots = Level().characters;
        std::erase_if(bots, [](const Ref<Character>& character) { return character->IsPlayer(); });
        return bots;
    }
};

}  // namespace fennick
