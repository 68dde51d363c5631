#pragma once
// The floating operation-question window: created after a successful login,
// shown modally from the main window.

#include <QDialog>

class TFloatWindow : public QDialog {
    Q_OBJECT

public:
    explicit TFloatWindow(QWidget* parent = nullptr);
};

// The program-wide instance; null before start-up creates it.
extern TFloatWindow* FloatWindow;
