/*
 * Builds the fixed layout in the constructor, fills it when the window is first shown, and reads
 * the bank again when a detail button is clicked. FormShow fetches one row, deciphers each
 * section's record and passes the lines to the Show... helper that suits the section's unit:
 * marks, whole points or tenths. The total is computed from the same row and not from the labels.
 * Clicks on the operation buttons go through ShowSectionDetail to the viewer given at
 * construction, and the two exit buttons end the dialog with their own result codes.
 */
#include "scoring/ui/score_form.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QToolButton>

#include "core/dm.h"
#include "core/statements.h"
#include "grading/grade_info.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures_marks.h"
#include "platform/ui/window_placement.h"
#include "scoring/score_info.h"
#include "scoring/score_items.h"
#include "scoring/score_readers.h"
#include "scoring/score_record.h"
#include "scoring/totals.h"
#include "scoring/ui/score_format.h"

namespace {

// Marks: ten to a row, 65 apart, rows 32 apart, below the box's caption.
constexpr int kMarksPerRow = 10;
// A number and its mark take 2 * 25 of the 65 pixels, leaving a gap of 15. The tenth pair ends at
// 20 + 9 * 65 + 50 = 655, inside both boxes. By height, gbSingle (162) has room for four rows and
// gbMulti (73) for one, so changes here must be checked against those sizes.
constexpr int kMarkColumn = 65;
constexpr int kMarkRow = 32;
constexpr int kMarkLeft = 20;
constexpr int kMarkTop = 28;
constexpr int kMarkSide = 25;

// The parent owns the label and deletes it, so the form's pointers need no cleanup. The object
// name lets the widget be found with findChild.
QLabel* MakeLabel(QWidget* parent, const char* name, const QRect& geometry, const QString& caption,
                  Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto* label = new QLabel(caption, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setGeometry(geometry);
    label->setAlignment(alignment);
    return label;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QRect& geometry,
                        const QString& caption) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(geometry);
    // Push buttons in a QDialog are auto-default unless told otherwise, and Enter could then press
    // one of them, even the one that ends the exam.
    button->setAutoDefault(false);
    return button;
}

// A panel with a raised edge, as the window's three bands are drawn.
QWidget* MakePanel(QWidget* parent, const char* name, const QRect& geometry) {
    auto* panel = new QFrame(parent);
    panel->setObjectName(QString::fromLatin1(name));
    panel->setGeometry(geometry);
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(1);
    return panel;
}

// Each call opens a query of its own and hands it to the caller, so no statement shared through
// the data module is disturbed. Whether a row was found is not checked here.
db::Query ExamineeRow() {
    if (!dm || !dm->sysconn)
        throw ExamError("the score window needs the data module with the system question bank");
    db::Query row(dm->sysconn, statements::SelectExamineeRow());
    row.setParam(statements::kTicket, db::Value::text(dm->TicketNo));
    row.open();
    return row;
}

QString Points(const std::string& number) {
    return QString::fromStdString(number) + QStringLiteral("分");
}

}  // namespace

