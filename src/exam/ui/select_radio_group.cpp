/*
 * Keeps buttons and tags in two parallel vectors, so an option's position is its index, its id in
 * the button group and the key to its tag. Adding an option or resizing the frame lays out all
 * buttons again. The selection is not stored here but read from the buttons.
 */
#include "exam/ui/select_radio_group.h"

#include <QButtonGroup>
#include <QFontMetrics>
#include <QResizeEvent>
#include <algorithm>

#include "exam/ui/select_wrap_button.h"

TRadioGroup::TRadioGroup(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), group_(new QButtonGroup(this)) {
    group_->setExclusive(true);
}

void TRadioGroup::ClearItems() {
    for (QRadioButton* b : buttons_) {
        group_->removeButton(b);
        delete b;
    }
    buttons_.clear();
    tags_.clear();
}

void TRadioGroup::AddItem(const QString& caption, int tag) {
    auto* button = new objective::WrapRadioButton(caption, this);
    button->setFont(font());
    group_->addButton(button, static_cast<int>(buttons_.size()));
    buttons_.push_back(button);
    tags_.push_back(tag);
    ArrangeItems();
    // A child added to a frame already on screen stays hidden until it is shown explicitly.
    button->show();
}

int TRadioGroup::ItemIndex() const {
    for (int i = 0; i < Count(); ++i)
        if (buttons_[i]->isChecked()) return i;
    return -1;
}

void TRadioGroup::SetItemIndex(int index) {
    if (index >= 0 && index < Count()) {
        buttons_[index]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; lift that for a moment.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_) b->setChecked(false);
    group_->setExclusive(true);
}

void TRadioGroup::resizeEvent(QResizeEvent* event) {
    QGroupBox::resizeEvent(event);
    ArrangeItems();
}

void TRadioGroup::ArrangeItems() {
    // A resize can come while the list is empty, and Count() is the divisor below.
    if (buttons_.empty()) return;
    // Below the caption, the options share the height evenly.
    const int top = QFontMetrics(font()).height() + 4;
    const int height = std::max(0, this->height() - top - 6);
    // Rounds down: 210 pixels for 4 options give rows of 52, leaving 2 unused at the bottom.
    const int each = height / Count();
    for (int i = 0; i < Count(); ++i)
        buttons_[i]->setGeometry(8, top + i * each, width() - 16, each);
}
