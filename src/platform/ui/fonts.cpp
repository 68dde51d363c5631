/*
 * Builds a font sized in pixels, so its size does not follow the screen's dpi, from families Qt
 * tries in list order.
 */
#include "platform/ui/fonts.h"

#include <QStringList>

namespace ui {

QFont ExamFont(int pixelSize, bool bold) {
    QFont font;
    font.setFamilies({QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                      QStringLiteral("Microsoft YaHei"), QStringLiteral("SimHei"),
                      QStringLiteral("SimSun")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

}  // namespace ui
