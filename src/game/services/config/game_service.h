#pragma once

#include "game/shell/singleton.h"

namespace fennick {

enum class VerifyAnalytics { Verifying, Done, Error };

/// Starts analytics and remote configuration, once the device has been found fit for them.
class GameService : public Singleton<GameService> {
public:
    static constexpr SingletonAttribute kSingleton{"GameService", true};

    void InitData();

    /// `Analytics` sends nothing until this is set.
    bool AnalyticsInitialized = false;
    /// A fetch has ended, however it went, or there will be none.
    bool IsLoadRemoteConfigSucces = false;

private:
    void OnAwake() override;
    void OnFirstFrame() override;
    Sequence InitAnalytics();
    void InitializeAnalytics();

    VerifyAnalytics analyticsReady = VerifyAnalytics::Verifying;
};

}  // namespace fennick
