#include "exam/exam_clock.h"

#include <cstdio>

#include "core/dm.h"
#include "core/statements.h"

ExamClock::ExamClock(Tdm& data, ExamClockWindows& windows) : data_(data), windows_(windows) {}

std::string ExamClock::DisplayText(std::int32_t seconds) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2d:%.2d", static_cast<int>(seconds / 60),
                  static_cast<int>(seconds % 60));
    return buf;
}

void ExamClock::tick() {
    // The rest of the tick decides on its own second: the warning box lets
    // further ticks run inside it, and those must not make this one time out
    // a second time when the box closes.
    const std::int32_t now = --data_.RemainSeconds;

    // At whole minutes the bank learns the time left, so that an interrupted
    // exam can be continued from there. A failure goes to the caller before
    // anything else of this tick happens.
    if (now % 60 == 0) {
        db::Statement& update = data_.TimeUpdateQuery;
        update.clearParams();
        update.setParam(statements::kTime, db::Value::integer(now));
        update.setParam(statements::kTimeTicket, db::Value::text(data_.TicketNo));
        update.execute();
    }

    windows_.ShowRemainingTime(DisplayText(now));

    // The count passes 300 once, so the warning comes once.
    if (now == kWarningSeconds) windows_.WarnFiveMinutesLeft();

    if (now > 0) return;
    timeOut();
}

void ExamClock::timeOut() {
    data_.Timer1.stop();
    if (windows_.FloatWindowVisible()) windows_.LeaveFloatWindow();
    if (windows_.SelectFormVisible()) windows_.LeaveSelectForm();
    if (windows_.TypeFormVisible()) windows_.LeaveTypeForm();
    // Leaving a section shows the main window again, and its show handler
    // starts a stopped clock: after the time-out the clock stays off.
    data_.Timer1.stop();
    windows_.HandIn();
}
