#pragma once
// The end-of-exam message window of a formal exam: one line saying that the
// exam has ended, and "确定". Shown modally by FinishExam, which sets the line.

#include <QDialog>

class QLabel;
class QPushButton;

class TfrmExit : public QDialog {
    Q_OBJECT

public:
    // The modal result of "确定".
    static constexpr int kOk = 1;

    explicit TfrmExit(QWidget* parent = nullptr);

    // Ends the modal showing with kOk.
    void Button1Click();

    QLabel* Label1;
    QPushButton* Button1;

public slots:
    // Without a close box the window closes through "确定" only: Escape and
    // the window manager's close do nothing.
    void reject() override;

protected:
    // Centred over the main window (on the desktop when there is none).
    void showEvent(QShowEvent* event) override;
};
