/*
 * Shows either the standard answer of a question with its comment, or the graded lines of a
 * section, in one modal window. The static Show functions each build a window, let a Fill function
 * choose and load the memo or the grid, and then run it. The grid's texts stay plain words in its
 * items; while painting, CellPainter hands every cell to grdAnswerDrawCell, which replaces the
 * result word by a picture. Cells, RowCount and the drawing code count the header as row 0, while
 * the grid's own items start below it.
 */
#include "exam/ui/disp_answer.h"

#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "core/dm.h"
#include "core/statements.h"
#include "exam/answer_detail.h"
#include "exam/answer_text.h"
#include "exam/ui/main_form.h"
#include "exam/ui/select_fonts.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "platform/ui/fonts.h"
#include "platform/ui/pictures_objective.h"
#include "platform/ui/window_placement.h"

namespace {

constexpr int kRowHeight = 24;

// Lets the window finish each cell after the grid has drawn it.
class CellPainter : public QStyledItemDelegate {
public:
    CellPainter(TfrmDispAnswer* form, QObject* parent) : QStyledItemDelegate(parent), form_(form) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        // Saved and restored so that painter settings changed for one cell cannot reach the cells
        // drawn after it.
        painter->save();
        // The grid's rows are 0-based below its header row; the window counts
        // the header as row 0, as its callers do.
        form_->grdAnswerDrawCell(*painter, index.column(), index.row() + 1, option.rect,
                                 index.data().toString(),
                                 option.state.testFlag(QStyle::State_Selected));
        painter->restore();
    }

private:
    // Not owned. The delegate belongs to the grid and the grid to this window, so the pointer
    // stays valid while cells are painted.
    TfrmDispAnswer* form_;
};

// The exam's texts break lines with CR LF or a bare CR.
QString ForMemo(const std::string& gbk) {
    QString s = text::GbkToQString(gbk);
    // The pair has to go first: replacing the bare CR first would turn one CR LF into two line
    // feeds.
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    s.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return s;
}

QLabel* FixedLabel(QWidget* parent, const QRect& geometry, const QString& caption) {
    auto* label = new QLabel(caption, parent);
    label->setGeometry(geometry);
    label->setFont(ui::ExamFont(16));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

QLabel* Picture(QWidget* parent, const QRect& geometry, const QPixmap& pixmap) {
    auto* image = new QLabel(parent);
    image->setGeometry(geometry);
    image->setPixmap(pixmap);
    image->setAttribute(Qt::WA_TranslucentBackground);
    // Hidden explicitly, or the label would appear together with its parent. grdAnswerDrawCell
    // still takes the pixmap from the hidden label.
    image->hide();
    return image;
}

}  // namespace

