#pragma once
// A check box or radio button whose caption wraps onto further lines within
// the button's width, as the options of the objective questions need (an
// option may be sixty Chinese characters long). The whole button area takes
// clicks, not only the indicator and the first line.

#include <QAbstractButton>
#include <QCheckBox>
#include <QPaintEvent>
#include <QRadioButton>
#include <QStyle>

namespace objective {

// Draws `button` with its indicator (`indicator` element, placed by
// `indicatorRect`) at the left, vertically centred, and its text wrapped in
// the rest of its width.
void PaintWrappedButton(QAbstractButton* button, QStyle::PrimitiveElement indicator,
                        QStyle::SubElement indicatorRect);

template <class Button, QStyle::PrimitiveElement Indicator, QStyle::SubElement IndicatorRect>
class WrapButton : public Button {
public:
    using Button::Button;

protected:
    void paintEvent(QPaintEvent*) override { PaintWrappedButton(this, Indicator, IndicatorRect); }
    bool hitButton(const QPoint& pos) const override { return this->rect().contains(pos); }
};

using WrapCheckBox =
    WrapButton<QCheckBox, QStyle::PE_IndicatorCheckBox, QStyle::SE_CheckBoxIndicator>;
using WrapRadioButton =
    WrapButton<QRadioButton, QStyle::PE_IndicatorRadioButton, QStyle::SE_RadioButtonIndicator>;

}  // namespace objective
