#pragma once
// One client's link to the exam's LibreOffice process over its pipe: the UNO
// bridge, the office's component context and desktop, and the supervision
// that keeps the exam from hanging on a stuck or dead office.
//
// Every sequence of calls into the office runs through guarded(): it is
// bounded by the configured timeout (a watchdog ends the office process when
// the time passes, which makes the blocked call return), and every UNO
// exception leaves it as an AutomationError naming what was being done. Once
// the office has ended, every further call fails at once; the next connection
// opened starts a fresh process.
//
// While a connection lives it holds the office: the office refuses to
// terminate. When the last holder goes and no document is left open, the
// connection asks the office to end, and the process ends.

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <com/sun/star/bridge/XBridge.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/Exception.hpp>
#include <com/sun/star/uno/Reference.hxx>
#include <com/sun/star/uno/XComponentContext.hpp>
#include <memory>
#include <mutex>
#include <optional>
#include <rtl/ref.hxx>
#include <string>
#include <string_view>
#include <vector>

#include "platform/errors.h"
#include "platform/office/uno/call_watchdog.h"
#include "platform/office/uno/office_app.h"
#include "platform/office/uno/office_config.h"
#include "platform/office/uno/office_process.h"

namespace office::uno {

class TerminationVeto;

class OfficeConnection {
public:
    // Attaches to the office that answers on config.pipe (or gives this
    // process's live connection to it: there is one per pipe). When none answers
    // (or the one there does not answer in time and was ended): with `start`
    // a new office is started and attached, and `started` receives its
    // process (the caller reaps it); without, the result is null.
    // AutomationError when the office cannot be reached or started.
    static std::shared_ptr<OfficeConnection> open(
        const OfficeConfig& config, bool start, std::shared_ptr<OfficeProcess>* started = nullptr);
    ~OfficeConnection();
    OfficeConnection(const OfficeConnection&) = delete;
    OfficeConnection& operator=(const OfficeConnection&) = delete;

    // Runs `f`, calls into the office, as one bounded automation call; `what`
    // names it for messages ("Documents.Open"). Calls nest: only the outermost
    // one is timed.
    template <class F>
    auto guarded(std::string_view what, F&& f) -> decltype(f()) {
        CallScope scope(*this, what);
        try {
            return f();
        } catch (const css::uno::Exception& e) {
            failFromCaught(what, e);
        }
    }

    // False once the office has ended or the link broke.
    bool alive() const;
    bool headless() const { return headless_; }
    const OfficeConfig& config() const { return config_; }
    // The office process serving the pipe, as found when attaching (0 if unknown).
    pid_t officePid() const { return officePid_; }

    css::uno::Reference<css::uno::XComponentContext> context() const { return context_; }
    css::uno::Reference<css::frame::XDesktop2> desktop() const { return desktop_; }

    // The open documents, in the office's order; all of them, or those of one
    // application. Call inside guarded().
    std::vector<css::uno::Reference<css::frame::XModel>> documents() const;
    std::vector<css::uno::Reference<css::frame::XModel>> documents(OfficeApp app) const;

private:
    enum class Attach { Attached, NothingListens, Stuck, Failed };

    class CallScope {
    public:
        CallScope(OfficeConnection& c, std::string_view what);
        ~CallScope();

    private:
        OfficeConnection& c_;
    };

    explicit OfficeConnection(const OfficeConfig& config);
    static std::shared_ptr<OfficeConnection> openNew(const OfficeConfig& config, bool start,
                                                     std::shared_ptr<OfficeProcess>* started);
    // `error` tells why when Failed.
    Attach attach(std::chrono::steady_clock::time_point deadline, std::string& error);
    void launch(std::shared_ptr<OfficeProcess>* started);
    void onExpire(int stage);
    void endOffice();
    // Turns the UNO exception being handled into an AutomationError.
    [[noreturn]] void failFromCaught(std::string_view what, const css::uno::Exception& e);
    std::string endedMessage(std::string_view what) const;

    OfficeConfig config_;
    bool headless_;
    pid_t officePid_ = 0;
    int depth_ = 0;
    std::shared_ptr<std::atomic<bool>> bridgeEnded_;
    std::atomic<bool> timedOut_{false};

    // Set by the calling thread, read by the watchdog's: under the mutex.
    std::mutex bridgeMutex_;
    css::uno::Reference<css::bridge::XBridge> bridge_;
    css::uno::Reference<css::uno::XComponentContext> context_;
    css::uno::Reference<css::frame::XDesktop2> desktop_;
    rtl::Reference<TerminationVeto> veto_;
    // Declared last: its thread uses the members above and stops first.
    CallWatchdog watchdog_;
};

// A document's application, by the document service it supports; nothing for
// other components (the Basic IDE, the start centre, drawings, formulas).
std::optional<OfficeApp> KindOf(const css::uno::Reference<css::frame::XModel>& model);

}  // namespace office::uno
