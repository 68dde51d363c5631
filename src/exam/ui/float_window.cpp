#include "exam/ui/float_window.h"

#include <QCloseEvent>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <exception>

#include "core/dm.h"
#include "core/statements.h"
#include "exam/office_tasks.h"
#include "exam/ui/disp_answer.h"
#include "exam/ui/float_tab_control.h"
#include "exam/ui/main_form.h"
#include "exam/ui/select_fonts.h"
#include "grading/rule_list.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "platform/ui/exam_application.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures_float.h"
#include "platform/ui/pictures_objective.h"

TFloatWindow* FloatWindow = nullptr;

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Tab captions, trailing blanks included, and the open button's caption for
// each tab.
const std::array<QString, kOperationTabCount> kTabCaptions = {
    QStringLiteral("1、Windows  "), QStringLiteral("2、Word     "), QStringLiteral("3、Excel    "),
    QStringLiteral("4、PowerPoint")};
const std::array<QString, kOperationTabCount> kOpenCaptions = {
    QStringLiteral("打开资源管理器"), QStringLiteral("打开Word文档"),
    QStringLiteral("打开Excel文档"), QStringLiteral("打开PowerPoint文档")};

Tdm& DataModule() {
    if (!dm) throw ExamError("the data module is not there");
    return *dm;
}

// The exam's texts break lines with CR LF; the memo breaks at line feeds.
QString ForMemo(const std::string& gbk) {
    QString s = text::GbkToQString(gbk);
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

void SetTextColour(QWidget* w, const QColor& colour) {
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, colour);
    p.setColor(QPalette::Text, colour);
    w->setPalette(p);
}

QLabel* TimeText(QWidget* parent, const QRect& geometry) {
    auto* label = new QLabel(parent);
    label->setGeometry(geometry);
    label->setAlignment(Qt::AlignCenter);
    label->setFont(ui::ExamFont(19));
    SetTextColour(label, Qt::red);
    return label;
}

QPushButton* Button(QWidget* parent, const QString& caption, const QRect& geometry,
                    const QPixmap& glyph = {}) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    if (!glyph.isNull()) button->setIcon(QIcon(glyph));
    // Enter in the memo must not press a button.
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TFloatWindow::TFloatWindow(QWidget* parent) : QDialog(parent) {
    // No owner but the desktop, a caption without any border icons, above
    // every other window.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
    setWindowTitle(QStringLiteral("操作题试题："));
    setFont(ui::ExamFont(11));
    buildControls();
    setFixedSize(ClientSizeOf(kNormalWindowSize));
    move(184, 478);

    // Decided once: the grade button belongs to the practice exam with its
    // score shown on the workstation.
    btnGrade->setVisible(dm && dm->ExamType == G("模拟考试") && dm->ScoreDisplay == G("客户端"));
}

void TFloatWindow::buildControls() {
    const QSize client = ClientSizeOf(kNormalWindowSize);
    constexpr int kPanelWidth = 128;

    Tc1 = new FloatTabControl(this);
    Tc1->setGeometry(0, 0, client.width() - kPanelWidth, client.height());
    Tc1->setFont(ui::ExamFont(16));
    for (const QString& caption : kTabCaptions) Tc1->addTab(caption);
    Tc1->setCurrentIndex(0);

    stlrMemo = new QPlainTextEdit(Tc1);
    stlrMemo->setReadOnly(true);
    stlrMemo->setFrameShape(QFrame::NoFrame);
    stlrMemo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    stlrMemo->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    stlrMemo->setFont(objective::SongFont(16));
    SetTextColour(stlrMemo, Qt::blue);
    Tc1->setPage(stlrMemo);

    btnGrade = Button(Tc1, QStringLiteral("评分"), QRect(472, 0, 75, 25));
    btnGrade->setFont(ui::ExamFont(13));
    btnGrade->raise();

    Panel1 = new QFrame(this);
    Panel1->setFrameShape(QFrame::NoFrame);
    Panel1->setGeometry(client.width() - kPanelWidth, 0, kPanelWidth, client.height());

    BitBtn1 = Button(Panel1, QStringLiteral("缩小"), QRect(6, 1, 121, 28), ui::ShrinkGlyph());
    stTime = TimeText(Panel1, QRect(5, 34, 121, 28));
    stTime->setFrameStyle(QFrame::Panel | QFrame::Raised);
    OpenBitBtn =
        Button(Panel1, QStringLiteral("   启  动"), QRect(5, 68, 122, 28), ui::OpenTaskGlyph());
    ExitBitBtn =
        Button(Panel1, QStringLiteral("返回主界面"), QRect(5, 113, 122, 28), ui::DoorArrowGlyph());

    Panel2 = new QFrame(this);
    Panel2->setFrameShape(QFrame::NoFrame);
    Panel2->setGeometry(0, 0, 177, 28);
    Panel2->setAutoFillBackground(true);
    stTime1 = TimeText(Panel2, QRect(2, 1, 109, 28));
    btnExpand = Button(Panel2, QStringLiteral("放大"), QRect(115, 3, 59, 23));
    Panel2->hide();

    connect(Tc1, &FloatTabControl::currentChanged, this, [this] { Tc1Change(); });
    connect(OpenBitBtn, &QPushButton::clicked, this, &TFloatWindow::OpenBitBtnClick);
    connect(BitBtn1, &QPushButton::clicked, this, &TFloatWindow::BitBtn1Click);
    connect(btnExpand, &QPushButton::clicked, this, &TFloatWindow::btnExpandClick);
    connect(btnGrade, &QPushButton::clicked, this, &TFloatWindow::btnGradeClick);
    connect(ExitBitBtn, &QPushButton::clicked, this, &TFloatWindow::ExitBitBtnClick);
}

