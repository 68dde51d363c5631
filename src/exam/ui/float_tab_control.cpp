/*
 * Places a row of tabs above one shared page area by hand, without a layout object. Adding a tab,
 * setting the page and resizing all end in layoutChildren, and painting draws its frame round the
 * same pageRect the page is fitted into. The selection is kept by the tab bar alone.
 */
#include "exam/ui/float_tab_control.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionTabWidgetFrame>
#include <QTabBar>

namespace {

// Between the page's frame and the widget that fills it.
constexpr int kPageMargin = 2;

}  // namespace

FloatTabControl::FloatTabControl(QWidget* parent) : QWidget(parent), bar_(new QTabBar(this)) {
    bar_->setExpanding(false);
    bar_->setDrawBase(false);
    bar_->setElideMode(Qt::ElideNone);
    bar_->setUsesScrollButtons(false);
    bar_->setFocusPolicy(Qt::TabFocus);
    connect(bar_, &QTabBar::currentChanged, this, &FloatTabControl::currentChanged);
}

void FloatTabControl::addTab(const QString& caption) {
    bar_->addTab(caption);
    layoutChildren();
}

int FloatTabControl::count() const { return bar_->count(); }

QString FloatTabControl::tabText(int index) const { return bar_->tabText(index); }

int FloatTabControl::currentIndex() const { return bar_->currentIndex(); }

void FloatTabControl::setCurrentIndex(int index) { bar_->setCurrentIndex(index); }

// The page is not reparented: it must already be a child of this control, or its geometry would be
// taken in another widget's coordinates.
void FloatTabControl::setPage(QWidget* page) {
    page_ = page;
    layoutChildren();
}

QRect FloatTabControl::pageRect() const {
    const int top = bar_->sizeHint().height();
    // With tabs 28 high, a control 200 high leaves a page of 172; one lower than the tabs gets
    // height 0, not a negative one.
    return QRect(0, top, width(), std::max(0, height() - top));
}

void FloatTabControl::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    layoutChildren();
}

void FloatTabControl::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    QStyleOptionTabWidgetFrame frame;
    frame.initFrom(this);
    frame.rect = pageRect();
    frame.shape = QTabBar::RoundedNorth;
    frame.tabBarSize = bar_->sizeHint();
    frame.tabBarRect = bar_->geometry();
    // tabRect is relative to the bar, so it is shifted into the control's coordinates.
    frame.selectedTabRect = bar_->tabRect(bar_->currentIndex()).translated(bar_->pos());
    style()->drawPrimitive(QStyle::PE_FrameTabWidget, &frame, &painter, this);
}

void FloatTabControl::layoutChildren() {
    const QSize bar = bar_->sizeHint();
    bar_->setGeometry(0, 0, std::min(bar.width(), width()), bar.height());
    if (page_)
        page_->setGeometry(
            pageRect().adjusted(kPageMargin, kPageMargin, -kPageMargin, -kPageMargin));
    update();
}
