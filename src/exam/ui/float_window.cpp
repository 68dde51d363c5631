#include "exam/ui/float_window.h"

TFloatWindow* FloatWindow = nullptr;

TFloatWindow::TFloatWindow(QWidget* parent) : QDialog(parent) {
    setWindowTitle(QStringLiteral("操作题试题："));
}
