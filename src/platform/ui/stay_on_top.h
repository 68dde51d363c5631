#pragma once
// Makes every visible stay-on-top window ordinary for as long as the object
// lives, and puts those windows back on top when it goes. Used around message
// boxes, which would otherwise open behind the login window or the floating
// operation window.
//
// Only the native window's flags change: changing a widget's own flags hides
// it, which would end a modal loop running in it. The widget's windowFlags()
// keep saying "stay on top" throughout.

#include <QPointer>
#include <QWidget>
#include <vector>

namespace ui {

class StayOnTopSuspender {
public:
    StayOnTopSuspender();
    ~StayOnTopSuspender();
    StayOnTopSuspender(const StayOnTopSuspender&) = delete;
    StayOnTopSuspender& operator=(const StayOnTopSuspender&) = delete;

    // The windows made ordinary (those still alive).
    std::vector<QWidget*> suspended() const;

    // True when the native window of `w` currently stays on top.
    static bool IsOnTop(const QWidget* w);

private:
    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace ui