// CustomizeWindowHint with only the title hint gives a title bar without a close box, which goes
// together with the empty reject().
TScoreForm::TScoreForm(GradeDetailViewer showDetail, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      showDetail_(std::move(showDetail)) {
    setObjectName(QStringLiteral("ScoreForm"));
    setWindowTitle(QStringLiteral("成绩"));
    setFont(ui::ExamFont(13));
    // Children are placed by absolute coordinates without a layout, so the window must not be
    // resized.
    setFixedSize(700, 502);

    // The total across the top.
    Panel2 = MakePanel(this, "Panel2", QRect(0, 0, 700, 41));
    Label18 = MakeLabel(Panel2, "Label18", QRect(16, 8, 671, 24), QStringLiteral("模拟考试成绩："));
    Label18->setFont(ui::ExamFont(19));
    // Overlaps Label18, which spans nearly the whole band. It is created later and therefore lies
    // on top; in the opposite order the caption label would cover it.
    lblTotal = MakeLabel(Panel2, "lblTotal", QRect(200, 8, 200, 24), QString());
    lblTotal->setFont(ui::ExamFont(16));

    // The middle band is what the two 41-pixel bands leave: 502 - 41 - 41 = 420. Its children
    // count from its own top, so y = 352 here is y = 393 in the window.
    pnlMain = MakePanel(this, "pnlMain", QRect(0, 41, 700, 502 - 41 - 41));
    pnlMain->setFont(ui::ExamFont(13));

    gbSingle = new QGroupBox(pnlMain);
    gbSingle->setObjectName(QStringLiteral("gbSingle"));
    gbSingle->setGeometry(8, 7, 683, 162);
    gbMulti = new QGroupBox(pnlMain);
    gbMulti->setObjectName(QStringLiteral("gbMulti"));
    gbMulti->setGeometry(8, 176, 681, 73);

    const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
    lblTypeName = MakeLabel(pnlMain, "lblTypeName", QRect(16, 256, 185, 18),
                            QStringLiteral("打字题得分："), right);
    lblType = MakeLabel(pnlMain, "lblType", QRect(216, 256, 57, 18), QString());
    Label1 = MakeLabel(pnlMain, "Label1", QRect(16, 288, 185, 18),
                       QStringLiteral("Windows操作题得分："), right);
    lblWin = MakeLabel(pnlMain, "lblWin", QRect(216, 288, 57, 18), QString());
    btnWin = MakeButton(pnlMain, "btnWin", QRect(280, 288, 65, 22), QStringLiteral("详细得分"));
    Label2 = MakeLabel(pnlMain, "Label2", QRect(16, 320, 185, 18),
                       QStringLiteral("Word操作题得分："), right);
    lblWord = MakeLabel(pnlMain, "lblWord", QRect(216, 320, 57, 18), QString());
    btnWord = MakeButton(pnlMain, "btnWord", QRect(280, 315, 65, 23), QStringLiteral("详细得分"));
    Label3 = MakeLabel(pnlMain, "Label3", QRect(16, 352, 185, 18),
                       QStringLiteral("Excel操作题得分："), right);
    lblExcel = MakeLabel(pnlMain, "lblExcel", QRect(216, 352, 57, 18), QString());
    Label5 = MakeLabel(pnlMain, "Label5", QRect(16, 384, 185, 18),
                       QStringLiteral("PowerPoint操作题得分："), right);
    lblPpt = MakeLabel(pnlMain, "lblPpt", QRect(216, 384, 57, 18), QString());

    // The pictures of the marks, never shown themselves.
    Image1 = new QLabel(pnlMain);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(600, 256, 32, 16);
    Image1->setPixmap(ui::TickGlyph());
    Image1->hide();
    Image2 = new QLabel(pnlMain);
    Image2->setObjectName(QStringLiteral("Image2"));
    Image2->setGeometry(640, 256, 32, 16);
    Image2->setPixmap(ui::CrossGlyph());
    Image2->hide();

    // The Excel and PowerPoint buttons sit on the window itself, level with
    // their rows of the middle panel.
    btnExcel = MakeButton(this, "btnExcel", QRect(280, 387, 65, 23), QStringLiteral("详细得分"));
    btnPpt = MakeButton(this, "btnPpt", QRect(280, 419, 65, 23), QStringLiteral("详细得分"));

    Panel1 = MakePanel(this, "Panel1", QRect(0, 502 - 41, 700, 41));
    btnExit = MakeButton(Panel1, "btnExit", QRect(501, 8, 75, 25), QStringLiteral("考试结束"));
    btnReturn =
        MakeButton(Panel1, "btnReturn", QRect(597, 8, 75, 25), QStringLiteral("返回主界面"));
    // Its click is connected below all the same, so showing the button is enough to put it to use.
    btnReturn->hide();

    connect(btnWin, &QPushButton::clicked, this, &TScoreForm::btnWinClick);
    connect(btnWord, &QPushButton::clicked, this, &TScoreForm::btnWordClick);
    connect(btnExcel, &QPushButton::clicked, this, &TScoreForm::btnExcelClick);
    connect(btnPpt, &QPushButton::clicked, this, &TScoreForm::btnPptClick);
    connect(btnExit, &QPushButton::clicked, this, &TScoreForm::btnExitClick);
    connect(btnReturn, &QPushButton::clicked, this, &TScoreForm::btnReturnClick);
}

void TScoreForm::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Spontaneous events come from the window system, for instance when a minimized window is
    // restored. Filling again would add a second set of marks over the first.
    if (filled_ || event->spontaneous()) return;
    // Set before the filling, so a FormShow that raises is not run again at the next showing.
    filled_ = true;
    ui::CentreOnDesktop(this);
    FormShow();
}

// QDialog sends both Escape and a close request here, so an empty body stops both. The buttons
// call done() directly and are not affected.
void TScoreForm::reject() {}

// One row and one key serve all sections and the total, so the figures come from the same state of
// the bank. Sections are filled in order from 0 to 6, and an error ends the filling at that point.
void TScoreForm::FormShow() {
    const db::Query row = ExamineeRow();
    const std::string key = dm->FieldKey();

    ShowChoiceScores(0, gbSingle, SectionRecordLines(row, 0, key));
    ShowChoiceScores(1, gbMulti, SectionRecordLines(row, 1, key));
    ShowPointsScore(lblType, SectionRecordLines(row, 2, key), ',');
    ShowTenthsScore(lblWin, SectionRecordLines(row, 3, key), ',');
    ShowTenthsScore(lblWord, SectionRecordLines(row, 4, key), ',');
    // Section 5 is split at '~', the other sections at ','. These separators have to agree with
    // SectionSeparator, which TotalTenths uses on the same records for the total.
    ShowTenthsScore(lblExcel, SectionRecordLines(row, 5, key), '~');
    ShowTenthsScore(lblPpt, SectionRecordLines(row, 6, key), ',');

    // The total is the exact sum in tenths, the one the stored total is
    // truncated from; five significant digits hold any real exam's total.
    const std::int64_t total = TotalTenths(row, key);
    lblTotal->setText(QStringLiteral("总得分：") +
                      Points(FormatFixed(static_cast<double>(total) / 10.0, 5, 1)));
    // The label was created 200 pixels wide; this fits it to the text it now holds.
    lblTotal->adjustSize();
}

