#include "platform/platform.h"

#include <random>

#include "base/error.h"
#include "base/random.h"
#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/files.h"
#include "platform/input_snapshot.h"
#include "platform/log_file.h"
#include "platform/preference_store.h"
#include "platform/services/local/stand_ins.h"
#include "platform/window.h"

namespace fennick {
namespace {

Platform* current = nullptr;

}  // namespace

Platform::Platform(PlatformOptions given) : options(std::move(given)) {
    if (current) throw Error("only one run of the game can exist at a time");
    if (options.dataFolder.empty()) options.dataFolder = Files::GetUserDataFolder();
    logFile = std::make_unique<LogFile>(options.dataFolder);
    window = std::make_unique<Window>(options.windowSize, options.fullscreen, options.windowless);
    if (options.contentFolder.empty()) options.contentFolder = Files::FindContentFolder();

    Random::Seed(options.seed ? *options.seed : std::random_device()());
    clock = std::make_unique<Clock>(options.fixedClock);
    input = std::make_unique<InputSnapshot>();
    completions = std::make_unique<Completions>();
    device = std::make_unique<Device>(options.windowless);
    preferences = std::make_unique<PreferenceStore>(options.dataFolder / PreferenceStore::kFileName);
    standIns = std::make_unique<StandIns>(*this);
    // A finger that was on the game must not press the card, nor the other way round.
    standIns->ads.onCardChanged.Add(this, [this] { input->ReleaseAll(); });
    current = this;
}

Platform::~Platform() { current = nullptr; }

Platform& Platform::Current() {
    if (!current) throw Error("the platform was used outside a run of the game");
    return *current;
}

bool Platform::IsSuspended() const { return minimised || standIns->ads.GetCard(); }

void Platform::Poll() {
    // What the last frame wrote to the data folder.
    Files::Flush();
    clock->Tick();

    std::vector<WindowEvent> events = std::exchange(injected, {});
    window->CollectEvents(events);
    for (const WindowEvent& event : events) Handle(event);
    window->UpdatePointer(clock->GetDelta());

    // No frame reads the snapshot while minimised, so the cancelled touches wait for the first one after.
    if (!minimised) input->Advance();
    completions->RunDue();
    if (!minimised) standIns->ads.Update(clock->GetDelta());
}

void Platform::Handle(const WindowEvent& event) {
    if (const auto* touch = std::get_if<TouchEvent>(&event)) {
        if (!minimised) input->Add(*touch);
    } else if (const auto* key = std::get_if<KeyEvent>(&event)) {
        if (minimised) return;
        input->Add(*key);
        if (key->key == Key::Backspace && key->down && window->IsTextInputOn()) input->AddText("\b");
    } else if (const auto* text = std::get_if<TextEvent>(&event)) {
        if (window->IsTextInputOn()) input->AddText(text->text);
    } else if (const auto* resize = std::get_if<ResizeEvent>(&event)) {
        window->Resize(resize->size);
    } else if (std::holds_alternative<FocusLostEvent>(event)) {
        input->ReleaseAll();
    } else if (std::holds_alternative<MinimiseEvent>(event)) {
        input->ReleaseAll();
        if (!std::exchange(minimised, true)) onPause.Raise();
        // The page of a browser may end while it is hidden.
        Files::Flush();
    } else if (std::holds_alternative<RestoreEvent>(event)) {
        if (std::exchange(minimised, false)) onResume.Raise();
    } else if (std::holds_alternative<QuitEvent>(event)) {
        if (!std::exchange(quitRequested, true)) onQuitRequested.Raise();
    } else if (const auto* dropped = std::get_if<FileDroppedEvent>(&event)) {
        device->OnFileDropped(dropped->file);
    }
}

}  // namespace fennick
