#pragma once

#include "game/shell/singleton.h"

namespace fennick {

class Text;

/// The one overlay that covers the game while something is awaited.
class WaitingCanvas : public Singleton<WaitingCanvas> {
public:
    static constexpr SingletonAttribute kSingleton{"Popup/WaitingCanvas", true};
    static void Describe(Schema<WaitingCanvas>& schema);

    /// Unless hidden or shown anew within `timeout` real seconds, it hides itself and calls `timeoutAction`.
    void Show(const std::string& txt, Callback timeoutAction, float timeout);
    void Hide();

    bool isShow = false;

private:
    void OnCreate() override;

    Ref<Text> text;
    JobHandle timeOutDisposable;
};

}  // namespace fennick
