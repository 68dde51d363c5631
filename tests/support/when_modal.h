#pragma once
// Driving a window from inside its own modal loop, for window tests.

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>

// Runs `action` from inside the modal loop of the first window of type T that
// becomes the active modal widget (a null action only waits for it). Should
// the action leave the window open, it is hidden, which ends its loop, so that
// a failing test cannot hang.
template <typename T>
class WhenModal {
public:
    explicit WhenModal(std::function<void(T*)> action) : action_(std::move(action)) {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* window = qobject_cast<T*>(QApplication::activeModalWidget());
            if (!window) return;
            timer_.stop();
            ++runs_;
            if (action_) action_(window);
            if (window->isVisible()) {
                leftOpen_ = true;
                window->hide();
            }
        });
        timer_.start();
    }
    int runs() const { return runs_; }
    // True when the action did not close the window itself.
    bool leftOpen() const { return leftOpen_; }

private:
    std::function<void(T*)> action_;
    QTimer timer_;
    int runs_ = 0;
    bool leftOpen_ = false;
};
