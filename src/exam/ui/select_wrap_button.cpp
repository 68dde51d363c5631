/*
 * Paints a checkable button through its widget's current style: the indicator first, then the
 * caption, then a focus frame around the caption. The indicator's final rectangle fixes where the
 * text area starts, and the same area and alignment flags serve both drawing the caption and
 * measuring it for the frame.
 */
#include "exam/ui/select_wrap_button.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace objective {

void PaintWrappedButton(QAbstractButton* button, QStyle::PrimitiveElement indicator,
                        QStyle::SubElement indicatorRect) {
    QStylePainter p(button);
    QStyleOptionButton opt;
    opt.initFrom(button);
    // initFrom() copies only general widget state, so checked and pressed have to be added here.
    opt.state |= button->isChecked() ? QStyle::State_On : QStyle::State_Off;
    if (button->isDown()) opt.state |= QStyle::State_Sunken;

    QStyle* style = button->style();
    QRect box = style->subElementRect(indicatorRect, &opt, button);
    box.moveTop((button->height() - box.height()) / 2);
    QStyleOptionButton boxOpt = opt;
    boxOpt.rect = box;
    p.drawPrimitive(indicator, boxOpt);

    const int spacing = style->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, &opt, button);
    QRect textRect = button->rect();
    // QRect::right() is left + width - 1, hence the + 1: a 14 pixel box at 0 with spacing 6 puts
    // the text at 20.
    textRect.setLeft(box.right() + 1 + spacing);
    textRect.adjust(0, 1, -2, -1);
    const int flags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;
    style->drawItemText(&p, textRect, flags, button->palette(), button->isEnabled(), button->text(),
                        QPalette::WindowText);
    if (button->hasFocus() && !button->text().isEmpty()) {
        QStyleOptionFocusRect focus;
        focus.initFrom(button);
        focus.rect = style
                         ->itemTextRect(button->fontMetrics(), textRect, flags, button->isEnabled(),
                                        button->text())
                         .adjusted(-1, 0, 1, 0);
        p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
    }
}

}  // namespace objective