// Builds both views at once, the grid and the memo, between two panels of fixed height. A hidden
// widget takes no room in the layout, so whichever view a Fill function shows gets all the space
// between the panels.
TfrmDispAnswer::TfrmDispAnswer(QWidget* parent) : QDialog(parent) {
    CreateParams();
    setWindowTitle(QStringLiteral("试题答案："));
    resize(490, 375);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    Panel1 = new QWidget(this);
    Panel1->setFixedHeight(57);
    lblCaption = FixedLabel(Panel1, QRect(16, 16, 121, 20), QStringLiteral("标准答案："));
    lblAnswer = FixedLabel(Panel1, QRect(128, 16, 201, 20), QString());
    imgOk = Picture(Panel1, QRect(400, 8, 16, 16), ui::GreenTickPicture());
    imgError = Picture(Panel1, QRect(432, 8, 16, 16), ui::RedCrossPicture());
    layout->addWidget(Panel1);

    const QColor buttonFace = palette().color(QPalette::Button);

    grdAnswer = new QTableWidget(this);
    grdAnswer->setFont(objective::SongFont(13));
    QPalette gridPalette = grdAnswer->palette();
    gridPalette.setColor(QPalette::Base, buttonFace);
    grdAnswer->setPalette(gridPalette);
    grdAnswer->setFrameShape(QFrame::Box);
    grdAnswer->setShowGrid(true);
    grdAnswer->setSelectionMode(QAbstractItemView::ContiguousSelection);
    grdAnswer->setSelectionBehavior(QAbstractItemView::SelectItems);
    grdAnswer->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Rows have a fixed height, so wrapped lines would not fit; the full description is available
    // as a tooltip instead.
    grdAnswer->setWordWrap(false);
    grdAnswer->verticalHeader()->hide();  // no fixed column
    grdAnswer->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grdAnswer->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The fixed row is the header: it stays in view when the lines scroll, and
    // its dividers size the columns.
    QHeaderView* header = grdAnswer->horizontalHeader();
    header->setFixedHeight(kRowHeight);
    header->setDefaultAlignment(Qt::AlignCenter);
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setHighlightSections(false);
    header->setStretchLastSection(false);
    // The grid does not take ownership of a delegate set here; passing it as the parent is what
    // gets the painter deleted.
    grdAnswer->setItemDelegate(new CellPainter(this, grdAnswer));
    grdAnswer->setColumnCount(4);
    // The widths add up to 437 of the window's 490 pixels, which leaves room for the frame and a
    // vertical scroll bar.
    const int widths[] = {35, 264, 84, 54};
    for (int c = 0; c < 4; ++c) grdAnswer->setColumnWidth(c, widths[c]);
    layout->addWidget(grdAnswer, 1);

    memoComment = new QPlainTextEdit(this);
    memoComment->setReadOnly(true);
    memoComment->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memoComment->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memoComment->setFont(objective::SongFont(16));
    QPalette memoPalette = memoComment->palette();
    memoPalette.setColor(QPalette::Base, buttonFace);
    memoComment->setPalette(memoPalette);
    memoComment->setFrameShape(QFrame::Panel);
    memoComment->setFrameShadow(QFrame::Sunken);
    layout->addWidget(memoComment, 1);

    Panel2 = new QWidget(this);
    Panel2->setFixedHeight(41);
    btnClose = new QPushButton(QStringLiteral("关闭"), Panel2);
    btnClose->setGeometry(376, 8, 75, 25);
    btnClose->setFont(ui::ExamFont(12));
    connect(btnClose, &QPushButton::clicked, this, &TfrmDispAnswer::btnExitClick);
    layout->addWidget(Panel2);

    memoComment->hide();
    grdAnswer->hide();
}

void TfrmDispAnswer::CreateParams() {
    // The customize hint drops the default title bar buttons, and only the title is asked for
    // again, so closing is left to the window's own button and the dialog's keys.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowStaysOnTopHint);
}

void TfrmDispAnswer::ShowStandardAnswer(const std::string& questionNo,
                                        const std::string& stdAnswer) {
    // The window lives for this call only. If filling throws, it is destroyed without having been
    // shown and the error reaches the caller.
    auto window = std::make_unique<TfrmDispAnswer>();
    window->FillStandardAnswer(questionNo, stdAnswer);
    window->RunModal();
}

void TfrmDispAnswer::ShowGradeDetail(const std::vector<std::string>& lines, char separator) {
    auto window = std::make_unique<TfrmDispAnswer>();
    window->FillGradeDetail(lines, separator);
    window->RunModal();
}

void TfrmDispAnswer::FillStandardAnswer(const std::string& questionNo,
                                        const std::string& stdAnswer) {
    grdAnswer->hide();
    memoComment->show();
    lblAnswer->setText(text::GbkToQString(AnswerLetters(stdAnswer)));

    // dm is tested first because the second test reads through it.
    if (!dm || !dm->ksconn) throw DatabaseError("the examinee database is not open");
    db::Query comment(dm->ksconn, statements::SelectQuestionComment());
    comment.setParam(statements::kQuestionNo, db::Value::text(questionNo));
    comment.open();
    // A question without a comment row is no error: the memo is left empty.
    memoComment->setPlainText(comment.isEmpty() ? QString() : ForMemo(comment.fieldText("st_da1")));
}

