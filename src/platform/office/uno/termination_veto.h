#pragma once
// Keeps the office running while this client holds it: registered with the
// office's desktop, it refuses termination until released. Several clients of
// one exam (the program, a second process) each register one, so the office
// ends only when the last of them lets go, whoever asks it to quit.

#include <atomic>
#include <com/sun/star/frame/XTerminateListener.hpp>
#include <cppuhelper/implbase1.hxx>

namespace office::uno {

class TerminationVeto : public cppu::WeakImplHelper1<css::frame::XTerminateListener> {
public:
    void letGo() { holding_ = false; }
    // True once the office has announced that it ends.
    bool terminating() const { return terminating_; }

    void SAL_CALL queryTermination(const css::lang::EventObject& event) override;
    void SAL_CALL notifyTermination(const css::lang::EventObject& event) override;
    void SAL_CALL disposing(const css::lang::EventObject& event) override;

private:
    std::atomic<bool> holding_{true};
    std::atomic<bool> terminating_{false};
};

}  // namespace office::uno
