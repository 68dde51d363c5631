#pragma once
// Notices the end of the link to the office: the UNO bridge is disposed when
// the office process ends (quit, crash or killed) or the pipe breaks. The
// flag is shared so that it outlives the connection that reads it.

#include <atomic>
#include <com/sun/star/lang/XEventListener.hpp>
#include <cppuhelper/implbase1.hxx>
#include <memory>

namespace office::uno {

class BridgeWatch : public cppu::WeakImplHelper1<css::lang::XEventListener> {
public:
    explicit BridgeWatch(std::shared_ptr<std::atomic<bool>> ended) : ended_(std::move(ended)) {}
    void SAL_CALL disposing(const css::lang::EventObject&) override { *ended_ = true; }

private:
    std::shared_ptr<std::atomic<bool>> ended_;
};

}  // namespace office::uno
