#pragma once
// The main window, the hub of the exam run: created after a successful login
// and living until the program ends.

#include <QWidget>

class TMainForm : public QWidget {
    Q_OBJECT

public:
    explicit TMainForm(QWidget* parent = nullptr);
};

// The program-wide instance; null before start-up creates it.
extern TMainForm* MainForm;
