#include "exam/ui/main_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QShowEvent>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <utility>

#include "core/dm.h"
#include "core/statements.h"
#include "exam/ui/clock_driver.h"
#include "exam/ui/finish_exam.h"
#include "exam/ui/float_window.h"
#include "exam/ui/select_form.h"
#include "exam/ui/type_form.h"
#include "platform/text/gbk.h"
#include "platform/ui/fonts.h"
#include "platform/ui/message_box.h"
#include "platform/ui/picture_button.h"
#include "platform/ui/pictures_main.h"

TMainForm* MainForm = nullptr;

namespace {

// The buttons' largest size and the gap between them; on a small screen they
// shrink to fit the row.
const QSize kButtonSize(180, 170);
constexpr int kButtonGap = 48;
constexpr int kButtonMargin = 24;
constexpr int kStatusHeight = 41;
constexpr int kStatusFontPx = 19;

// Seconds of typing time at or below which the typing test can't be entered.
constexpr int kTypingSecondsNeeded = 4;

// The exam's question table opened, whatever a section window did with it.
void OpenQuestionTable() {
    if (!dm->TbKsStk.active()) dm->TbKsStk.open();
}

// Shows the main window again when a section handler fails on its way, so the
// examinee is not left without a window; the error itself goes on.
class ShowAgainOnError {
public:
    explicit ShowAgainOnError(QWidget* w) : w_(w), exceptions_(std::uncaught_exceptions()) {}
    ~ShowAgainOnError() {
        if (std::uncaught_exceptions() > exceptions_) w_->show();
    }

private:
    QWidget* w_;
    int exceptions_;
};

ui::PictureButton* MakeButton(QWidget* parent, ui::MainButton which, const char* name) {
    auto* button = new ui::PictureButton(parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setPictures(ui::MainButtonPictures(which, kButtonSize));
    button->setAccessibleName(ui::MainButtonCaption(which));
    button->setToolTip(ui::MainButtonCaption(which).remove(QLatin1Char(' ')));
    button->resize(kButtonSize);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& text, const char* name) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(ui::ExamFont(kStatusFontPx));
    return label;
}

}  // namespace

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("MainForm"));
    setWindowTitle(QStringLiteral("Velmora省计算机考试：一级Windows"));
    // A plain top-level window: a title bar and nothing to close, shrink or
    // size it with, and no owner, so it has a taskbar entry of its own.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setWindowState(Qt::WindowMaximized);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Image1 = new QLabel(Panel2);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setScaledContents(true);
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    btnKGT = MakeButton(Panel2, ui::MainButton::Objective, "btnKGT");
    btnCZT = MakeButton(Panel2, ui::MainButton::Operation, "btnCZT");
    btnDZT = MakeButton(Panel2, ui::MainButton::Typing, "btnDZT");
    btnJJ = MakeButton(Panel2, ui::MainButton::HandIn, "btnJJ");
    column->addWidget(Panel2, 1);
    Panel2->installEventFilter(this);

    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Sunken);
    Panel1->setFixedHeight(kStatusHeight);
    auto* status = new QHBoxLayout(Panel1);
    status->setContentsMargins(16, 0, 16, 0);
    status->setSpacing(0);
    Label2 = MakeLabel(Panel1, QStringLiteral("姓名："), "Label2");
    stUserName = MakeLabel(Panel1, QString(), "stUserName");
    Label3 = MakeLabel(Panel1, QStringLiteral("准考号：     "), "Label3");
    stUserID = MakeLabel(Panel1, QString(), "stUserID");
    Label1 = MakeLabel(Panel1, QStringLiteral("剩余时间：         "), "Label1");
    stTime = MakeLabel(Panel1, QString(), "stTime");
    QPalette red = stTime->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    stTime->setPalette(red);
    status->addWidget(Label2);
    status->addWidget(stUserName);
    status->addSpacing(60);
    status->addWidget(Label3);
    status->addWidget(stUserID);
    status->addSpacing(60);
    status->addWidget(Label1);
    status->addWidget(stTime);
    status->addStretch(1);
    column->addWidget(Panel1);

    connect(btnKGT, &QAbstractButton::clicked, this, &TMainForm::btnKGTClick);
    connect(btnCZT, &QAbstractButton::clicked, this, &TMainForm::btnCZTClick);
    connect(btnDZT, &QAbstractButton::clicked, this, &TMainForm::btnDZTClick);
    connect(btnJJ, &QAbstractButton::clicked, this, &TMainForm::btnJJClick);

    clock_ = std::make_unique<ExamClockDriver>(*dm, *this);
}

TMainForm::~TMainForm() = default;

