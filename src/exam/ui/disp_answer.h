#pragma once
// The answer and detail window: a small always-on-top window without owner
// that shows either the standard answer of one objective question with its
// comment, or the per-rule detail of one graded operation question with the
// points earned. Each use builds a new window, shows it modally and destroys it
// when it is closed.

#include <QDialog>
#include <QString>
#include <string>
#include <vector>

class QLabel;
class QPainter;
class QPlainTextEdit;
class QPushButton;
class QRect;
class QStyleOptionViewItem;
class QTableWidget;

class TfrmDispAnswer : public QDialog {
    Q_OBJECT

public:
    explicit TfrmDispAnswer(QWidget* parent = nullptr);

    // The standard answer (option digits as in st_da, GBK) shown as letters,
    // with the comment of the question (st_da1 of the examinee database's row
    // with that number, empty when there is none). A database error goes on
    // to the caller; the window is destroyed then.
    static void ShowStandardAnswer(const std::string& questionNo, const std::string& stdAnswer);
    // One grid row per rule line (GBK, text form of the rule lines, parsed
    // with `separator`: '~' for Excel, ',' otherwise) and the points earned in
    // all. A line that does not parse raises its ConversionError before
    // anything is shown.
    static void ShowGradeDetail(const std::vector<std::string>& lines, char separator);

    // What the two uses put into the window before showing it; the Show
    // functions run them.
    void FillStandardAnswer(const std::string& questionNo, const std::string& stdAnswer);
    void FillGradeDetail(const std::vector<std::string>& lines, char separator);

    // The grid's content, row 0 being the header row: Cells(col, row) and the
    // number of rows including the header.
    QString Cells(int col, int row) const;
    int RowCount() const;

    // Button "关闭".
    void btnExitClick();
    // Runs after the grid's own drawing of a cell of `row` (1 is the first
    // line) in `col`: the verdict column shows a tick or a cross instead of its
    // word. `selected` says whether the cell is drawn as selected.
    void grdAnswerDrawCell(QPainter& painter, int col, int row, const QRect& rect,
                           const QString& text, bool selected);

    QWidget* Panel1;
    QLabel* lblCaption;
    QLabel* lblAnswer;
    QLabel* imgOk;
    QLabel* imgError;
    QTableWidget* grdAnswer;
    QPlainTextEdit* memoComment;
    QWidget* Panel2;
    QPushButton* btnClose;

private:
    // Window style: a title bar but no system menu, no minimise, maximise or
    // close box, no sizing border; on top of every other window; no owner.
    void CreateParams();
    // Shows the window modally, centred on the main window (on the desktop
    // when there is none).
    void RunModal();
};
