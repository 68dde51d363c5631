#include "exam/ui/select_form.h"

TSelectForm* SelectForm = nullptr;

TSelectForm::TSelectForm(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("一级Windows无纸化考试－客观题"));
}
