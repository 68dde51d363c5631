/*
 * Takes an examinee from a typed ticket number to an entered exam. Enter in userId finds the row
 * in dm->TbKsxxk, copies its data into dm, loads the configuration and asks for confirmation. The
 * outcome is kept in dm->ExamStatus (1 first entry, -1 retry, -2 continue, -3 exit) and in whether
 * BtSubmit is enabled. BtSubmit starts disabled and is enabled only after a confirmation; its
 * click runs EnterExam, which closes the window.
 */
#include "login/ui/login_form.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/statements.h"
#include "login/exam_environment.h"
#include "login/ui/exam_type_form.h"
#include "login/ui/form_texts.h"
#include "login/ui/form_widgets.h"
#include "platform/db/db.h"
#include "platform/text/gbk.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_box.h"
#include "platform/ui/pictures.h"
#include "platform/ui/window_placement.h"

namespace {

const QSize kClientSize(792, 598);
constexpr int kTicketBytes = 11;
constexpr int kFreshExamSeconds = 5400;
constexpr char kEnterKey = 13;

std::string G(const char* utf8) { return text::Utf8ToGbk(utf8); }

using login_widgets::MakeButton;
using login_widgets::MakeLabel;

QLabel* MakeRedLabel(QWidget* parent, const QString& text, int pixelSize, QPoint at) {
    return MakeLabel(parent, text, ui::ExamFont(pixelSize, true), QColor(255, 0, 0), at);
}

}  // namespace

TLoginForm::TLoginForm(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowStaysOnTopHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint) {
    setWindowTitle(QStringLiteral("考生登录："));
    setFixedSize(kClientSize);

    // Created before the other children because Qt stacks later siblings on top; created last, the
    // picture would cover the edit and the buttons.
    Image1 = new QLabel(this);
    Image1->setGeometry(rect());
    Image1->setScaledContents(true);
    Image1->setPixmap(ui::LoginBackground(kClientSize));

    // The labels, the edit and the buttons below are all offset from this rectangle, so they move
    // together with the card.
    const QRect card = ui::LoginCardRect(kClientSize);
    Label2 = MakeRedLabel(this, QStringLiteral("请输入准考证号：       "), 18,
                          QPoint(card.left() + 40, card.top() + 104));

    userId = new QLineEdit(this);
    userId->setMaxLength(kTicketBytes);
    QFont editFont = ui::ExamFont(16);
    userId->setFont(editFont);
    QPalette pal = userId->palette();
    pal.setColor(QPalette::Base, pal.color(QPalette::Button));
    pal.setColor(QPalette::Text, QColor(255, 0, 0));
    userId->setPalette(pal);
    userId->setGeometry(card.left() + 230, card.top() + 98, 270, 34);
    userId->installEventFilter(this);

    Label1 = MakeRedLabel(this, QStringLiteral("输入后按Enter键确认！　　　"), 14,
                          QPoint(card.left() + 230, card.top() + 142));

    BtSubmit = MakeButton(this, QStringLiteral("开始考试"), ui::ExamFont(16),
                          QRect(card.left() + 130, card.bottom() - 86, 130, 40));
    BtSubmit->setEnabled(false);
    BtCancel = MakeButton(this, QStringLiteral("退　　出"), ui::ExamFont(16),
                          QRect(card.right() - 260, card.bottom() - 86, 130, 40));

    setTabOrder(userId, BtSubmit);
    setTabOrder(BtSubmit, BtCancel);
    userId->setFocus();

    connect(BtSubmit, &QPushButton::clicked, this, [this] { BtSubmitClick(); });
    connect(BtCancel, &QPushButton::clicked, this, [this] { BtCancelClick(); });
}

