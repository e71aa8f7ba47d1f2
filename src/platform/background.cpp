/*
 * Runs queued functions in order on one worker thread. Callers add to the queue under a mutex and
 * wake the thread, which takes one function out under the same mutex. A stop flag, set on
 * destruction, ends the loop.
 */
#include "platform/background.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "base/log.h"
#include "base/per_run.h"

namespace fennick::Background {
namespace {

/// One thread, so that no more than one large picture or video is being decoded at once.
class Worker {
public:
    Worker() : thread([this] { Work(); }) {}
    ~Worker() {
        {
            const std::scoped_lock lock(mutex);
            waiting.clear();
            // Changed under the lock, so the worker cannot miss the wake between testing its
            // condition and going to sleep.
            stopping = true;
        }
        wake.notify_all();
    }

    void Add(std::function<void()> work) {
        {
            const std::scoped_lock lock(mutex);
            waiting.push_back(std::move(work));
        }
        wake.notify_one();
    }

private:
    void Work() {
        while (true) {
            std::function<void()> work;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !waiting.empty(); });
                if (stopping) return;
                // Taken out here but run after the lock is released, so adding work never waits
                // for a long piece to finish.
                work = std::move(waiting.front());
                waiting.pop_front();
            }
            // An exception that left the thread's function would terminate the program.
            try {
                work();
            } catch (const std::exception& error) {
                Log::Error("Work off the main thread failed: {}", error.what());
            }
        }
    }

    std::mutex mutex;
    std::condition_variable wake;
    std::deque<std::function<void()>> waiting;
    bool stopping = false;
    /// Last, so that it ends before what it uses.
    std::jthread thread;
};

}  // namespace

void Queue(std::function<void()> work) {
    static PerRun<Worker> worker;
    worker->Add(std::move(work));
}

}  // namespace fennick::Background
