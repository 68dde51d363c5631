/*
 * Drives ExamClock by calling tick() directly, so long stretches of exam time pass without waiting
 * for the timer. A tick takes one second off module.RemainSeconds, stores the time in the bank
 * when a whole minute is reached, shows it, warns at 300 and ends the exam at zero or below.
 * RecordingWindows notes the actions asked of the windows and the bank is queried separately, so
 * both the order of effects and the stored value can be checked. A store that fails throws out of
 * the tick, and the later steps of that tick are lost.
 */
#include "exam/exam_clock.h"

#include <gtest/gtest.h>

#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/core_fixture.h"
#include "core/dm.h"
#include "platform/errors.h"

namespace {

// Windows that write down what the clock asks of them, in order.
class RecordingWindows : public ExamClockWindows {
public:
    // Actions of different kinds share this one sequence, so their order can be compared;
    // questions about visibility are not logged.
    std::vector<std::string> log;
    std::vector<std::string> times;
    // Set by a test and cleared by the matching Leave call, as a window that was left is no longer
    // visible.
    bool floatVisible = false, selectVisible = false, typeVisible = false;
    // Runs inside the warning, which lets a test call tick() again before the outer tick has
    // returned.
    std::function<void()> onWarning;
    QTimer* restartOnLeave = nullptr;

    void ShowRemainingTime(const std::string& text) override {
        times.push_back(text);
        log.push_back("time " + text);
    }
    void WarnFiveMinutesLeft() override {
        log.push_back("warning");
        if (onWarning) onWarning();
    }
    bool FloatWindowVisible() override { return floatVisible; }
    void LeaveFloatWindow() override {
        log.push_back("leave float");
        floatVisible = false;
    }
    bool SelectFormVisible() override { return selectVisible; }
    void LeaveSelectForm() override {
        log.push_back("leave select");
        selectVisible = false;
        // The main window comes back, and its show handler starts the clock.
        if (restartOnLeave) restartOnLeave->start();
    }
    bool TypeFormVisible() override { return typeVisible; }
    void LeaveTypeForm() override {
        log.push_back("leave type");
        typeVisible = false;
    }
    void HandIn() override { log.push_back("hand in"); }

    // Compares whole entries; the comparison yields 1 or 0 and is added to the count.
    int count(const std::string& entry) const {
        int n = 0;
        for (const auto& e : log) n += e == entry;
        return n;
    }
};

constexpr const char* kTicket = "12345678901";
// Not a multiple of 60 (129 * 60 is 7740), so no whole-minute update could write it, and finding
// it again proves that nothing was stored.
constexpr int kUntouched = 7777;  // zsj in the bank before the clock writes

class ExamClockTest : public ::testing::Test, public BankFixture {
protected:
    ExamClockTest() : module(settings), clock(module, windows) {
        dm = &module;
        addExaminee(kTicket, "张三", kUntouched);
        addExaminee("99999999999", "李四", kUntouched);
        module.OpenSystemBank();
        module.TicketNo = kTicket;
        // Running, as the main window leaves it; never due within a test.
        module.Timer1.start(3600 * 1000);
    }
    // dm is a global pointer to this fixture's module, so it is cleared before the module goes;
    // otherwise it would dangle after the test.
    ~ExamClockTest() override { dm = nullptr; }

    // Asks the bank itself, so it fails while the examinee table is hidden; bring the table back
    // before calling it.
    int storedSeconds(const std::string& ticket = kTicket) {
        db::Query q(bank, G("select zsj from 考生信息 where zkh=:z"));
        q.setParam("z", db::Value::text(ticket));
        q.open();
        return q.fieldInt("zsj");
    }
    void ticks(int n) {
        for (int i = 0; i < n; ++i) clock.tick();
    }
    // Makes the bank's examinee table unreachable for the time update, or
    // brings it back.
    void hideExamineeTable(bool hide) {
        // Renaming keeps the connection open and the rows intact, so only statements that name the
        // table fail, and the old values are there again afterwards.
        bank->executeScript(hide ? G("alter table 考生信息 rename to 考生信息_away")
                                 : G("alter table 考生信息_away rename to 考生信息"));
    }

