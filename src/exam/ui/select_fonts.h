#pragma once
// The font of the objective question and answer windows: 宋体 at a pixel
// size, falling back to the installed Chinese faces where 宋体 is unknown.

#include <QFont>

namespace objective {

QFont SongFont(int pixelSize);

}  // namespace objective
