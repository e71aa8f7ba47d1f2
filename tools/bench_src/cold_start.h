#pragma once

#include <sys/types.h>

#include <filesystem>

namespace fennick {

/// The game starting in a process of its own, where it pays what a player's launch pays: loading the libraries and the
/// graphics driver, and touching fresh memory.
class ColdStart {
public:
    /// With this and a data folder, the bench is that process.
    static constexpr const char* kOption = "--first-frame";
    static void RunFirstFrame(const std::filesystem::path& dataFolder);

    explicit ColdStart(const std::filesystem::path& dataFolder);
    ColdStart(const ColdStart&) = delete;
    ColdStart& operator=(const ColdStart&) = delete;
    /// Waits for the process to end.
    ~ColdStart();

    void WaitForFirstFrame() const;

private:
    pid_t process = -1;
    int output = -1;
};

}  // namespace fennick
