#pragma once
// The pictures of the main window: the background and the four section
// buttons, drawn here rather than shipped as image files.

#include <QPixmap>
#include <QSize>

namespace ui {

enum class MainButton { Objective, Operation, Typing, HandIn };

// One button in its four states. Each picture carries the button's caption.
struct ButtonPictures {
    QPixmap up;        // ready
    QPixmap disabled;  // greyed
    QPixmap down;      // pressed by the mouse
    QPixmap held;      // staying down
};

ButtonPictures MainButtonPictures(MainButton which, QSize size);

// The caption drawn into the button's picture ("客观题", ...), for the
// button's accessible name.
QString MainButtonCaption(MainButton which);

// A light sky over the whole window with the system's name across the top;
// the middle stays plain for the buttons.
QPixmap MainBackground(QSize size);

}  // namespace ui