TMainForm::ProgramEnd& TMainForm::ProgramEndHandler() {
    // Every event loop ends, the modal one of a section window that the
    // clock's time-out runs in as well as the application's own; a plain
    // quit would be refused by any window still shown that refuses to close.
    static ProgramEnd end = [] { QCoreApplication::exit(0); };
    return end;
}

TMainForm::ProgramEnd TMainForm::SetProgramEnd(ProgramEnd end) {
    if (!end) end = [] { QCoreApplication::exit(0); };
    return std::exchange(ProgramEndHandler(), std::move(end));
}

void TMainForm::FormShow() {
    stUserName->setText(text::GbkToQString(dm->ExamineeName));
    stUserID->setText(text::GbkToQString(dm->TicketNo));
    // Bare minutes until the clock's next tick writes minutes and seconds.
    stTime->setText(QString::number(dm->RemainSeconds / 60));
    if (!dm->Timer1.isActive()) dm->Timer1.start();
    dm->TbKsStk.open();
}

void TMainForm::btnKGTClick() {
    ShowAgainOnError guard(this);
    hide();
    OpenQuestionTable();
    SelectForm->exec();
}

void TMainForm::btnCZTClick() {
    ShowAgainOnError guard(this);
    hide();
    OpenQuestionTable();
    FloatWindow->exec();
}

void TMainForm::btnDZTClick() {
    ShowAgainOnError guard(this);
    hide();
    db::Query& typing = dm->FilterQuery;
    typing.close();
    typing.setParam(statements::kPattern, db::Value::text("C%"));
    typing.open();
    typing.first();

    TTypeForm form;
    TypeForm = &form;
    struct Release {
        ~Release() { TypeForm = nullptr; }
    } release;

    // st_da of the typing question holds the typing seconds left; empty
    // before the first visit.
    const db::Value left = typing.field("st_da");
    if (left.asText().empty() || left.asInteger() > kTypingSecondsNeeded) {
        form.exec();
        return;
    }
    show();
    ui::ShowMessage(QStringLiteral("打字时间已用完，你不能进入！"), QStringLiteral("提示："));
}

void TMainForm::btnJJClick() {
    if (ui::ShowMessage(QStringLiteral("你真的要交卷吗？"), QStringLiteral("提示："),
                        ui::MessageButtons::YesNo) != ui::MessageAnswer::Yes)
        return;
    ModalResult = kHandIn;
    close();
}

bool TMainForm::FormCloseQuery() {
    if (ModalResult != kHandIn) return false;
    return CloseCount++ == 0;
}

void TMainForm::FormClose() {
    hide();
    OpenQuestionTable();
    FinishExam();
    // This is the application's main window: the program ends with it.
    ProgramEndHandler()();
}

void TMainForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // The window system's own showings (a restore) are no new visit.
    if (!event->spontaneous()) FormShow();
}

void TMainForm::closeEvent(QCloseEvent* event) {
    if (!FormCloseQuery()) {
        event->ignore();
        return;
    }
    FormClose();
    event->accept();
}

bool TMainForm::eventFilter(QObject* watched, QEvent* event) {
    // The picture and the buttons follow the panel's size, which the layout
    // sets after the window's own resize.
    if (watched == Panel2 && event->type() == QEvent::Resize) placeButtons();
    return QWidget::eventFilter(watched, event);
}

void TMainForm::placeButtons() {
    const QSize area = Panel2->size();
    if (area.isEmpty()) return;
    Image1->setGeometry(Panel2->rect());
    if (Image1->pixmap().size() != area) Image1->setPixmap(ui::MainBackground(area));
    // The four buttons in a row across the middle of the panel, a little
    // below the title of the background.
    const std::pair<ui::PictureButton*, ui::MainButton> buttons[] = {
        {btnKGT, ui::MainButton::Objective},
        {btnCZT, ui::MainButton::Operation},
        {btnDZT, ui::MainButton::Typing},
        {btnJJ, ui::MainButton::HandIn}};
    const double fit =
        double(area.width() - 2 * kButtonMargin) / (4 * kButtonSize.width() + 3 * kButtonGap);
    const double scale = std::clamp(fit, 0.4, 1.0);
    const QSize size(int(kButtonSize.width() * scale), int(kButtonSize.height() * scale));
    const int gap = int(kButtonGap * scale);
    int x = (area.width() - (4 * size.width() + 3 * gap)) / 2;
    const int y = std::max(0, (area.height() - size.height()) * 11 / 20);
    for (const auto& [button, which] : buttons) {
        if (button->pictures().up.size() != size)
            button->setPictures(ui::MainButtonPictures(which, size));
        button->setGeometry(QRect(QPoint(x, y), size));
        button->raise();
        x += size.width() + gap;
    }
}
