#pragma once
// The exam clock: counts the examinee's time down once a second, stores it in
// the system question bank at whole minutes, writes it into the windows, warns
// five minutes before the end and, at zero, leaves the open section windows and
// ends the exam.
//
// The clock holds no widget. The windows it talks to sit behind
// ExamClockWindows, which the window layer implements and tests can replace,
// and a tick is an ordinary call (tick()), so a test drives the clock one
// second at a time without waiting. The data module's Timer1 calls tick() in
// the running program.

#include <cstdint>
#include <string>

class Tdm;

// What the clock needs of the windows.
class ExamClockWindows {
public:
    virtual ~ExamClockWindows() = default;

    // Puts the time text ("89:59") into the main window, also while it is
    // hidden, and into the floating window when that exists.
    virtual void ShowRemainingTime(const std::string& text) = 0;
    // The five-minute warning box; returns when it is closed.
    virtual void WarnFiveMinutesLeft() = 0;

    // The section windows at time-out. Each Leave runs that window's own
    // leave action and then hides it, whatever the action did.
    virtual bool FloatWindowVisible() = 0;
    virtual void LeaveFloatWindow() = 0;
    virtual bool SelectFormVisible() = 0;
    virtual void LeaveSelectForm() = 0;
    // True when a typing window exists and is visible.
    virtual bool TypeFormVisible() = 0;
    virtual void LeaveTypeForm() = 0;

    // Sets the main window's hand-in flag and closes it, which ends the exam.
    virtual void HandIn() = 0;
};

class ExamClock {
public:
    // Both must outlive the clock. The clock reads and writes data.RemainSeconds,
    // runs data.TimeUpdateQuery and stops data.Timer1 at time-out.
    ExamClock(Tdm& data, ExamClockWindows& windows);

    // One second of the clock. An error of the time update (a DatabaseError when
    // the bank can't be written) leaves this call at once: the time is not
    // shown, and neither the warning nor the time-out is looked at in this
    // tick. The count has gone down all the same, and the next tick carries on.
    void tick();

    // Minutes and seconds as "%.2d:%.2d" of seconds / 60 and seconds % 60
    // (truncating toward zero): "89:59", "100:00", "00:00".
    static std::string DisplayText(std::int32_t seconds);

    static constexpr std::int32_t kWarningSeconds = 300;

private:
    void timeOut();

    Tdm& data_;
    ExamClockWindows& windows_;
};
