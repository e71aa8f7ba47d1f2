#pragma once

#include <memory>
#include <vector>

#include "base/ref.h"
#include "engine/scene/sequence.h"

namespace fennick {

class Component;

/// The points in a frame at which waiting work goes on.
enum class Moment { Frame, EndOfFrame };

/// Work that waits: a sequence or a delayed call.
class Job {
public:
    explicit Job(const Owner& owner) : owner(owner.lifeline) {}
    virtual ~Job() = default;

    virtual bool IsRunning() const { return !stopped && owner.IsAlive(); }
    virtual void Poll(Moment moment) = 0;

    Lifeline owner;
    bool stopped = false;
};

/// Runs the sequences and delayed calls, in the order in which they were started.
class Scheduler {
public:
    JobHandle Add(std::shared_ptr<Job> job);
    JobHandle Start(Component& owner, Sequence sequence);
    void StopSequencesOf(const Component& owner);
    void Run(Moment moment);
    void Clear() { jobs.clear(); }

private:
    std::vector<std::shared_ptr<Job>> jobs;
};

}  // namespace fennick
