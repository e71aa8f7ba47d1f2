/*
 * Gives each test a new temporary folder and one Platform at a time, driven by injected events and
 * counted frames. Lines that reach the fixture's sink are collected, and the destructor fails the
 * test for any of level Fault unless the test has set the count back to zero.
 */
#pragma once

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>

#include "base/log.h"
#include "platform/platform.h"

namespace fennick {

/// A fresh data folder, a captured log, and a windowless platform that a test can start again and again.
class PlatformFixture : public testing::Test, public Tracked {
protected:
    PlatformFixture() {
        std::string pattern = std::filesystem::temp_directory_path() / "fennick-XXXXXX";
        folder = mkdtemp(pattern.data());
        outerSink = Log::SetSink([this](LogLevel level, std::string_view line) {
            log += fmt::format("{}\n", line);
            faults += level == LogLevel::Fault;
        });
    }

public:
    ~PlatformFixture() override {
        // The platform goes first, so that faults logged while it stops are counted too and its
        // folder is removed only afterwards.
        platform.reset();
        EXPECT_EQ(faults, 0) << log;
        Log::SetSink(outerSink);
        std::filesystem::remove_all(folder);
    }

protected:
    void Start() {
        // A second Platform is refused while one lives, and make_unique would build the new one
        // before the assignment let the old one go.
        platform.reset();
        platform = std::make_unique<Platform>(
            PlatformOptions{.dataFolder = folder, .windowless = true, .fixedClock = true, .seed = 7});
    }

    void Poll(int frames = 1) {
        for (int frame = 0; frame < frames; ++frame) platform->Poll();
    }

    void Frame(std::initializer_list<WindowEvent> events) {
        for (const WindowEvent& event : events) platform->Inject(event);
        Poll();
    }

    std::filesystem::path folder;
    std::unique_ptr<Platform> platform;
    std::string log;
    int faults = 0;

private:
    LogSink outerSink;
};

}  // namespace fennick
