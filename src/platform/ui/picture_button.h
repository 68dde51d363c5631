#pragma once
// A flat button that is nothing but its picture: one picture for each of the
// states ready, disabled, pressed and held down (checked).

#include <QAbstractButton>

#include "platform/ui/pictures_main.h"

namespace ui {

class PictureButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPictures(ButtonPictures pictures);
    const ButtonPictures& pictures() const { return pictures_; }
    // The picture that the button shows in its present state.
    const QPixmap& currentPicture() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    ButtonPictures pictures_;
};

}  // namespace ui
