/*
 * Shows a random channel whenever a timer runs out. One index picks both the screen material and
 * the sound, so the two lists must keep the same order. Content can also call SwitchRandomChanel
 * directly, which leaves the timer as it was.
 */
#include "base/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "game/house/sound/sound_player.h"

namespace fennick {

/// A television that zaps from channel to channel by itself.
class TabvaleTV : public Component {
public:
    static void Describe(Schema<TabvaleTV>& schema) {
        schema.Required("screenRenderer", &TabvaleTV::screenRenderer);
        schema.Field("materialIndex", &TabvaleTV::materialIndex);
        schema.Required("channelMats", &TabvaleTV::channelMats);
        schema.Required("soundPlayer", &TabvaleTV::soundPlayer);
        schema.Required("switchFrequency", &TabvaleTV::switchFrequency);
        schema.Operation("SwitchRandomChanel", &TabvaleTV::SwitchRandomChanel);
        // SwitchRandomChanel draws an index from this list without checking it, so an empty one is
        // refused at load.
        schema.AfterLoad([](const TabvaleTV& tv) {
            if (tv.channelMats.empty()) throw Error("there must be at least one channel");
        });
    }

    void SwitchRandomChanel() {
        const int channel = Random::Index(channelMats.size());
        screenRenderer->SetMaterial(channelMats[channel], materialIndex);
        soundPlayer->PlaySoundIndex(channel);
    }

private:
    void OnFrame() override {
        // The timer starts at 0, so the first frame already picks a channel. With limits of 3 and
        // 8, a draw of 5 at second 20 sets the next switch for second 25.
        if (Time::GetGameTime() < switchTime) return;
        switchTime = Time::GetGameTime() + Random::Range(switchFrequency.x, switchFrequency.y);
        SwitchRandomChanel();
    }

    Ref<MeshRenderer> screenRenderer;
    int materialIndex = 0;
    std::vector<Ref<Material>> channelMats;
    /// With a clip for each channel.
    Ref<SoundPlayer> soundPlayer;
    /// The least and the most seconds on one channel.
    Vec2 switchFrequency{};
    float switchTime = 0;
};

CONTENT_TYPE(TabvaleTV);

}  // namespace fennick
