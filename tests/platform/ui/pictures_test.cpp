#include "platform/ui/pictures.h"

#include <gtest/gtest.h>

#include <QImage>

namespace {

int Lightness(const QImage& image, QPoint at) { return image.pixelColor(at).lightness(); }

// The windows put red and dark texts on the light parts and lime texts on the
// dark band; the pictures must keep those parts where the windows expect them.
TEST(Pictures, LoginPictureHasADarkBandAndAWhiteCard) {
    const QSize size(792, 598);
    const QImage image = ui::LoginBackground(size).toImage();
    ASSERT_EQ(image.size(), size);
    const QRect card = ui::LoginCardRect(size);
    EXPECT_TRUE(QRect(QPoint(0, 0), size).contains(card));
    EXPECT_LT(Lightness(image, QPoint(10, 10)), 90);
    EXPECT_EQ(image.pixelColor(card.center() + QPoint(0, 30)), QColor(Qt::white));
    EXPECT_GT(Lightness(image, QPoint(size.width() / 2, card.bottom() + 20)), 180);
}

TEST(Pictures, ExamModePictureIsDarkAboveTheBandLineAndLightBelow) {
    const QSize size(350, 218);
    const QImage image = ui::ExamModeBackground(size).toImage();
    ASSERT_EQ(image.size(), size);
    const int band = ui::ExamModeBandHeight(size);
    EXPECT_LT(Lightness(image, QPoint(20, band / 2)), 90);
    EXPECT_GT(Lightness(image, QPoint(20, band + 20)), 200);
    EXPECT_GT(Lightness(image, QPoint(size.width() - 20, size.height() - 10)), 200);
}

}  // namespace