    // The order of declaration matters: the clock is constructed from module and windows, so both
    // must be built before it, and they are destroyed after it.
    Tdm module;
    RecordingWindows windows;
    ExamClock clock;
};

// Two digits are a minimum, so 6000 gives 100 minutes. For -1, integer division truncates towards
// zero: -1 / 60 is 0 and -1 % 60 is -1, which matches "00:-01".
TEST(ExamClockText, MinutesAndSecondsAsTwoDigitsAtLeast) {
    struct Case {
        int seconds;
        const char* text;
    } cases[] = {{5399, "89:59"}, {5400, "90:00"}, {5999, "99:59"}, {6000, "100:00"},
                 {61, "01:01"},   {59, "00:59"},   {0, "00:00"},    {-1, "00:-01"}};
    for (const auto& c : cases) EXPECT_EQ(ExamClock::DisplayText(c.seconds), c.text) << c.seconds;
}

TEST_F(ExamClockTest, FirstTickFrom5400ShowsTheTimeAndStoresNothingUntil5340) {
    module.RemainSeconds = 5400;
    clock.tick();
    EXPECT_EQ(module.RemainSeconds, 5399);
    ASSERT_EQ(windows.times.size(), 1u);
    EXPECT_EQ(windows.times[0], "89:59");
    EXPECT_EQ(storedSeconds(), kUntouched);

    ticks(58);  // down to 5341
    EXPECT_EQ(windows.times.back(), "89:01");
    EXPECT_EQ(storedSeconds(), kUntouched);

    clock.tick();
    EXPECT_EQ(windows.times.back(), "89:00");
    // 5340 is 89 * 60, the first whole minute reached by counting down. 5400 is one too, but the
    // tick subtracts before it looks, so the starting value is not stored.
    EXPECT_EQ(storedSeconds(), 5340);
    EXPECT_EQ(storedSeconds("99999999999"), kUntouched);  // only this examinee's row

    // Down to 5281, still no whole minute; the next tick reaches 5280 = 88 * 60.
    ticks(59);
    EXPECT_EQ(storedSeconds(), 5340);
    clock.tick();
    EXPECT_EQ(storedSeconds(), 5280);
    EXPECT_EQ(windows.count("hand in"), 0);
    EXPECT_TRUE(module.Timer1.isActive());
}

TEST_F(ExamClockTest, WarnsOnceAtFiveMinutes) {
    module.RemainSeconds = 303;
    ticks(2);
    EXPECT_EQ(windows.count("warning"), 0);
    clock.tick();
    EXPECT_EQ(windows.log.back(), "warning");  // after the time is shown
    EXPECT_EQ(windows.times.back(), "05:00");
    EXPECT_EQ(storedSeconds(), 300);
    // Down to 180. The warning belongs to exactly 300; a test for 300 or less would repeat it on
    // each of these ticks.
    ticks(120);
    EXPECT_EQ(windows.count("warning"), 1);
    EXPECT_EQ(windows.count("hand in"), 0);
}

TEST_F(ExamClockTest, TimeOutWhileTheWarningIsOpenEndsTheExamOnce) {
    // The warning box is modal, and the timer goes on ticking inside it.
    module.RemainSeconds = 301;
    windows.onWarning = [this] {
        windows.onWarning = nullptr;
        ticks(300);
    };
    // The outer tick goes from 301 to 300 and warns. The 300 ticks inside the warning reach 0,
    // hand in and stop the timer. When the outer tick resumes, RemainSeconds is already 0, and it
    // must not hand in a second time.
    clock.tick();
    EXPECT_EQ(module.RemainSeconds, 0);
    EXPECT_EQ(windows.count("warning"), 1);
    EXPECT_EQ(windows.count("hand in"), 1);
    EXPECT_FALSE(module.Timer1.isActive());
    EXPECT_EQ(storedSeconds(), 0);
}

TEST_F(ExamClockTest, TimeOutLeavesTheOpenSectionWindowsInOrderThenHandsIn) {
    struct Case {
        bool floatOpen, selectOpen, typeOpen;
        std::vector<std::string> after;  // what follows the last time text
    } cases[] = {
        {false, false, false, {"hand in"}},
        {true, false, false, {"leave float", "hand in"}},
        {false, true, false, {"leave select", "hand in"}},
        {false, false, true, {"leave type", "hand in"}},
        {true, true, true, {"leave float", "leave select", "leave type", "hand in"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.floatOpen << c.selectOpen << c.typeOpen);
        windows.log.clear();
        windows.floatVisible = c.floatOpen;
        windows.selectVisible = c.selectOpen;
        windows.typeVisible = c.typeOpen;
        windows.restartOnLeave = &module.Timer1;
        // The previous case ended with the timer stopped. start() without an argument keeps the
        // interval of an hour set by the fixture.
        module.Timer1.start();
        module.RemainSeconds = 2;
        ticks(1);
        EXPECT_TRUE(module.Timer1.isActive());
        EXPECT_EQ(windows.log, std::vector<std::string>{"time 00:01"});
        windows.log.clear();
        clock.tick();
        std::vector<std::string> expected{"time 00:00"};
        expected.insert(expected.end(), c.after.begin(), c.after.end());
        EXPECT_EQ(windows.log, expected);
        // In the two cases with the select form open, leaving it has started the timer again, so a
        // stop made only before the windows are left would not be enough.
        EXPECT_FALSE(module.Timer1.isActive());
        EXPECT_EQ(storedSeconds(), 0);
    }
}

TEST_F(ExamClockTest, ContinuedExamAtZeroEndsAtTheFirstTickWithoutStoring) {
    module.RemainSeconds = 0;
    windows.selectVisible = true;
    clock.tick();
    // The tick subtracts first, so zero itself is skipped. The end must therefore be tested as
    // zero or less, and -1 is no whole minute, so no update is due.
    EXPECT_EQ(module.RemainSeconds, -1);
    EXPECT_EQ(storedSeconds(), kUntouched);
    EXPECT_EQ(windows.log, (std::vector<std::string>{"time 00:-01", "leave select", "hand in"}));
    EXPECT_FALSE(module.Timer1.isActive());
}

TEST_F(ExamClockTest, FailedTimeUpdateSkipsThatTickAndTheClockGoesOn) {
    module.RemainSeconds = 5341;
    hideExamineeTable(true);
    EXPECT_THROW(clock.tick(), DatabaseError);
    // The second is taken off before the update is tried, so a failure does not stretch the exam.
    EXPECT_EQ(module.RemainSeconds, 5340);
    EXPECT_TRUE(windows.times.empty());  // that tick showed nothing
    EXPECT_TRUE(module.Timer1.isActive());

    clock.tick();  // no update due: an ordinary tick
    EXPECT_EQ(windows.times, std::vector<std::string>{"88:59"});

    hideExamineeTable(false);
    EXPECT_EQ(storedSeconds(), kUntouched);
    // From 5339 down to 5280, the next whole minute, where the store works again; the missed 5340
    // is not made up for.
    ticks(59);
    EXPECT_EQ(storedSeconds(), 5280);
    EXPECT_EQ(windows.times.back(), "88:00");
}

TEST_F(ExamClockTest, FailedUpdateAtZeroPutsTheTimeOutOffByOneTick) {
    module.RemainSeconds = 1;
    windows.typeVisible = true;
    hideExamineeTable(true);
    EXPECT_THROW(clock.tick(), DatabaseError);
    EXPECT_TRUE(windows.log.empty());
    EXPECT_TRUE(module.Timer1.isActive());

    // The table is still hidden, but -1 is no whole minute: no update is tried, so nothing keeps
    // the exam from ending now.
    clock.tick();
    EXPECT_EQ(windows.log, (std::vector<std::string>{"time 00:-01", "leave type", "hand in"}));
    EXPECT_FALSE(module.Timer1.isActive());
}

TEST_F(ExamClockTest, WarningSkippedByAFailedUpdateIsNotShownLater) {
    // 300 is a whole minute: when its update fails, that tick's warning goes
    // with it, as the tick ends at the failure.
    module.RemainSeconds = 301;
    hideExamineeTable(true);
    EXPECT_THROW(clock.tick(), DatabaseError);
    hideExamineeTable(false);
    // The failed tick left 300, so these five run from 299 to 295, which is 04:55, and none of
    // them meets 300.
    ticks(5);
    EXPECT_EQ(windows.count("warning"), 0);
    EXPECT_EQ(windows.times.back(), "04:55");
}

}  // namespace
