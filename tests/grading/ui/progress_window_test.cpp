/*
 * Drives the real grading progress window through its manager and checks the bar, the labels, the
 * cancel button and the running of pending events. Texts go in as GBK and are compared with the
 * labels as Unicode. Each shown window sits in a guard that closes it when the test ends, and
 * small flags queued on the event loop reveal which calls process events. The later tests close
 * the window in the middle of a step, measure the label texts and let a whole grading pass move
 * the bar. A running QApplication is needed throughout.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QScreen>
#include <cstdlib>
#include <memory>
#include <ostream>

#include "grading/grading_pass.h"
#include "grading/ui/frm_in_process.h"
#include "grading/ui/process_manager.h"
#include "platform/text/gbk.h"

namespace {

std::string G(const char* utf8) { return text::Utf8ToGbk(utf8); }

// Closes the window at the end of a test, whatever happened in between.
struct ShownWindow {
    explicit ShownWindow(TfrmInProcess* w) : window(w) {}
    ~ShownWindow() { TProcessManager::CloseProgress(window.data()); }
    TfrmInProcess* operator->() const { return window.data(); }
    TfrmInProcess* get() const { return window.data(); }
    // Turns null by itself once the window is destroyed. A test may therefore close the window
    // itself: the destructor then passes null to CloseProgress, which does nothing, instead of a
    // dangling pointer.
    QPointer<TfrmInProcess> window;
};

// The returned object is built directly in the caller's variable, so no temporary guard is
// destroyed on return and closes the window too early.
ShownWindow Show(const std::string& text = "", int min = 0, int max = 100, int position = -1) {
    return ShownWindow(TProcessManager::ShowProgress(text, min, max, position));
}

// Queues a call on the event loop; it runs only where pending events are processed.
std::shared_ptr<bool> QueueMarker() {
    // The flag is owned jointly by the queued call and the test, so it stays valid even if the
    // event runs after the test has returned.
    auto ran = std::make_shared<bool>(false);
    QMetaObject::invokeMethod(
        qApp, [ran] { *ran = true; }, Qt::QueuedConnection);
    return ran;
}

TEST(ProgressWindow, IsABorderlessCentredStayOnTopWindow) {
    ShownWindow w = Show();
    ASSERT_TRUE(w.get());
    EXPECT_TRUE(w->isVisible());
    EXPECT_FALSE(w->isModal());
    EXPECT_TRUE(w->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->size(), QSize(516, 158));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("正在执行您所请求的操作，请稍候……"));
    QRect desktop = QGuiApplication::primaryScreen()->virtualGeometry();
    // Centres are whole pixels, so a rounding difference of one pixel in each direction is
    // accepted.
    EXPECT_LE((w->frameGeometry().center() - desktop.center()).manhattanLength(), 2);
    EXPECT_EQ(w->Label1->text(), QStringLiteral("系统正在评分，请不要进行其它操作！！！"));
    EXPECT_FALSE(w->btnCancel->isVisible());
    EXPECT_FALSE(w->btnCancel->isEnabled());
}

struct RangeCase {
    const char* name;
    int min, max, position;
    int shownMin, shownMax, shownPosition;
};

// Test names and failure messages show the case name, not its bytes.
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class ShowProgressRange : public testing::TestWithParam<RangeCase> {};

TEST_P(ShowProgressRange, KeepsThePositionInsideTheRange) {
    const RangeCase& c = GetParam();
    // The maximum is settled before the position. For MaxBelowMin (50, 10, 30) the maximum is
    // raised to 50, and position 30 is then raised to 50 as well. In EndOfExamStart the position
    // -1 lies below the minimum and shows as 0.
    ShownWindow w = Show("", c.min, c.max, c.position);
    EXPECT_EQ(w->pb->minimum(), c.shownMin);
    EXPECT_EQ(w->pb->maximum(), c.shownMax);
    EXPECT_EQ(w->pb->value(), c.shownPosition);
}

INSTANTIATE_TEST_SUITE_P(Cases, ShowProgressRange,
                         testing::Values(RangeCase{"EndOfExamStart", 0, 100, -1, 0, 100, 0},
                                         RangeCase{"Inside", 0, 100, 40, 0, 100, 40},
                                         RangeCase{"AboveMaximum", 0, 100, 250, 0, 100, 100},
                                         RangeCase{"MaxBelowMin", 50, 10, 30, 50, 50, 50},
                                         RangeCase{"NegativeRange", -20, -5, -30, -20, -5, -20}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ProgressWindow, ShowsTheGivenTextOrAnEmptyLabel) {
    ShownWindow a = Show(G("准备对\u3000Word操作题\u3000评分！"));
    EXPECT_EQ(a->lbInfo->text(), QStringLiteral("准备对\u3000Word操作题\u3000评分！"));
    ShownWindow b = Show("");
    EXPECT_EQ(b->lbInfo->text(), QString());
}

TEST(ProgressWindow, StepsMoveTheBarAndStopAtTheEnds) {
    ShownWindow w = Show("", 0, 100, -1);
    TProcessManager::StepProgress(w.get(), G("正在对\u3000Word操作题\u3000评分！"), 30);
    EXPECT_EQ(w->pb->value(), 30);
    TProcessManager::StepProgress(w.get(), "", 0);
    EXPECT_EQ(w->pb->value(), 30);
    // From 30, two steps of 60 would reach 150, so the bar stops at 100. Adding the largest int to
    // 100 must not wrap round to a negative position, and -500 stops at the minimum 0.
    TProcessManager::StepProgress(w.get(), "", 60);
    TProcessManager::StepProgress(w.get(), "", 60);
    EXPECT_EQ(w->pb->value(), 100);
    TProcessManager::StepProgress(w.get(), "", 2147483647);
    EXPECT_EQ(w->pb->value(), 100);
    TProcessManager::StepProgress(w.get(), "", -500);
    EXPECT_EQ(w->pb->value(), 0);
}

TEST(ProgressWindow, StepWithEmptyTextKeepsTheLabel) {
    ShownWindow w = Show(G("开始"));
    TProcessManager::StepProgress(w.get(), G("正在对\u3000Excel操作题\u3000评分！"), 5);
    TProcessManager::StepProgress(w.get(), "", 5);
    EXPECT_EQ(w->lbInfo->text(), QStringLiteral("正在对\u3000Excel操作题\u3000评分！"));
    EXPECT_EQ(w->pb->value(), 10);
}

TEST(ProgressWindow, StepEnablesTheHiddenCancelButtonAndCloseDisablesIt) {
    ShownWindow w = Show();
    TProcessManager::StepProgress(w.get(), "", 0);
    EXPECT_TRUE(w->btnCancel->isEnabled());
    EXPECT_FALSE(w->btnCancel->isVisible());
    QPushButton* cancel = w->btnCancel;
    bool disabledWhenDestroyed = false;
    // The button's state has to be read while it is being destroyed, because it no longer exists
    // once CloseProgress returns. The null check below shows that the window is deleted at once
    // and not by a later event.
    QObject::connect(cancel, &QObject::destroyed,
                     [&] { disabledWhenDestroyed = !cancel->isEnabled(); });
    TProcessManager::CloseProgress(w.get());
    EXPECT_TRUE(w.window.isNull());
    EXPECT_TRUE(disabledWhenDestroyed);
}

TEST(ProgressWindow, CallsWithoutAWindowDoNothingAndRunNoEvents) {
    auto ran = QueueMarker();
    TProcessManager::StepProgress(nullptr, G("正在对\u3000单项选择题\u3000评分！"), 1);
    TProcessManager::CloseProgress(nullptr);
    // The cast gives the null pointer the interface's type, so this reaches the free function and
    // not the manager's method.
    StepProgress(static_cast<GradingProgress*>(nullptr), "x", 1);
    EXPECT_FALSE(*ran);
    // Proves that the marker really was pending; without this the check above would also pass for
    // a marker that was never queued.
    QCoreApplication::processEvents();
    EXPECT_TRUE(*ran);
}

TEST(ProgressWindow, PendingEventsRunAfterTextPositionAndStep) {
    ShownWindow w = Show();
    auto afterText = QueueMarker();
    w->setInfoText(G("文字"));
    EXPECT_TRUE(*afterText);

    // A marker fires only once, so each stage queues a new one.
    auto afterRange = QueueMarker();
    w->setMin(0);
    w->setMax(10);
    EXPECT_FALSE(*afterRange) << "setting the range alone runs no events";
    w->setPosition(3);
    EXPECT_TRUE(*afterRange);

    auto afterStep = QueueMarker();
    TProcessManager::StepProgress(w.get(), "", 1);
    EXPECT_TRUE(*afterStep);
}

TEST(ProgressWindow, HandlerClosingTheWindowDuringAStepIsSurvived) {
    ShownWindow w = Show();
    TfrmInProcess* raw = w.get();
    QMetaObject::invokeMethod(
        qApp, [raw] { TProcessManager::CloseProgress(raw); }, Qt::QueuedConnection);
    // Setting the text runs pending events, so the queued close destroys the window halfway
    // through this call, before the bar is moved. The step has to notice that before it touches
    // the window again. Afterwards raw dangles, and only the guarded pointer may be asked.
    TProcessManager::StepProgress(raw, G("正在对\u3000Word操作题\u3000评分！"), 5);
    EXPECT_TRUE(w.window.isNull());
}

TEST(ProgressWindow, TextsFitTheirLabels) {
    ShownWindow w = Show();
    auto fits = [](QLabel* label, const QString& text) {
        QFontMetrics fm(label->font());
        // The rectangle has the label's width and ample height, so the text wraps as in the label
        // and its full height is measured. The width is compared too, since a word that cannot be
        // broken may stick out sideways.
        QRect needed = fm.boundingRect(QRect(0, 0, label->width(), 10000),
                                       Qt::TextWordWrap | Qt::AlignLeft, text);
        return needed.height() <= label->height() && needed.width() <= label->width();
    };
    EXPECT_TRUE(fits(w->Label1, w->Label1->text()));
    for (const char* t :
         {"正在执行您所请求的操作，请稍候……", "准备对\u3000PowerPoint操作题\u3000评分！",
          "正在对\u3000PowerPoint操作题\u3000评分！",
          "正在对\u3000\u3000多项选择题\u3000\u3000评分！"}) {
        EXPECT_TRUE(fits(w->lbInfo, QString::fromUtf8(t))) << t;
    }
}

// A grader that passes every rule, to watch a real pass drive the window.
class PassingGrader : public RuleGrader {
public:
    void SetFileName(const std::string&) override {}
    void GradeRule(TGradeInfo& info) override {
        // Copying the expected value makes the outcome predictable: -1 is the passing verdict, and
        // the finished lines must show "x" and "y" as the values read.
        info.Actual = info.Expected;
        info.Result = -1;
    }
    void Quit() override {}
};

TEST(ProgressWindow, GradingPassDrivesItThroughTheProgressInterface) {
    ShownWindow w = Show("", 0, 100, -1);
    RuleList rules = {"1,a,x,d,20,,0,", "1,b,y,d,15,,0,"};
    GradingPass pass(GradingSection::PowerPoint(),
                     [] { return std::make_unique<PassingGrader>(); });
    pass.GradeRules(rules, "p.ppt", w.get());
    // The bar starts at 0 and ends at the sum of the two rules' points, 20 + 15 = 35.
    EXPECT_EQ(w->pb->value(), 35);
    EXPECT_EQ(w->lbInfo->text(), QStringLiteral("正在对\u3000PowerPoint操作题\u3000评分！"));
    EXPECT_TRUE(w->btnCancel->isEnabled());
    EXPECT_EQ(rules, (RuleList{"1,a,x,d,20,x,-1,", "1,b,y,d,15,y,-1,"}));
}

TEST(ProgressWindow, Screenshot) {
    const char* dir = std::getenv("EXAM_SHOTS_DIR");
    // Runs only on request: with the variable unset or empty the test is skipped and no picture is
    // written.
    if (!dir || !*dir) GTEST_SKIP() << "EXAM_SHOTS_DIR not set";
    ShownWindow w = Show("", 0, 100, -1);
    TProcessManager::StepProgress(w.get(), G("正在对\u3000PowerPoint操作题\u3000评分！"), 45);
    ASSERT_TRUE(QDir().mkpath(QString::fromLocal8Bit(dir)));
    QString file = QDir(QString::fromLocal8Bit(dir)).filePath("grading_progress_window.png");
    EXPECT_TRUE(w->grab().save(file)) << file.toStdString();
}

}  // namespace
