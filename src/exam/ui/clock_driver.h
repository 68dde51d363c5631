#pragma once
// The exam clock in the running program: the data module's Timer1 drives an
// ExamClock whose windows are the main window and the section windows
// (MainForm, FloatWindow, SelectForm, TypeForm).

#include <QObject>
#include <functional>

#include "exam/exam_clock.h"

class TMainForm;
class Tdm;

class ExamClockDriver : public QObject, private ExamClockWindows {
    Q_OBJECT

public:
    // Connects data.Timer1 to Timer1Timer. `mainForm` is the window whose
    // time text the clock writes and which it closes at time-out.
    ExamClockDriver(Tdm& data, TMainForm& mainForm);

    // The tick handler of Timer1: one tick of the clock; an error of the tick
    // is shown in the application's error box and the clock goes on.
    //
    // The clock's own boxes (that error and the five-minute warning) are
    // shown once the tick has returned, from the event loop: while they are
    // open the clock keeps ticking.
    void Timer1Timer();

    ExamClock& clock() { return clock_; }

private:
    void ShowRemainingTime(const std::string& text) override;
    void WarnFiveMinutesLeft() override;
    bool FloatWindowVisible() override;
    void LeaveFloatWindow() override;
    bool SelectFormVisible() override;
    void LeaveSelectForm() override;
    bool TypeFormVisible() override;
    void LeaveTypeForm() override;
    void HandIn() override;
    void ShowAfterTick(std::function<void()> box);

    TMainForm& mainForm_;
    ExamClock clock_;
};
