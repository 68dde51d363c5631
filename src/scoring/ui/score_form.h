#pragma once
// The score window of a mock exam shown on the workstation: a mark per
// objective question, the score of every section and the total, and for each
// operation section a button that opens its per-rule detail. It only reads the
// stored section score records of dm->TicketNo; it changes nothing.

#include <QDialog>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

class TScoreForm : public QDialog {
    Q_OBJECT

public:
    // Shows the per-rule detail of an operation section: rule lines (GBK) with
    // empty Target and Expected, and their separator. Modal: it returns when
    // the examinee has closed it.
    using GradeDetailViewer =
        std::function<void(const std::vector<std::string>& lines, char separator)>;

    // Modal results: "考试结束" and the hidden "返回主界面".
    static constexpr int kExamEnd = -1;
    static constexpr int kReturn = 1;

    // showDetail is what the four "详细得分" buttons open (the answer window's
    // grade detail in the exam); without one they raise ExamError.
    explicit TScoreForm(GradeDetailViewer showDetail = {}, QWidget* parent = nullptr);

    // Fills every label and group box from the bank; runs on the first showing.
    // A record that does not decipher or parse, or a missing row, raises
    // (ConversionError, DatabaseError) and leaves the labels filled before it.
    void FormShow();

    // Lays out one mark per item of an objective record (section 0 or 1) in
    // `box`, ten to a row, sets its caption and gives the section score.
    int ShowChoiceScores(int section, QGroupBox* box, const std::vector<std::string>& lines);
    // Typing: the sum of Points of the items that count, "7分".
    std::int32_t ShowPointsScore(QLabel* label, const std::vector<std::string>& lines,
                                 char separator);
    // Operation sections: the tenths of the items that count as points, "3.5分".
    float ShowTenthsScore(QLabel* label, const std::vector<std::string>& lines, char separator);

    // Reads the record of operation section 3 to 6, turns its items of that
    // section back into rule lines and opens the detail with them. ExamError
    // for any other section number.
    void ShowSectionDetail(int section);

    void btnWinClick();
    void btnWordClick();
    void btnExcelClick();
    void btnPptClick();
    // Ends the modal showing with kExamEnd.
    void btnExitClick();
    // Ends it with kReturn and shows the main window again.
    void btnReturnClick();

    QWidget* Panel2;
    QLabel* Label18;
    QLabel* lblTotal;
    QWidget* pnlMain;
    QGroupBox* gbSingle;
    QGroupBox* gbMulti;
    QLabel* lblTypeName;
    QLabel* lblType;
    QLabel* Label1;
    QLabel* lblWin;
    QPushButton* btnWin;
    QLabel* Label2;
    QLabel* lblWord;
    QPushButton* btnWord;
    QLabel* Label3;
    QLabel* lblExcel;
    QLabel* Label5;
    QLabel* lblPpt;
    QPushButton* btnExcel;
    QPushButton* btnPpt;
    QLabel* Image1;  // the tick glyph, hidden: the marks take their picture from it
    QLabel* Image2;  // the cross glyph, hidden
    QWidget* Panel1;
    QPushButton* btnExit;
    QPushButton* btnReturn;

signals:
    // btnReturnClick asks for the main window to be shown again.
    void returnRequested();

public slots:
    // Without a close box the window closes only through its buttons: Escape
    // and the window manager's close do nothing.
    void reject() override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    GradeDetailViewer showDetail_;
    bool filled_ = false;
};
