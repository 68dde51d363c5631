#pragma once
// The small borderless window that stays on top while the exam is graded at
// hand-in: what is being graded and a bar of how far grading has gone.
// Callers reach it only through TProcessManager; graders see it as a
// GradingProgress.

#include <QWidget>
#include <string>

#include "grading/grading_progress.h"

class QFrame;
class QLabel;
class QProgressBar;
class QPushButton;

class TfrmInProcess : public QWidget, public GradingProgress {
    Q_OBJECT

public:
    explicit TfrmInProcess(QWidget* parent = nullptr);

    // The form's write-only properties. InfoText and Position let pending
    // events run afterwards so that the change is painted at once.
    void setInfoText(const std::string& gbk);
    void setMin(int value);
    void setMax(int value);
    // A position outside the range is kept at its nearer end.
    void setPosition(int value);

    // Moves the bar by step; it stops at either end.
    void stepBy(int step);

    // GradingProgress: TProcessManager::StepProgress on this window.
    void StepProgress(const std::string& text, int step) override;

    QFrame* Shape1;
    QFrame* Panel1;
    QLabel* Image1;
    QLabel* Label1;
    QLabel* lbInfo;
    QProgressBar* pb;
    QPushButton* btnCancel;
};
