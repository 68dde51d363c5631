#include "exam/ui/clock_driver.h"

#include <QLabel>
#include <QMetaObject>
#include <exception>
#include <utility>

#include "core/dm.h"
#include "exam/ui/float_window.h"
#include "exam/ui/main_form.h"
#include "exam/ui/select_form.h"
#include "exam/ui/type_form.h"
#include "platform/ui/exam_application.h"
#include "platform/ui/message_box.h"

namespace {

// Runs a section window's leave action at time-out. Its error is shown, and
// the time-out goes on all the same: the time is up, and the exam must end
// whether or not this window managed to store its part.
template <typename Action>
void LeaveRegardless(Action action) {
    try {
        action();
    } catch (const std::exception& e) {
        ui::ExamApplication::ShowHandlerError(QString::fromUtf8(e.what()));
    }
}

}  // namespace

ExamClockDriver::ExamClockDriver(Tdm& data, TMainForm& mainForm)
    : mainForm_(mainForm), clock_(data, *this) {
    connect(&data.Timer1, &QTimer::timeout, this, &ExamClockDriver::Timer1Timer);
}

void ExamClockDriver::Timer1Timer() {
    // Caught here rather than left to the application object, so that the
    // error never travels through the timer's signal.
    try {
        clock_.tick();
    } catch (const std::exception& e) {
        const QString message = QString::fromUtf8(e.what());
        ShowAfterTick([message] { ui::ExamApplication::ShowHandlerError(message); });
    }
}

void ExamClockDriver::ShowAfterTick(std::function<void()> box) {
    // The window library fires a timer again only once that timer's handler
    // has returned: a box shown from within the tick would stop the clock for
    // as long as it is open. Shown from the event loop instead, the box lets
    // the ticks run on, and the time-out can come while it is on the screen.
    QMetaObject::invokeMethod(this, std::move(box), Qt::QueuedConnection);
}

void ExamClockDriver::ShowRemainingTime(const std::string& text) {
    const QString time = QString::fromLatin1(text.c_str());
    mainForm_.stTime->setText(time);
    // The floating window shows the time in both of its states, also while it
    // is hidden, so that it is right the moment it appears.
    if (FloatWindow) {
        FloatWindow->stTime->setText(time);
        FloatWindow->stTime1->setText(QStringLiteral("时间：") + time);
    }
}

void ExamClockDriver::WarnFiveMinutesLeft() {
    ShowAfterTick([] {
        ui::ShowMessage(QStringLiteral("还有5分钟考试结束，请保存好文档"), QStringLiteral("警告"));
    });
}

bool ExamClockDriver::FloatWindowVisible() { return FloatWindow && FloatWindow->isVisible(); }

void ExamClockDriver::LeaveFloatWindow() {
    // Its return action closes it; closing runs its own close handler.
    LeaveRegardless([] { FloatWindow->ExitBitBtnClick(); });
    FloatWindow->hide();
}

bool ExamClockDriver::SelectFormVisible() { return SelectForm && SelectForm->isVisible(); }

void ExamClockDriver::LeaveSelectForm() {
    LeaveRegardless([] { SelectForm->btnReturnClick(); });
    SelectForm->hide();
}

bool ExamClockDriver::TypeFormVisible() { return TypeForm && TypeForm->isVisible(); }

void ExamClockDriver::LeaveTypeForm() {
    LeaveRegardless([] { TypeForm->ExitBitBtnClick(); });
    TypeForm->hide();
}

void ExamClockDriver::HandIn() {
    mainForm_.ModalResult = TMainForm::kHandIn;
    mainForm_.close();
}
