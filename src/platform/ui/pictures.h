#pragma once
// The background pictures of the login window and the exam-mode dialog,
// drawn here rather than shipped as image files. Each is drawn for the size
// asked for; the windows use their own client size.

#include <QPixmap>
#include <QSize>

namespace ui {

// A deep blue title band with the system's name over a pale blue ground, and
// a white card in the middle (at LoginCardRect) where the controls sit.
QPixmap LoginBackground(QSize size);
QRect LoginCardRect(QSize size);

// A dark band across the top (ExamModeBandHeight high) for the light status
// texts, a pale area below it for the password and the buttons.
QPixmap ExamModeBackground(QSize size);
int ExamModeBandHeight(QSize size);

}  // namespace ui
