#pragma once
// Placing windows where the exam expects them.

class QWidget;

namespace ui {

// Moves a top-level window so that its frame is centred on the available area
// of its screen (the primary one when it has none yet).
void CentreOnDesktop(QWidget* window);

}  // namespace ui
