#include <emscripten.h>

#include <system_error>
#include <utility>

#include "base/log.h"
#include "base/per_run.h"
#include "base/text.h"
#include "platform/completions.h"
#include "platform/device.h"
#include "platform/platform.h"
#include "platform/vibrator.h"

// The page's side of `Device`: the browser's Vibration API, a new tab for each link, and the browser's own file
// chooser for a picture (on a phone, its gallery or camera).
namespace fennick {
namespace {

/// Where the chosen picture is put in the page's file system for the game to read, apart from the save. It holds the
/// file of the pick under way alone.
constexpr const char* kChosenFolder = "/tmp/fennick-picture";
/// The largest file that is read into the page's memory. A picture of the largest size that the game takes is less.
constexpr double kLargestChosenBytes = 64 << 20;

/// How a pick ended, in the page's numbers.
enum Chosen : int {
    kCancelled = 0,
    kGiven = 1,
    kTooLarge = 2,
    kUnreadable = 3,
};

// clang-format off
EM_JS(bool, CanVibrate, (), { return typeof navigator.vibrate === "function"; });
// A browser may refuse (no touch yet, or the user turned it off); that is no fault of the game's.
EM_JS(void, VibrateFor, (int milliseconds), {
    try { navigator.vibrate(milliseconds); } catch (error) {}
});
// "noopener" gives back no window, so whether a blocker stopped it cannot be told.
EM_JS(void, OpenTab, (const char* address), { window.open(UTF8ToString(address), "_blank", "noopener"); });

// Opens the browser's file chooser for one PNG or JPEG picture. It opens only while the touch or key that asked is
// fresh, which the frame that hears of a tap still is. The file is written into `folder` under its own name, made
// safe as a name of one file, and `fennick_picture_chosen` is told how the pick ended; a pick asked again before it
// answers is dropped.
EM_JS_DEPS(fennick_picture, "$FS");
EM_JS(void, ChoosePicture, (int number, const char* folder, double largestBytes), {
    const path = UTF8ToString(folder);
    const input = document.createElement("input");
    input.type = "file";
    input.accept = "image/png,image/jpeg,.png,.jpg,.jpeg";
    input.hidden = true;
    Module.fennickPicking = number;
    const answer = (outcome) => {
        input.remove();
        if (Module.fennickPicking !== number) return;
        Module.fennickPicking = 0;
        _fennick_picture_chosen(number, outcome);
    };
    input.addEventListener("cancel", () => answer(0));
    input.addEventListener("change", async () => {
        const file = input.files[0];
        if (!file) return answer(0);
        if (file.size > largestBytes) return answer(2);
        let bytes;
        try {
            bytes = new Uint8Array(await file.arrayBuffer());
        } catch (error) {
            return answer(3);
        }
        if (Module.fennickPicking !== number) return;
        // A browser gives a file's own name without its folders; whatever it holds, it names one file here.
        const unsafe = (c) => c === "/" || c.charCodeAt(0) === 92 || c.charCodeAt(0) < 32 || c.charCodeAt(0) === 127;
        let name = Array.from(file.name, (c) => (unsafe(c) ? "_" : c)).slice(0, 100).join("");
        if (name === "" || name === "." || name === "..") name = "picture";
        try {
            FS.writeFile(`${path}/${name}`, bytes);
        } catch (error) {
            return answer(3);
        }
        answer(1);
    });
    document.body.appendChild(input);
    input.click();
});
// clang-format on

/// The pick under way: its number and where its answer goes.
struct Choosing {
    int number = 0;
    std::function<void(std::optional<std::filesystem::path>)> answer;
};

PerRun<Choosing> choosing;

/// The one file in the chosen folder, if there is one.
std::optional<std::filesystem::path> ChosenFile() {
    std::error_code failure;
    for (const auto& entry : std::filesystem::directory_iterator(kChosenFolder, failure)) {
        if (entry.is_regular_file(failure)) return entry.path();
    }
    return std::nullopt;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fennick_picture_chosen(int number, int outcome) {
    if (choosing->number != number || !choosing->answer) return;
    const auto answer = std::exchange(choosing->answer, nullptr);
    if (outcome == kTooLarge) {
        Log::Warning("The chosen picture is larger than {} MB, so it is not read", kLargestChosenBytes / (1 << 20));
    }
    if (outcome == kUnreadable) Log::Warning("The chosen picture could not be read");
    answer(outcome == kGiven ? ChosenFile() : std::nullopt);
}

Device::Vibrator::Vibrator() : canVibrate(CanVibrate()) {}

Device::Vibrator::~Vibrator() = default;

void Device::Vibrator::Play(int milliseconds) const {
    if (canVibrate) VibrateFor(milliseconds);
}

bool Device::OpenInBrowser(const std::string& address) {
    OpenTab(address.c_str());
    return true;
}

PictureAsking Device::PickPicture(const Owner& owner,
                                  std::function<void(std::optional<std::filesystem::path>)> chosen) {
    const int number = ++pickNumber;
    if (muted) {
        picking = Picking{PictureAsking::Drop, owner.lifeline, std::move(chosen), number};
        Log::Info("Waiting for a picture to be dropped onto the page");
        return PictureAsking::Drop;
    }
    picking = Picking{PictureAsking::Dialog, owner.lifeline, std::move(chosen), number};
    std::error_code failure;
    std::filesystem::remove_all(kChosenFolder, failure);
    std::filesystem::create_directories(kChosenFolder, failure);
    *choosing = {number, Platform::Current().GetCompletions().Expect<std::optional<std::filesystem::path>>(
                             owner, [this, number](std::optional<std::filesystem::path> file) {
                                 if (!picking || picking->number != number) return;
                                 const auto callback = std::move(picking->chosen);
                                 picking.reset();
                                 callback(std::move(file));
                                 // The game keeps what it needs of the picture; the file itself is not kept.
                                 std::error_code ignored;
                                 std::filesystem::remove_all(kChosenFolder, ignored);
                             })};
    ChoosePicture(number, kChosenFolder, kLargestChosenBytes);
    return PictureAsking::Dialog;
}

}  // namespace fennick
