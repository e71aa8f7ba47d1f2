#pragma once

#include <functional>
#include <string>
#include <vector>

#include "support/house_test.h"

namespace fennick {

/// Times the shipped game against two yardsticks of the same machine: P for simulation and D for drawing.
class Bench : public HouseTest {
public:
    /// What a player does before each measured frame; it is not timed.
    using Action = std::function<void()>;

    Bench();

    /// Frames that are not drawn. `slack` multiplies the limits.
    void MeasureSimulation(const std::string& name, int frames, const Action& act = {}, double slack = 1);
    /// Whole frames, and their draws and triangles.
    void MeasureFrames(const std::string& name, int frames, const Action& act = {});
    /// Looks round on the spot by the look pad, and stops at the view with the most triangles.
    void FaceBusiestView(Steering& steering, Vec3 eye);
    /// Whole frames, of which the worst may take at most twice the median.
    void MeasureWorstFrame(const std::string& name, int frames, const Action& act);
    /// The time of `work` and of the first drawn frame after it, against a limit in D.
    void MeasureWait(const std::string& name, double limitInD, const Action& work);
    /// From the launch of a new process with no save until its first frame is finished, against a limit in D.
    void MeasureColdStart(const std::string& name, double limitInD);
    /// Adds nine resting copies of every loose prop in the world, on a floor of their own out of sight.
    void MultiplyProps();
    void Report(const std::string& name, double value, double limit);

    bool overBudget = false;
    /// The process's peak before a scene set it back to measure its own; in megabytes.
    double earlierPeakMegabytes = 0;

private:
    void TestBody() override {}
    void RunDrawnFrame();

    double physicsMs = 0;
    double drawMs = 0;
};

/// With every room open.
inline constexpr int kEveryRoomOpen = 8;

/// From the start menu into the house, as its play button does.
void ReloadHouse(Bench& bench);

void BenchStartup(Bench& bench);
void BenchPlayroom(Bench& bench);
void BenchChase(Bench& bench);
void BenchOffice(Bench& bench);
void BenchHouse(Bench& bench);
void BenchTrips(Bench& bench);
void BenchDigging(Bench& bench);
void BenchPromotion(Bench& bench);

}  // namespace fennick