int TScoreForm::ShowChoiceScores(int section, QGroupBox* box,
                                 const std::vector<std::string>& lines) {
    if (section != 0 && section != 1)
        throw ExamError("marks are shown for the objective sections 0 and 1 only, not for " +
                        std::to_string(section));
    // The icons are made once from the hidden labels and shared by the marks, so the constructor
    // must have set both pixmaps before this runs.
    const QIcon tick = ui::GlyphIcon(Image1->pixmap());
    const QIcon cross = ui::GlyphIcon(Image2->pixmap());
    int count = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const TScoreInfo item = ParseScoreInfo(lines[i], ',');
        const bool right = item.Result == kPassed;
        if (right) ++count;

        // For i = 12 the column is 2 and the row 1: left = 2 * 65 + 20 = 150, top = 32 + 28 = 60.
        // The mark then starts at 175.
        const int left = static_cast<int>(i % kMarksPerRow) * kMarkColumn + kMarkLeft;
        const int top = static_cast<int>(i / kMarksPerRow) * kMarkRow + kMarkTop;
        auto* number = new QLabel(QString::number(i + 1) + QLatin1Char('.'), box);
        number->setObjectName(QStringLiteral("markNo%1").arg(i + 1));
        number->setGeometry(left, top, kMarkSide, kMarkSide);
        number->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        number->setFont(ui::ExamFont(16));  // 12 points on a 96-dpi screen
        // The box is already visible when FormShow runs, and Qt leaves a child added to a visible
        // parent hidden until it is shown explicitly.
        number->show();

        // A picture only: the mark does nothing when clicked.
        auto* mark = new QToolButton(box);
        mark->setObjectName(QStringLiteral("mark%1").arg(i + 1));
        mark->setGeometry(left + kMarkSide, top, kMarkSide, kMarkSide);
        mark->setAutoRaise(true);
        // Keeps the Tab key on the real buttons instead of stepping through every mark.
        mark->setFocusPolicy(Qt::NoFocus);
        mark->setIcon(right ? tick : cross);
        mark->setIconSize(QSize(16, 16));
        // Lets the outcome be read from the widget without comparing pictures.
        mark->setProperty("right", right);
        mark->show();
    }
    // A right answer in section 1 is worth two points, so 7 right answers show as 14. This matches
    // the 20 tenths that SectionTenths counts for each.
    if (section == 1) count *= 2;
    box->setTitle(
        (section == 0 ? QStringLiteral(" 单项选择题得分：") : QStringLiteral(" 多项选择题得分：")) +
        QString::number(count) + QStringLiteral("分 "));
    return count;
}

std::int32_t TScoreForm::ShowPointsScore(QLabel* label, const std::vector<std::string>& lines,
                                         char separator) {
    // Typing points are whole points, unlike the tenths of the operation sections: a sum of 7 is
    // shown as 7 here and enters the total as 70 tenths.
    const std::int32_t points = SumItemPoints(lines, separator);
    label->setText(Points(std::to_string(points)));
    return points;
}

float TScoreForm::ShowTenthsScore(QLabel* label, const std::vector<std::string>& lines,
                                  char separator) {
    // This float serves the label and the return value only; the total is summed separately in
    // integers, so rounding here cannot reach it. With one decimal, 19.299999 is shown as 19.3.
    const float points = SumItemTenths(lines, separator);
    label->setText(Points(FormatFixed(points, 4, 1)));
    return points;
}

void TScoreForm::ShowSectionDetail(int section) {
    if (section < 3 || section > 6)
        throw ExamError("the detail is kept for the operation sections 3 to 6 only, not for " +
                        std::to_string(section));
    // Declared outside the block below so that the lines outlive the query. The query is destroyed
    // when the block ends and is not held open while the modal detail window is on screen.
    std::vector<std::string> detail;
    {
        const db::Query row = ExamineeRow();
        detail = SectionDetailLines(section, SectionRecordLines(row, section, dm->FieldKey()));
    }
    if (!showDetail_) throw ExamError("the score window was given no detail window");
    // The viewer receives the separator along with the lines because it differs by section: '~'
    // for Excel, ',' for the others.
    showDetail_(detail, SectionSeparator(section));
}

void TScoreForm::btnWinClick() { ShowSectionDetail(3); }
void TScoreForm::btnWordClick() { ShowSectionDetail(4); }
void TScoreForm::btnExcelClick() { ShowSectionDetail(5); }
void TScoreForm::btnPptClick() { ShowSectionDetail(6); }

// Hides the dialog and makes exec() return kExamEnd. Being -1, it is neither Accepted nor
// Rejected, so QDialog emits finished() but not accepted() or rejected().
void TScoreForm::btnExitClick() { done(kExamEnd); }

void TScoreForm::btnReturnClick() {
    // Ends the dialog before the signal goes out, so this window is already hidden when a directly
    // connected receiver brings the main window back.
    done(kReturn);
    emit returnRequested();
}
