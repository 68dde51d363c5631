/*
 * Runs a thread that sleeps until the deadline of a call and then fires the handler, at most twice
 * per arm(). One mutex guards the state, and arm() and disarm() both change generation_, which
 * tells the thread that the deadline it sleeps on is stale.
 */
#include "platform/office/uno/call_watchdog.h"

namespace office::uno {

// thread_ is declared last, so everything run() reads is initialised before the thread starts.
CallWatchdog::CallWatchdog(Handler onExpire, std::chrono::milliseconds grace)
    : onExpire_(std::move(onExpire)), grace_(grace), thread_([this] { run(); }) {}

CallWatchdog::~CallWatchdog() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_all();
    thread_.join();
}

void CallWatchdog::arm(std::chrono::steady_clock::duration timeout) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        armed_ = true;
        stage_ = 0;
        expired_ = false;
        ++generation_;
        deadline_ = std::chrono::steady_clock::now() + timeout;
    }
    wake_.notify_all();
}

// No wake-up is needed: at the old deadline at the latest the thread finds the changed generation
// and fires nothing.
void CallWatchdog::disarm() {
    std::lock_guard<std::mutex> lock(mutex_);
    armed_ = false;
    ++generation_;
}

bool CallWatchdog::expired() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return expired_;
}

void CallWatchdog::run() {
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        if (!armed_ || stage_ > 1) {
            wake_.wait(lock);
            continue;
        }
        unsigned generation = generation_;
        if (wake_.wait_until(lock, deadline_, [&] { return stop_ || generation_ != generation; })) {
            continue;  // disarmed, re-armed or stopping
        }
        // With a timeout of 10 s and a grace of 2 s, stage 0 fires at 10 s and stage 1 no earlier
        // than 12 s.
        int stage = stage_++;
        expired_ = true;
        deadline_ = std::chrono::steady_clock::now() + grace_;
        // The handler ends processes and may wait a little: not under the lock,
        // so that the calling thread can disarm meanwhile.
        lock.unlock();
        onExpire_(stage);
        lock.lock();
    }
}

}  // namespace office::uno
