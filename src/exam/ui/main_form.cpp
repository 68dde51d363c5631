#include "exam/ui/main_form.h"

TMainForm* MainForm = nullptr;

TMainForm::TMainForm(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Velmora省计算机考试：一级Windows"));
}
