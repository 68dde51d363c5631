/*
 * Builds the labels and buttons as children of the given parent, which deletes them with itself,
 * so callers keep plain pointers.
 */
#include "login/ui/form_widgets.h"

#include <QLabel>
#include <QPalette>
#include <QPushButton>

namespace login_widgets {

QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                  QPoint at) {
    auto* label = new QLabel(text, parent);
    label->setFont(font);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, colour);
    label->setPalette(pal);
    label->move(at);
    label->adjustSize();
    return label;
}

QPushButton* MakeButton(QWidget* parent, const QString& text, const QFont& font, QRect at) {
    auto* button = new QPushButton(text, parent);
    button->setFont(font);
    button->setGeometry(at);
    // QPushButton turns autoDefault on by itself inside a QDialog, so it has to be cleared
    // explicitly.
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

}  // namespace login_widgets
