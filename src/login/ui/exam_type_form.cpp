/*
 * Asks the examinee whether to retake the exam, continue it or leave, and returns the choice as
 * the dialog's result code. ShowModal first refreshes the two status labels and the continue
 * button from the work folder and the examinee's stored row, so dm must exist and TbKsxxk must be
 * readable by then. Retry and continue both pass through CheckPassword, which closes the form only
 * on a match; exit closes it without a password.
 */
#include "login/ui/exam_type_form.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "core/dm.h"
#include "login/ui/form_texts.h"
#include "login/ui/form_widgets.h"
#include "platform/text/gbk.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures.h"
#include "platform/ui/window_placement.h"

namespace {

const QSize kClientSize(350, 218);

// Label texts; the trailing full-width and ASCII spaces keep the labels the
// same width whichever text they show.
const QString kCompletedText = QStringLiteral("你已成功完成了一次考试！　　　");
const QString kNotCompletedText = QString(30, QLatin1Char(' '));
const QString kCanContinueText = QStringLiteral("你可以继续上次中断的考试！　　");
const QString kCannotContinueText = QString(18, QChar(0x3000));
const QString kWrongPasswordText = QStringLiteral("密码错误！    ");

// Fewer seconds left than this count as a finished exam.
constexpr int kFinishedBelowSeconds = 300;

using login_widgets::MakeButton;
using login_widgets::MakeLabel;

}  // namespace

// CustomizeWindowHint turns off the default title bar buttons and only the title is asked for
// again, so the window offers no close button. This goes together with the empty reject.
TExamTypeForm::TExamTypeForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("请选择考试方式："));
    setFixedSize(kClientSize);
    setFont(ui::ExamFont(14));

    // Created before the other children because siblings stack in creation order: a background
    // made later would cover the labels and buttons.
    Image1 = new QLabel(this);
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    Image1->setPixmap(ui::ExamModeBackground(kClientSize));

    const QColor lime(0, 255, 0);
    // The texts given here to Label2 and Label3 are replaced by FormShow before the form appears.
    Label2 = MakeLabel(this, QStringLiteral("你已成功完成了考试！　"), ui::ExamFont(15), lime,
                       QPoint(22, 20));
    Label3 = MakeLabel(this, QStringLiteral("你可以续继上次中断的考试：　　"), ui::ExamFont(15),
                       lime, QPoint(22, 54));
    Label1 = MakeLabel(this, QStringLiteral("请输入密码：　"), ui::ExamFont(14), QColor(20, 30, 45),
                       QPoint(22, 113));

    edtPw = new QLineEdit(this);
    edtPw->setFont(ui::ExamFont(14));
    edtPw->setEchoMode(QLineEdit::Password);
    // Every character typed shows as "*".
    edtPw->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    edtPw->setGeometry(120, 108, 206, 26);

    Label4 = MakeLabel(this, QString(), ui::ExamFont(13), QColor(255, 0, 0), QPoint(122, 139));
    // The label starts empty and is not resized later, so it gets a rectangle wide enough for the
    // error text now.
    Label4->setGeometry(122, 139, 204, 22);

    btRetry = MakeButton(this, QStringLiteral("重　考"), ui::ExamFont(14), QRect(24, 170, 90, 30));
    btContinue =
        MakeButton(this, QStringLiteral("续　考"), ui::ExamFont(14), QRect(130, 170, 90, 30));
    btExit = MakeButton(this, QStringLiteral("退　出"), ui::ExamFont(14), QRect(236, 170, 90, 30));

    setTabOrder(btRetry, edtPw);
    setTabOrder(edtPw, btContinue);
    setTabOrder(btContinue, btExit);
    btRetry->setFocus();

    connect(btRetry, &QPushButton::clicked, this, [this] { btRetryClick(); });
    connect(btContinue, &QPushButton::clicked, this, [this] { btContinueClick(); });
    connect(btExit, &QPushButton::clicked, this, [this] { btExitClick(); });
}

// The status is read on each call, not in the constructor. The result is the value handed to done:
// kRetry, kContinue or kExit.
int TExamTypeForm::ShowModal() {
    FormShow();
    ui::CentreOnDesktop(this);
    return exec();
}

void TExamTypeForm::FormShow() {
    std::error_code ec;
    // With the error code overload a missing or unreadable folder gives false instead of an
    // exception, and continuing is then disabled.
    if (std::filesystem::is_directory(dm->WorkDirPath(), ec)) {
        btContinue->setEnabled(true);
        Label3->setText(kCanContinueText);
    } else {
        btContinue->setEnabled(false);
        Label3->setText(kCannotContinueText);
    }
    Label3->adjustSize();

    // A total that was never written (an examinee never graded) counts as no
    // total; anything else must decrypt to a whole number.
    const std::string zf = dm->TbKsxxk.fieldText("zf");
    int total = 0;
    if (!login_texts::TrimBlanks(zf).empty())
        total = login_texts::DecryptInt(
            zf, "the stored total (zf) of examinee " + text::GbkToUtf8(dm->TicketNo));
    // Either sign is enough: with no total, 299 seconds left count as finished and 300 do not.
    // Only the label depends on this; the buttons stay as they are.
    if (total > 0 || dm->TbKsxxk.fieldInt("zsj") < kFinishedBelowSeconds)
        Label2->setText(kCompletedText);
    else
        Label2->setText(kNotCompletedText);
    Label2->adjustSize();
}

void TExamTypeForm::btRetryClick() { CheckPassword(dm->RetryPassword, kRetry); }

void TExamTypeForm::btContinueClick() { CheckPassword(dm->ContinuePassword, kContinue); }

void TExamTypeForm::btExitClick() { done(kExit); }

// QDialog calls this for Escape and for a close request. Doing nothing keeps the form open, so it
// ends only through done in btExitClick or CheckPassword.
void TExamTypeForm::reject() {}

void TExamTypeForm::CheckPassword(const std::string& expected, int result) {
    // The entry is converted to GBK so that it is compared byte for byte with the expected
    // password. Only the entry is trimmed; the expected text is taken as it stands.
    if (login_texts::TrimBlanks(text::QStringToGbk(edtPw->text())) == expected) {
        done(result);
        return;
    }
    // The form stays open with the entry kept, so the examinee can correct it and press either
    // button again.
    Label4->setText(kWrongPasswordText);
}