void TfrmDispAnswer::FillGradeDetail(const std::vector<std::string>& lines, char separator) {
    memoComment->hide();
    grdAnswer->show();
    // Parsed first: a line that does not parse leaves the window untouched.
    const GradeDetail detail = BuildGradeDetail(lines, separator);

    grdAnswer->clearContents();
    grdAnswer->setColumnCount(4);
    grdAnswer->setRowCount(static_cast<int>(detail.rows.size()));
    QStringList header;
    for (const std::string& h : detail.header) header << text::GbkToQString(h);
    grdAnswer->setHorizontalHeaderLabels(header);
    for (int r = 0; r < static_cast<int>(detail.rows.size()); ++r) {
        const GradeDetailRow& row = detail.rows[r];
        // The order has to match the header's columns, and the result has to stay in column 2,
        // where grdAnswerDrawCell looks for it.
        const std::string* cells[] = {&row.number, &row.description, &row.result, &row.points};
        for (int c = 0; c < 4; ++c) {
            auto* item = new QTableWidgetItem(text::GbkToQString(*cells[c]));
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            if (c == 1) item->setToolTip(item->text());  // long descriptions
            grdAnswer->setItem(r, c, item);
        }
    }
    lblCaption->setText(QStringLiteral("本题得分："));
    lblAnswer->setText(text::GbkToQString(detail.sumText));
}

QString TfrmDispAnswer::Cells(int col, int row) const {
    // The last valid row equals rowCount(), because row 0 is the header: with 3 graded lines, rows
    // 0 to 3 are accepted and row 3 reads item row 2. Outside the range, and for a cell without an
    // item, the result is an empty string.
    if (col < 0 || col >= grdAnswer->columnCount() || row < 0 || row > grdAnswer->rowCount())
        return QString();
    if (row == 0) {
        const QTableWidgetItem* h = grdAnswer->horizontalHeaderItem(col);
        return h ? h->text() : QString();
    }
    const QTableWidgetItem* item = grdAnswer->item(row - 1, col);
    return item ? item->text() : QString();
}

// Counts the header too, so the result is 1 when there are no graded lines.
int TfrmDispAnswer::RowCount() const { return grdAnswer->rowCount() + 1; }

// Closing ends the exec() in RunModal, and the Show function then destroys the window.
void TfrmDispAnswer::btnExitClick() { close(); }

void TfrmDispAnswer::grdAnswerDrawCell(QPainter& painter, int col, int row, const QRect& rect,
                                       const QString& text, bool selected) {
    // Other columns keep what the delegate has already drawn.
    if (col != 2 || row < 1) return;
    // The word is covered; only its picture shows.
    const QPalette& pal = grdAnswer->palette();
    // The fill uses the cell's current background, so the word disappears in a selected cell as
    // well as in a normal one.
    painter.fillRect(rect.adjusted(0, 0, -1, -1),
                     selected ? pal.color(QPalette::Highlight) : pal.color(QPalette::Base));
    // Centres a picture 16 pixels wide and sets it slightly above the middle: a cell at left 299,
    // top 0, 84 wide and 24 high gives x = 299 + 42 - 8 = 333 and y = 12 - 9 = 3.
    const QPoint at(rect.left() + rect.width() / 2 - 8, rect.top() + rect.height() / 2 - 9);
    // The comparison is with the whole cell text. A text that is neither of the two words gets no
    // picture, and its cell stays blank.
    if (text == text::GbkToQString(FailedText()))
        painter.drawPixmap(at, imgError->pixmap());
    else if (text == text::GbkToQString(PassedText()))
        painter.drawPixmap(at, imgOk->pixmap());
}

void TfrmDispAnswer::RunModal() {
    if (MainForm) {
        QRect area = MainForm->frameGeometry();
        // Only the size matters here, as moveCenter sets the position. Over a main window of 1024
        // by 768 at the origin, a window of 490 by 375 lands at 267, 196.
        QRect frame(QPoint(0, 0), size());
        frame.moveCenter(area.center());
        move(frame.topLeft());
    } else {
        ui::CentreOnDesktop(this);
    }
    // Blocks until the window is closed, which is why the callers can own it in a local pointer.
    exec();
}
