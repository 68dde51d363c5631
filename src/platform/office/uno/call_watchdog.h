#pragma once
// Bounds the time of calls into the office. The caller arms the watchdog
// before a call and disarms it after; when a deadline passes while armed, a
// thread of its own runs `onExpire(0)`, and when the call still has not come
// back after a further grace period, `onExpire(1)`. The handler ends the
// office process, which makes the blocked call return with an error.

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

namespace office::uno {

class CallWatchdog {
public:
    using Handler = std::function<void(int stage)>;

    CallWatchdog(Handler onExpire, std::chrono::milliseconds grace);
    ~CallWatchdog();
    CallWatchdog(const CallWatchdog&) = delete;
    CallWatchdog& operator=(const CallWatchdog&) = delete;

    void arm(std::chrono::steady_clock::duration timeout);
    void disarm();
    // True when the handler ran since the last arm().
    bool expired() const;

private:
    void run();

    Handler onExpire_;
    std::chrono::milliseconds grace_;
    mutable std::mutex mutex_;
    std::condition_variable wake_;
    bool armed_ = false;
    bool stop_ = false;
    int stage_ = 0;  // the next stage to run while armed
    unsigned generation_ = 0;
    bool expired_ = false;
    std::chrono::steady_clock::time_point deadline_;
    std::thread thread_;
};

}  // namespace office::uno
