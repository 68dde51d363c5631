#pragma once
// The floating operation-question window: the examinee reads the Windows,
// Word, Excel and PowerPoint tasks here while working in the file manager and
// the office. It stays above every other window, shrinks to a small strip
// that shows only the time left, opens the work folder or the task document,
// and in a practice exam grades the current section on request. Leaving it
// saves and closes the examinee's Office documents and shows the main window.
//
// Created once after the login together with the main window, shown modally
// by the main window's operation button. The exam clock writes stTime and
// stTime1 every second and, at time-out, runs ExitBitBtnClick and hides it.

#include <QDialog>
#include <QSize>

class FloatTabControl;
class QFrame;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QWidget;

class TFloatWindow : public QDialog {
    Q_OBJECT

public:
    // Needs the data module `dm` for the grade button's visibility (hidden for
    // the whole run unless the exam is "模拟考试" with "客户端" score display).
    explicit TFloatWindow(QWidget* parent = nullptr);

    // Window sizes of the two states, frame included, and the client sizes the
    // window gets from them: the frame they were measured with is 4 pixels
    // wide at the sides and the bottom and 23 pixels high at the caption, so
    // the normal state has the client size of the start.
    static constexpr QSize kNormalWindowSize{689, 172};
    static constexpr QSize kShrunkWindowSize{180, 53};
    static constexpr QSize kFrameAllowance{8, 27};
    static QSize ClientSizeOf(QSize windowSize) { return windowSize - kFrameAllowance; }

    // Controls, named as on the form.
    FloatTabControl* Tc1;
    QPlainTextEdit* stlrMemo;  // St_lr of FilterQuery's current row
    QPushButton* btnGrade;
    QFrame* Panel1;
    QPushButton* BitBtn1;  // shrink
    QLabel* stTime;        // "mm:ss", written by the exam clock
    QPushButton* OpenBitBtn;
    QPushButton* ExitBitBtn;
    QFrame* Panel2;   // the content of the shrunk window
    QLabel* stTime1;  // "时间：mm:ss", written by the exam clock
    QPushButton* btnExpand;

    // The left and top of the normal position, as the shrink and expand
    // handlers last kept them (never negative).
    int NormalLeft = 0;
    int NormalTop = 0;

    // True while the window is shrunk to the strip.
    bool Shrunk() const;

    // The handlers, connected to their controls and callable directly.
    //
    // Loads the selected tab's section into FilterQuery (v_stno "D%", "E%",
    // "F%", "G%"), gives OpenBitBtn the tab's caption, reads TbKsStk afresh
    // when it is open, and shows the text of the section's first question
    // (nothing when the section has none). Runs on every tab change, every
    // showing and every activation of the window. Errors (database) go on to
    // the caller; at a showing or activation they are shown in the
    // application's error box.
    void Tc1Change();
    // Tab 0 the work folder in the file manager, tabs 1 to 3 the task document
    // in the exam's office.
    void OpenBitBtnClick();
    // Shrink: keeps the normal position (negative left or top become 0),
    // shows Panel2 and puts the strip there, on top.
    void BitBtn1Click();
    // Expand: keeps the position in the same way, hides Panel2 and puts the
    // normal window there, on top.
    void btnExpandClick();
    // Grades the selected tab's section (its first question's rule lines)
    // without a progress window, leaving the document open in the office, and
    // shows the graded lines in the answer window. Nothing is stored. Errors
    // of the grading pass go on to the caller; the answer window is not shown
    // then.
    void btnGradeClick();
    // Closes the window (FormClose runs from the close).
    void ExitBitBtnClick();
    // Saves and closes the Office documents and quits the applications
    // (CloseOfficeApplications), shows the main window again and ends the
    // modal showing with OK. An error goes on to the caller before the main
    // window is shown; closing the window then shows it in the application's
    // error box and leaves the window open.
    void FormClose();

    // Escape and every other way of rejecting the dialog are refused: the
    // window is left only through its close.
    void reject() override;

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildControls();
    void keepNormalPosition();
    void placeAt(QSize windowSize);
    void showQuestionText();

    // The message of the last activation that failed: the same failure is
    // not shown again at once, or closing its box (which activates the window
    // again) would bring it back for ever.
    QString lastActivationError_;
};

// The program-wide instance; null before start-up creates it.
extern TFloatWindow* FloatWindow;