// Handles Return and the keypad's Enter before the edit sees them and passes them on as character
// 13. Returning true ends the event here, so it does not travel on to the dialog's own Enter
// handling; other keys go their normal way.
bool TLoginForm::eventFilter(QObject* watched, QEvent* event) {
    if (watched == userId && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            char ch = kEnterKey;
            userIdKeyPress(ch);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void TLoginForm::keyPressEvent(QKeyEvent* event) {
    // Escape does not leave the login: only the exit button and the close box do.
    if (event->key() == Qt::Key_Escape) {
        // Accepting marks the key as handled; QDialog's own handler would call reject() and close
        // the window with 0.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// QDialog may position the window in its own showEvent, so the centring runs after it and has the
// last word.
void TLoginForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    ui::CentreOnDesktop(this);
}

// Fills dm before the question is asked, so after a No the examinee's data stays in dm and only
// the disabled button holds the exam back. The next successful lookup overwrites it.
void TLoginForm::userIdKeyPress(char& Key) {
    if (Key != kEnterKey) return;
    const std::string typed = text::QStringToGbk(userId->text());
    // Counted in GBK bytes, whereas the edit's limit of 11 counts characters: six Chinese
    // characters fit the edit but make 12 bytes, and Enter then does nothing.
    if (typed.size() != kTicketBytes) return;

    const std::string confirmCaption = G("请确认:");
    dm->TbKsxxk.open();
    if (!dm->TbKsxxk.locate("zkh", typed)) {
        ui::ShowMessage(G("你的准考证号有误，请重新输入！"), confirmCaption);
        return;
    }

    // The stored form of the number, not the typed one, names the examinee
    // from here on.
    dm->TicketNo = dm->TbKsxxk.fieldText("zkh");
    dm->ExamineeName = dm->TbKsxxk.fieldText("xm");
    // The stored remaining time is what a continued exam goes on with; a retry replaces it in
    // ActOnExamMode.
    dm->RemainSeconds = dm->TbKsxxk.fieldInt("zsj");
    dm->WorkDir = dm->WorkDirFor(dm->TicketNo);
    dm->ExamStatus = login_texts::DecryptInt(
        dm->TbKsxxk.fieldText("status"),
        "the entry status (status) of examinee " + text::GbkToUtf8(dm->TicketNo));

    // Has to come before the exam-mode dialog, which checks the typed password against the
    // configured ones read here.
    LoadExamConfig();

    const std::string question =
        G("你的姓名：") + dm->ExamineeName + "\r\r" + G("准考证号：") + dm->TicketNo + "\r";
    if (ui::ShowMessage(question, confirmCaption, ui::MessageButtons::YesNo) !=
        ui::MessageAnswer::Yes) {
        BtSubmit->setEnabled(false);
        return;
    }
    // A stored status of 0 or below counts as a first entry and becomes 1 without a dialog; a
    // stored 1 goes on to the dialog instead.
    if (dm->ExamStatus <= 0) {
        dm->ExamStatus = 1;
        BtSubmit->setEnabled(true);
        return;
    }
    TExamTypeForm ExamTypeForm(this);
    ActOnExamMode(ExamTypeForm.ShowModal());
}

// Retry resets the remaining time to 5400 seconds, while continue keeps the value read from the
// row, so 1200 stays 1200. A result other than the three changes nothing.
void TLoginForm::ActOnExamMode(int result) {
    switch (result) {
        case TExamTypeForm::kRetry:
            dm->ExamStatus = -1;
            dm->RemainSeconds = kFreshExamSeconds;
            BtSubmit->setEnabled(true);
            break;
        case TExamTypeForm::kContinue:
            dm->ExamStatus = -2;
            BtSubmit->setEnabled(true);
            break;
        case TExamTypeForm::kExit:
            dm->ExamStatus = -3;
            BtSubmit->setEnabled(false);
            break;
        default:
            break;
    }
}

void TLoginForm::BtSubmitClick() { EnterExam(); }

void TLoginForm::BtCancelClick() { done(kCancelled); }

// The values are decrypted one by one straight into dm, so when one fails, those before it are
// already replaced and those after it keep their old contents.
void TLoginForm::LoadExamConfig() {
    db::Query query(dm->sysconn, statements::SelectConfig());
    query.open();
    if (query.isEmpty()) return;
    query.first();
    const std::string key = dm->FieldKey();
    query.fieldText(G("名称"));
    dm->ExamType = DecryptText(query.fieldText(G("类型")), key);
    dm->ScoreDisplay = DecryptText(query.fieldText(G("显示成绩")), key);
    dm->RetryPassword = DecryptText(query.fieldText(G("重考密码")), key);
    dm->ContinuePassword = DecryptText(query.fieldText(G("续考密码")), key);
}

// Catches every exception because Qt does not support one leaving a slot, and this runs from the
// button's click. Both ways out close the window; kEntered is reached only when
// EnterExamEnvironment returns normally.
void TLoginForm::EnterExam() {
    try {
        // Continue reopens the examinee database; a first entry or a retry
        // builds the environment afresh; either way the status is stored.
        EnterExamEnvironment();
    } catch (...) {
        // Whatever was written already stays; the program ends after this.
        ui::ShowMessage(G("生成考试环境出现问题，请重新进入系统"), G("提示:"));
        done(kCancelled);
        return;
    }
    done(kEntered);
}
