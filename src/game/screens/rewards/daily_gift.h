#pragma once

#include <optional>
#include <string>

#include "base/date_time.h"
#include "engine/scene/component.h"

namespace fennick {

class Button;
class Text;
class TweenPlayer;

/// A local date and time as six numbers. All six are 0 for a time that was never set.
struct SerializeDateTime {
    int day = 0;
    int month = 0;
    int year = 0;
    int second = 0;
    int minute = 0;
    int hour = 0;

    SerializeDateTime() = default;
    explicit SerializeDateTime(DateTime dt);

    bool IsUnset() const;
    /// A time never set reads as long ago; nothing for numbers that make no date.
    std::optional<DateTime> ToDatetime() const;
    std::string ToString() const;
};

/// Three gifts a cycle: one at once, one 5 minutes later, one 10 minutes after that; a new cycle a day after the
/// second. Stored as JSON under "DailyGift".
class DailyGift {
public:
    /// A fresh read of the store. A missing or unreadable record is a fresh one.
    static DailyGift Instance();

    /// May start the cycle over in memory.
    bool IsAvailable();
    void Open();
    /// Whole seconds, from 0 to 1 000 000 000.
    int TimeToNextOpen() const;
    void Save() const;
    std::string ToString() const;

    SerializeDateTime firstOpen;
    SerializeDateTime secondOpen;
    SerializeDateTime thirdOpen;
    int OpenTime = 0;
};

/// The lobby's gift button: ready, or counting down to the next gift.
class DailyGiftUI : public Component {
public:
    static void Describe(Schema<DailyGiftUI>& schema);

    /// "1h 5m", "4m 59s" or "7s".
    static std::string FormatCountdown(int seconds);

private:
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnClickReward();

    Ref<Button> btnReward;
    Ref<Text> timer;
    Ref<SceneObject> glow;
    Ref<TweenPlayer> scaleAnim;
    DailyGift dailyGift;
};

}  // namespace fennick
