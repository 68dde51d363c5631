/*
 * Construction collects the windows it lowers in windows_, and destruction raises the same ones.
 * The entries are QPointers, which turn null when a widget is destroyed meanwhile, so such windows
 * are skipped.
 */
#include "platform/ui/stay_on_top.h"

#include <QApplication>
#include <QWindow>

namespace ui {

namespace {

void SetOnTop(QWidget* w, bool onTop) {
    if (QWindow* native = w->windowHandle()) native->setFlag(Qt::WindowStaysOnTopHint, onTop);
}

}  // namespace

StayOnTopSuspender::StayOnTopSuspender() {
    const auto windows = QApplication::topLevelWidgets();
    for (QWidget* w : windows) {
        // A nested suspender finds these windows already lowered and leaves them to the outer one.
        if (!w->isVisible() || !IsOnTop(w)) continue;
        SetOnTop(w, false);
        windows_.emplace_back(w);
    }
}

StayOnTopSuspender::~StayOnTopSuspender() {
    for (const auto& w : windows_)
        if (w) SetOnTop(w, true);
}

std::vector<QWidget*> StayOnTopSuspender::suspended() const {
    std::vector<QWidget*> out;
    for (const auto& w : windows_)
        if (w) out.push_back(w.data());
    return out;
}

bool StayOnTopSuspender::IsOnTop(const QWidget* w) {
    if (!w) return false;
    if (const QWindow* native = w->windowHandle())
        return native->flags().testFlag(Qt::WindowStaysOnTopHint);
    // Without a native window, the widget's own flags are the only answer.
    return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

}  // namespace ui
