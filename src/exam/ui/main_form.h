#pragma once
// The main window, the hub of the exam run: the examinee's name, ticket number
// and time left, and one picture button for each section and for the hand-in.
// Each section button hides this window and shows the section's window
// modally; the section window shows this one again when it is left. Closing
// this window after the hand-in (or when the clock runs out) ends the exam.

#include <QWidget>
#include <functional>
#include <memory>

class QFrame;
class QLabel;
class ExamClockDriver;
namespace ui {
class PictureButton;
}

class TMainForm : public QWidget {
    Q_OBJECT

public:
    // Needs the data module `dm`; connects the exam clock to its Timer1.
    explicit TMainForm(QWidget* parent = nullptr);
    ~TMainForm() override;

    // The value of ModalResult that means "hand in: the exam ends now".
    static constexpr int kHandIn = -1;

    // Controls, named as the exam's windows name them.
    QWidget* Panel2;            // the area above Panel1
    QLabel* Image1;             // background picture over all of Panel2
    ui::PictureButton* btnKGT;  // objective questions
    ui::PictureButton* btnCZT;  // operation questions
    ui::PictureButton* btnDZT;  // typing test
    ui::PictureButton* btnJJ;   // hand in
    QFrame* Panel1;             // the status strip at the bottom
    QLabel* Label2;
    QLabel* stUserName;
    QLabel* Label3;
    QLabel* stUserID;
    QLabel* Label1;
    QLabel* stTime;

    // Accepted close requests so far; only the first after a hand-in counts.
    int CloseCount = 0;
    // The hand-in flag: kHandIn once the exam is to end, 0 before.
    int ModalResult = 0;

    // Handlers. FormShow runs at every showing; FormCloseQuery decides a close
    // request and FormClose ends the exam once it is accepted.
    void FormShow();
    void btnKGTClick();
    void btnCZTClick();
    void btnDZTClick();
    void btnJJClick();
    bool FormCloseQuery();
    void FormClose();

    // What FormClose does to end the program once the exam is over; by
    // default QCoreApplication::exit(0). Installs `end` (an empty one brings
    // back the default) and returns the one it replaces: tests, which run no
    // application event loop, count the request instead.
    using ProgramEnd = std::function<void()>;
    static ProgramEnd SetProgramEnd(ProgramEnd end);

    // The exam clock working on this window and the section windows.
    ExamClockDriver& clock() { return *clock_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static ProgramEnd& ProgramEndHandler();
    void placeButtons();

    std::unique_ptr<ExamClockDriver> clock_;
};

// The program-wide instance; null before start-up creates it.
extern TMainForm* MainForm;