bool TFloatWindow::Shrunk() const { return !Panel2->isHidden(); }

void TFloatWindow::Tc1Change() {
    Tdm& data = DataModule();
    const int tab = Tc1->currentIndex();
    const OperationTask& task = TaskOfTab(tab);
    db::Query& questions = data.FilterQuery;
    questions.close();
    questions.setParam(statements::kPattern, db::Value::text(task.pattern));
    questions.open();
    // Opening stands on the first row already; said outright, since the memo
    // and the grade button both read the current row.
    questions.first();
    OpenBitBtn->setText(kOpenCaptions[static_cast<std::size_t>(tab)]);
    // Other windows write the question table: read it afresh.
    if (data.TbKsStk.active()) data.TbKsStk.open();
    showQuestionText();
}

void TFloatWindow::showQuestionText() {
    const db::Query& questions = DataModule().FilterQuery;
    stlrMemo->setPlainText(questions.isEmpty() ? QString() : ForMemo(questions.fieldText("st_lr")));
}

void TFloatWindow::OpenBitBtnClick() {
    OpenTaskOfTab(Tc1->currentIndex(), DataModule().WorkDirPath());
}

void TFloatWindow::keepNormalPosition() {
    // pos() is the frame's top left, the normal position's left and top.
    const QPoint at = pos();
    NormalLeft = std::max(0, at.x());
    NormalTop = std::max(0, at.y());
}

void TFloatWindow::placeAt(QSize windowSize) {
    setFixedSize(ClientSizeOf(windowSize));
    move(NormalLeft, NormalTop);
    // Its flags already keep it on top: setting them again would hide the
    // window and end its modal showing.
    show();
    raise();
}

void TFloatWindow::BitBtn1Click() {
    keepNormalPosition();
    Panel2->show();
    Panel2->raise();
    placeAt(kShrunkWindowSize);
}

void TFloatWindow::btnExpandClick() {
    keepNormalPosition();
    Panel2->hide();
    placeAt(kNormalWindowSize);
}

void TFloatWindow::btnGradeClick() {
    Tdm& data = DataModule();
    const int tab = Tc1->currentIndex();
    const db::Query& questions = data.FilterQuery;
    // A section without a question grades an empty list.
    RuleList rules =
        SplitRuleList(questions.isEmpty() ? std::string() : questions.fieldText("st_da1"));
    GradeTaskOfTab(tab, rules, data.WorkDirPath());
    TfrmDispAnswer::ShowGradeDetail(rules, TaskOfTab(tab).separator);
}

void TFloatWindow::ExitBitBtnClick() { close(); }

void TFloatWindow::FormClose() {
    CloseOfficeApplications();
    if (MainForm) MainForm->show();
    if (isVisible())
        done(QDialog::Accepted);
    else
        setResult(QDialog::Accepted);
}

void TFloatWindow::reject() {}

bool TFloatWindow::event(QEvent* event) {
    const bool handled = QDialog::event(event);
    // Coming back from the file manager or the office shows the current
    // tab's question afresh. Showing the window counts too: a desktop without
    // a window manager never activates it, and its first task would stay
    // unseen.
    const bool entered = event->type() == QEvent::WindowActivate ||
                         (event->type() == QEvent::Show && !event->spontaneous());
    if (entered) {
        QString failure;
        try {
            Tc1Change();
        } catch (const std::exception& e) {
            failure = QString::fromUtf8(e.what());
        }
        if (failure.isEmpty()) {
            lastActivationError_.clear();
        } else if (failure != lastActivationError_) {
            lastActivationError_ = failure;
            ui::ExamApplication::ShowHandlerError(failure);
        }
    }
    return handled;
}

void TFloatWindow::closeEvent(QCloseEvent* event) {
    // Shown here rather than left to the application object: the close event
    // also comes from the exam clock's time-out, outside any user handler.
    QString failure;
    try {
        FormClose();
    } catch (const std::exception& e) {
        failure = QString::fromUtf8(e.what());
    }
    if (failure.isEmpty()) {
        event->accept();
        return;
    }
    event->ignore();
    ui::ExamApplication::ShowHandlerError(failure);
}
