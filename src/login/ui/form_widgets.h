#pragma once
// The labels and buttons that the login window and the exam-mode dialog place
// by hand on their pictures.

#include <QColor>
#include <QFont>
#include <QPoint>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace login_widgets {

// A label of `text` in `font` and `colour` whose top left is `at`, sized to
// its text.
QLabel* MakeLabel(QWidget* parent, const QString& text, const QFont& font, const QColor& colour,
                  QPoint at);

// A button of `text` in `font` over `at`. Enter belongs to the dialog's edit:
// the button is never the default, so Enter never presses it by itself.
QPushButton* MakeButton(QWidget* parent, const QString& text, const QFont& font, QRect at);

}  // namespace login_widgets
