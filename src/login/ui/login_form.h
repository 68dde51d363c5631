#pragma once
// The login window, the first window of every run, shown modally at start-up.
// The examinee types the ticket number and presses Enter; the window finds the
// examinee in the system question bank, loads the exam configuration, asks for
// confirmation and, for an examinee who has entered before, offers the
// exam-mode dialog. The start button enters the exam.
//
// Modal results: 1 after a successful EnterExam; -1 after the exit button or a
// failed EnterExam; QDialog::Rejected (0) after the title bar's close box.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TLoginForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int kEntered = 1;
    static constexpr int kCancelled = -1;

    explicit TLoginForm(QWidget* parent = nullptr);

    // A key typed in userId (`Key` is the character, 13 for Enter). On Enter
    // with exactly 11 bytes typed: the lookup, the confirmation and, when the
    // examinee has entered before, the exam-mode dialog. Errors (a status or
    // configuration value that does not decrypt, a database failure) leave it
    // with the exam state filled up to that point.
    void userIdKeyPress(char& Key);
    void BtSubmitClick();
    void BtCancelClick();

    // Reads the first sysconfig row into dm's configuration fields; without a
    // row they keep their values.
    void LoadExamConfig();
    // Enters the exam (continue, or a fresh environment) and closes the window
    // with 1; on any failure says so and closes it with -1.
    void EnterExam();

    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label1;
    QLineEdit* userId;
    QPushButton* BtSubmit;
    QPushButton* BtCancel;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // The result of the exam-mode dialog, acted on as the start button needs.
    void ActOnExamMode(int result);
};
