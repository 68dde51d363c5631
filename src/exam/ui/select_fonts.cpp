#include "exam/ui/select_fonts.h"

#include <QStringList>

namespace objective {

QFont SongFont(int pixelSize) {
    QFont font;
    // The Chinese faces come before any Latin one, so a text mixing letters
    // and characters is drawn from one face.
    font.setFamilies({QStringLiteral("宋体"), QStringLiteral("SimSun"), QStringLiteral("NSimSun"),
                      QStringLiteral("Noto Serif CJK SC"), QStringLiteral("WenQuanYi Zen Hei"),
                      QStringLiteral("Noto Sans CJK SC")});
    font.setPixelSize(pixelSize);
    return font;
}

}  // namespace objective
