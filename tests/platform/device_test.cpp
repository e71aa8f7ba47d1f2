/*
 * Asks a Device for a picture in both ways it offers and compares the answers. With a chooser
 * program on PATH, the answer comes from another thread and is handed over by Poll; without one,
 * the next dropped file is the answer. The fixture narrows PATH to a folder of its own, where
 * tests install shell scripts as choosers.
 */
#include <chrono>
#include <thread>

#include "platform/device.h"
#include "platform/files.h"
#include "platform/platform_fixture.h"

namespace fennick {
namespace {

using namespace std::chrono_literals;
/// Nothing while the pick has not answered; then the file, or nothing for none.
using Answer = std::optional<std::optional<std::filesystem::path>>;

/// A machine whose only file chooser is a script that answers as it is told.
class PicturePicking : public PlatformFixture {
protected:
    PicturePicking() {
        Start();
        const char* const path = std::getenv("PATH");
        oldPath = path ? path : "";
        std::filesystem::create_directories(folder / "bin");
        // The machine's own choosers cannot be found through this PATH. The scripts still run,
        // since they name /bin/sh in full and use only what the shell has built in.
        setenv("PATH", (folder / "bin").c_str(), 1);
    }

public:
    ~PicturePicking() override { setenv("PATH", oldPath.c_str(), 1); }

protected:
    void InstallDialog(const std::string& name, const std::string& script) {
        const std::filesystem::path file = folder / "bin" / name;
        ASSERT_TRUE(Files::Write(file, "#!/bin/sh\n" + script + "\n"));
        std::filesystem::permissions(file, std::filesystem::perms::owner_all);
    }

    /// What the pick answered, waiting for the dialog's thread.
    Answer Pick(Device& device) {
        Answer answer;
        EXPECT_EQ(device.PickPicture(this, [&](auto file) { answer = std::move(file); }), PictureAsking::Dialog);
        // At most 500 waits of 10 ms, about five seconds. After that the outer optional is still
        // empty, unlike the answer of a cancelled dialog.
        for (int tries = 0; tries < 500 && !answer; ++tries) {
            std::this_thread::sleep_for(10ms);
            Poll();
        }
        return answer;
    }

    std::string oldPath;
};

TEST_F(PicturePicking, ReadsTheFileThatTheDialogPrintsAndNothingWhenItIsCancelled) {
    Device device(false);
    const std::filesystem::path chosen = folder / "my pictures" / "the $(cat) & co.png";
    // Single quotes in the script keep the shell from running $(cat) or stopping at the &, so the
    // path is printed letter for letter.
    InstallDialog("kdialog", fmt::format("printf '%s\\n' '{}'", "/" + chosen.relative_path().string()));
    EXPECT_EQ(Pick(device), Answer(std::in_place, chosen)) << "the second chooser serves when the first is missing";

    // kdialog is still installed and would print the chosen path, so an empty answer shows that
    // zenity is asked first.
    InstallDialog("zenity", "exit 1");
    EXPECT_EQ(Pick(device), Answer(std::in_place)) << "cancelled";
    InstallDialog("zenity", "printf 'one\\ntwo\\n'");
    EXPECT_EQ(Pick(device), Answer(std::in_place)) << "two files are no answer";
    EXPECT_FALSE(device.IsPickingPicture());
}

TEST_F(PicturePicking, WithoutADialogTheNextDropAnswersOnlyTheLatestAsking) {
    Device device(false);
    std::vector<std::string> answers;
    Frame({FileDroppedEvent{"/unasked.png"}});
    EXPECT_EQ(device.PickPicture(this, [&](auto file) { answers.push_back("first " + file->string()); }),
              PictureAsking::Drop);
    EXPECT_EQ(device.PickPicture(this, [&](auto file) { answers.push_back("second " + file->string()); }),
              PictureAsking::Drop);
    // The second asking has replaced the first, and this drop uses it up, so the late one finds
    // nobody waiting.
    device.OnFileDropped("/dropped.png");
    device.OnFileDropped("/late.png");
    EXPECT_EQ(answers, std::vector<std::string>{"second /dropped.png"});

    // The window's own drops reach the platform's device.
    std::vector<std::string> fromWindow;
    platform->GetDevice().PickPicture(this, [&](auto file) { fromWindow.push_back(file->string()); });
    Frame({FileDroppedEvent{"/window.png"}});
    EXPECT_EQ(fromWindow, std::vector<std::string>{"/window.png"});
}

}  // namespace
}  // namespace fennick
