#pragma once
// The small pictures of the objective question window and of the answer
// window, drawn here rather than shipped as image files. Each is 16 x 16 on a
// transparent ground.

#include <QPixmap>

namespace ui {

// The question tree's images, in the order of its image list.
QPixmap BlankPagePicture();   // 0: a question not answered yet
QPixmap PencilPicture();      // 1: the question being answered (selected)
QPixmap TickedPagePicture();  // 2: an answered question: a page with a blue tick
QPixmap FolderPicture();      // 3: a section: a closed yellow folder

// Button glyphs: a door with an arrow leaving it ("返回"), a key ("答案").
QPixmap DoorArrowGlyph();
QPixmap KeyGlyph();

// The verdicts of the grade detail: a green tick and a red cross.
QPixmap GreenTickPicture();
QPixmap RedCrossPicture();

}  // namespace ui
