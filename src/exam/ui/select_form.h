#pragma once
// The objective question window: created after a successful login, shown
// modally from the main window.

#include <QDialog>

class TSelectForm : public QDialog {
    Q_OBJECT

public:
    explicit TSelectForm(QWidget* parent = nullptr);
};

// The program-wide instance; null before start-up creates it.
extern TSelectForm* SelectForm;
