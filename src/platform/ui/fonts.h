#pragma once
// The font of the exam's windows: a Chinese font first, so that Latin letters
// and Chinese characters of one label come from the same face.

#include <QFont>

namespace ui {

QFont ExamFont(int pixelSize, bool bold = false);

}  // namespace ui
