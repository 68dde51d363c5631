#pragma once
// The exam-mode dialog, offered after the confirmation in the login window to
// an examinee who has entered before: retry (a new exam, behind the retry
// password), continue (the interrupted exam, behind the continue password) or
// exit. The choice is the modal result: -1 retry, -2 continue, -3 exit. The
// dialog has no close box and closes only through its three buttons.

#include <QDialog>

class QLabel;
class QLineEdit;
class QPushButton;

class TExamTypeForm : public QDialog {
    Q_OBJECT

public:
    static constexpr int kRetry = -1;
    static constexpr int kContinue = -2;
    static constexpr int kExit = -3;

    explicit TExamTypeForm(QWidget* parent = nullptr);

    // Sets the texts and the continue button from dm (work folder, the zf and
    // zsj of TbKsxxk's current row) and then runs the dialog modally. The
    // texts are set before anything is shown, so a stored total that does not
    // decrypt fails here with ConversionError and no dialog appears.
    int ShowModal();

    // What the showing sets up; ShowModal runs it.
    void FormShow();

    void btRetryClick();
    void btContinueClick();
    void btExitClick();

    QLabel* Image1;
    QLabel* Label2;
    QLabel* Label3;
    QLabel* Label1;
    QLineEdit* edtPw;
    QLabel* Label4;
    QPushButton* btRetry;
    QPushButton* btContinue;
    QPushButton* btExit;

public slots:
    // Escape and the window manager's close do nothing here.
    void reject() override;

private:
    // The password typed, without surrounding blanks, checked against the
    // configured one (GBK, exact bytes): closes with `result` or says it is wrong.
    void CheckPassword(const std::string& expected, int result);
};
