#include "platform/office/uno/office_connection.h"

#include <signal.h>

#include <com/sun/star/bridge/BridgeFactory.hpp>
#include <com/sun/star/connection/Connector.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/lang/DisposedException.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <com/sun/star/lang/XServiceInfo.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <cppuhelper/exc_hlp.hxx>
#include <map>
#include <mutex>
#include <regex>
#include <rtl/bootstrap.hxx>
#include <thread>

#include "platform/office/uno/bridge_watch.h"
#include "platform/office/uno/office_profile.h"
#include "platform/office/uno/termination_veto.h"
#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::uno {

namespace {

constexpr std::chrono::seconds kGrace(2);
constexpr std::chrono::milliseconds kPoll(25);

const std::filesystem::path& ProgramFolder() {
    static const std::filesystem::path p(EXAM_LIBREOFFICE_PROGRAM);
    return p;
}

// This program's own UNO runtime: the type and service registries of the
// installed LibreOffice, read once.
Reference<css::uno::XComponentContext> LocalContext() {
    static std::mutex mutex;
    static Reference<css::uno::XComponentContext> context;
    std::lock_guard<std::mutex> lock(mutex);
    if (!context.is()) {
        rtl::Bootstrap::set(
            "URE_BOOTSTRAP",
            FromUtf8("vnd.sun.star.pathname:" + (ProgramFolder() / "fundamentalrc").string()));
        try {
            context = cppu::defaultBootstrap_InitialComponentContext();
        } catch (const css::uno::Exception& e) {
            throw AutomationError("cannot start the UNO runtime of " + ProgramFolder().string() +
                                  ": " + ToUtf8(e.Message));
        }
    }
    return context;
}

// LibreOffice appends the source position to its messages: " at ./x/y.cxx:12".
std::string Readable(const rtl::OUString& message) {
    static const std::regex where(R"( at \./[^ ]+:[0-9]+$)");
    std::string m = std::regex_replace(ToUtf8(message), where, "");
    return m.empty() ? "no details given" : m;
}

// The live connection of each pipe in this process. UNO maps an office
// object to one proxy per process whatever the bridge it came through, so a
// second bridge to the same office would find itself unused and end: every
// client in this process shares one connection per pipe.
std::mutex& RegistryMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, std::weak_ptr<OfficeConnection>>& Registry() {
    static std::map<std::string, std::weak_ptr<OfficeConnection>> r;
    return r;
}

// Per pipe, the office this process last asked to end, while it may still be
// shutting down. Under EndingMutex (a connection may end under RegistryMutex).
std::mutex& EndingMutex() {
    static std::mutex m;
    return m;
}
std::map<std::string, pid_t>& Ending() {
    static std::map<std::string, pid_t> e;
    return e;
}

// Waits until the office this process asked to end on the pipe has gone, so
// that a connection made now neither attaches to a dying office nor starts a
// second one on the same profile beside it; one that lingers past the timeout
// is ended.
void AwaitEnding(const OfficeConfig& config) {
    pid_t pid = 0;
    {
        std::lock_guard<std::mutex> lock(EndingMutex());
        auto it = Ending().find(config.pipe);
        if (it == Ending().end()) return;
        pid = it->second;
        Ending().erase(it);
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(config.timeoutSeconds);
    while (!ProcessGone(pid) && std::chrono::steady_clock::now() < until) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (ProcessGone(pid)) return;
    // Only while it still serves the pipe: the id may have been reused.
    for (pid_t owner : PipeOwners(config.pipe)) {
        if (owner == pid) ::kill(pid, SIGKILL);
    }
}

std::string Seconds(int n) { return std::to_string(n) + (n == 1 ? " second" : " seconds"); }

}  // namespace

OfficeConnection::CallScope::CallScope(OfficeConnection& c, std::string_view what) : c_(c) {
    if (!c_.alive()) throw OfficeEndedError(c_.endedMessage(what));
    if (c_.depth_++ == 0) c_.watchdog_.arm(std::chrono::seconds(c_.config_.timeoutSeconds));
}

OfficeConnection::CallScope::~CallScope() {
    if (--c_.depth_ == 0) c_.watchdog_.disarm();
}

OfficeConnection::OfficeConnection(const OfficeConfig& config)
    : config_(config),
      headless_(RunsHeadless(config)),
      bridgeEnded_(std::make_shared<std::atomic<bool>>(false)),
      veto_(new TerminationVeto),
      watchdog_([this](int stage) { onExpire(stage); }, kGrace) {}

std::shared_ptr<OfficeConnection> OfficeConnection::open(const OfficeConfig& config, bool start,
                                                         std::shared_ptr<OfficeProcess>* started) {
    CheckConfig(config);
    std::lock_guard<std::mutex> lock(RegistryMutex());
    if (std::shared_ptr<OfficeConnection> live = Registry()[config.pipe].lock();
        live && live->alive()) {
        return live;
    }
    AwaitEnding(config);
    std::shared_ptr<OfficeConnection> made = openNew(config, start, started);
    if (made) Registry()[config.pipe] = made;
    return made;
}

std::shared_ptr<OfficeConnection> OfficeConnection::openNew(
    const OfficeConfig& config, bool start, std::shared_ptr<OfficeProcess>* started) {
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(config.timeoutSeconds);
    std::shared_ptr<OfficeConnection> c(new OfficeConnection(config));
    std::string error;
    Attach a = c->attach(deadline, error);
    if (a == Attach::Attached) return c;
    if (a == Attach::Failed) {
        throw AutomationError("cannot attach to LibreOffice on the pipe " + config.pipe + ": " +
                              error);
    }
    if (a == Attach::Stuck) {
        if (!start) {
            throw AutomationError("LibreOffice on the pipe " + config.pipe +
                                  " did not answer within " + Seconds(config.timeoutSeconds) +
                                  " and was ended");
        }
        // The stuck office has been killed: let it go before starting afresh.
        c.reset();
        auto until = std::chrono::steady_clock::now() + kGrace;
        while (!PipeOwners(config.pipe).empty() && std::chrono::steady_clock::now() < until) {
            std::this_thread::sleep_for(kPoll);
        }
        c.reset(new OfficeConnection(config));
    }
    if (!start) return nullptr;
    c->launch(started);
    return c;
}

OfficeConnection::Attach OfficeConnection::attach(std::chrono::steady_clock::time_point deadline,
                                                  std::string& error) {
    Reference<css::uno::XComponentContext> local = LocalContext();
    Reference<connection::XConnection> link;
    try {
        link = connection::Connector::create(local)->connect(FromUtf8("pipe,name=" + config_.pipe));
    } catch (const connection::NoConnectException&) {
        return Attach::NothingListens;
    } catch (const css::uno::Exception& e) {
        error = Readable(e.Message);
        return Attach::Failed;
    }

    // Something holds the pipe; whether it answers is bounded like any call.
    *bridgeEnded_ = false;
    timedOut_ = false;
    watchdog_.arm(std::max(deadline - std::chrono::steady_clock::now(),
                           std::chrono::steady_clock::duration(std::chrono::seconds(1))));
    try {
        Reference<bridge::XBridge> made =
            bridge::BridgeFactory::create(local)->createBridge("", "urp", link, nullptr);
        {
            std::lock_guard<std::mutex> lock(bridgeMutex_);
            bridge_ = made;
        }
        Reference<lang::XComponent>(bridge_, UNO_QUERY_THROW)
            ->addEventListener(new BridgeWatch(bridgeEnded_));
        context_.set(bridge_->getInstance("StarOffice.ComponentContext"), UNO_QUERY_THROW);
        desktop_ = frame::Desktop::create(context_);
        desktop_->addTerminateListener(Reference<frame::XTerminateListener>(veto_.get()));
    } catch (const css::uno::Exception& e) {
        watchdog_.disarm();
        error = Readable(e.Message);
        try {
            if (bridge_.is()) Reference<lang::XComponent>(bridge_, UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
        }
        {
            std::lock_guard<std::mutex> lock(bridgeMutex_);
            bridge_.clear();
        }
        context_.clear();
        desktop_.clear();
        return timedOut_ ? Attach::Stuck : Attach::Failed;
    }
    watchdog_.disarm();
    std::vector<pid_t> owners = PipeOwners(config_.pipe);
    officePid_ = owners.empty() ? 0 : owners.front();
    return Attach::Attached;
}

void OfficeConnection::launch(std::shared_ptr<OfficeProcess>* started) {
    const std::filesystem::path home = ProgramFolder().parent_path();
    OfficeProcess::Environment env;
    try {
        PresetProfile(config_.profile, home);
        if (!config_.fontAliases.empty()) {
            env.emplace_back("FONTCONFIG_FILE",
                             WriteFontConfig(config_.profile, config_.fontAliases).string());
        }
    } catch (const FileError& e) {
        throw AutomationError(std::string("cannot start LibreOffice: ") + e.what());
    }
    const std::vector<std::string> args = {
        "-env:UserInstallation=" + ProfileUrl(config_.profile),
        headless_ ? "--headless" : "--invisible",
        "--norestore",
        "--nologo",
        "--nodefault",
        "--accept=pipe,name=" + config_.pipe + ";urp;",
    };
    const std::filesystem::path log = config_.profile / "soffice.log";
    std::shared_ptr<OfficeProcess> process = OfficeProcess::start(config_.program, args, env, log);
    if (started) *started = process;

    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::seconds(config_.timeoutSeconds);
    std::string error;
    for (;;) {
        Attach a = attach(deadline, error);
        if (a == Attach::Attached) return;
        if (a == Attach::Stuck) {
            process->killGroup();
            throw AutomationError("LibreOffice started but did not answer on the pipe " +
                                  config_.pipe + " within " + Seconds(config_.timeoutSeconds) +
                                  " and was ended (log: " + log.string() + ")");
        }
        // A non-zero exit is a failed start. A zero exit means the program
        // handed its arguments to an office already running on this profile,
        // which opens the pipe itself.
        if (std::optional<int> code = process->exitCode(); code && *code != 0) {
            throw AutomationError("LibreOffice (" + config_.program +
                                  ") ended at start with code " + std::to_string(*code) +
                                  " (log: " + log.string() + ")");
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            process->killGroup();
            throw AutomationError("LibreOffice did not open the pipe " + config_.pipe + " within " +
                                  Seconds(config_.timeoutSeconds) + " of its start and was ended" +
                                  (error.empty() ? "" : " (" + error + ")") +
                                  " (log: " + log.string() + ")");
        }
        std::this_thread::sleep_for(kPoll);
    }
}

OfficeConnection::~OfficeConnection() {
    bool ended = false;
    if (alive()) {
        try {
            guarded("closing the office connection", [&] {
                desktop_->removeTerminateListener(
                    Reference<frame::XTerminateListener>(veto_.get()));
                veto_->letGo();
                if (documents().empty()) {
                    try {
                        ended = desktop_->terminate();
                    } catch (const lang::DisposedException&) {
                        ended = true;  // gone before it answered
                    }
                }
            });
        } catch (const ExamError&) {
            // A stuck office has been ended by the watchdog; nothing more to do.
        }
    }
    veto_->letGo();
    if (bridge_.is() && !*bridgeEnded_) {
        try {
            Reference<lang::XComponent>(bridge_, UNO_QUERY_THROW)->dispose();
        } catch (const css::uno::Exception&) {
        }
    }
    if (ended && officePid_ > 0) {
        // The office shuts down on its own; the next connection to this pipe
        // waits for it to be gone (see AwaitEnding), so the caller does not.
        std::lock_guard<std::mutex> lock(EndingMutex());
        Ending()[config_.pipe] = officePid_;
    }
}

bool OfficeConnection::alive() const { return bridge_.is() && !*bridgeEnded_ && !timedOut_; }

std::vector<Reference<frame::XModel>> OfficeConnection::documents() const {
    std::vector<Reference<frame::XModel>> out;
    Reference<container::XEnumeration> e = desktop_->getComponents()->createEnumeration();
    while (e->hasMoreElements()) {
        Reference<frame::XModel> m(e->nextElement(), UNO_QUERY);
        if (m.is()) out.push_back(m);
    }
    return out;
}

std::vector<Reference<frame::XModel>> OfficeConnection::documents(OfficeApp app) const {
    std::vector<Reference<frame::XModel>> out;
    for (const Reference<frame::XModel>& m : documents()) {
        if (KindOf(m) == app) out.push_back(m);
    }
    return out;
}

void OfficeConnection::onExpire(int stage) {
    timedOut_ = true;
    endOffice();
    if (stage >= 1) {
        // The call is still blocked although the office was killed: cut the
        // link, which releases every call waiting on it.
        try {
            Reference<lang::XComponent> bridge;
            {
                std::lock_guard<std::mutex> lock(bridgeMutex_);
                bridge.set(bridge_, UNO_QUERY);
            }
            if (bridge.is()) bridge->dispose();
        } catch (const css::uno::Exception&) {
        }
    }
}

void OfficeConnection::endOffice() {
    // Only processes found serving the pipe now: an id remembered from earlier
    // may belong to another process by the time it is used.
    for (pid_t pid : PipeOwners(config_.pipe)) ::kill(pid, SIGKILL);
}

void OfficeConnection::failFromCaught(std::string_view what, const css::uno::Exception& e) {
    std::string type = ToUtf8(cppu::getCaughtException().getValueTypeName());
    std::string message = Readable(e.Message);
    if (timedOut_) {
        throw OfficeEndedError("LibreOffice did not answer within " +
                              Seconds(config_.timeoutSeconds) + " (" + std::string(what) +
                              "); the office process was ended");
    }
    if (*bridgeEnded_ || message.find("URP bridge") != std::string::npos) {
        *bridgeEnded_ = true;
        throw OfficeEndedError(endedMessage(what));
    }
    throw AutomationError(std::string(what) + ": " + message + " (" + type + ")");
}

std::string OfficeConnection::endedMessage(std::string_view what) const {
    if (timedOut_) {
        return "LibreOffice was ended after it did not answer within " +
               Seconds(config_.timeoutSeconds) + "; " + std::string(what) +
               " cannot run (the next use starts the office again)";
    }
    if (!bridge_.is()) return std::string(what) + ": not connected to LibreOffice";
    return "LibreOffice ended during " + std::string(what) +
           " (it was closed or crashed; the next use starts it again)";
}

std::optional<OfficeApp> KindOf(const Reference<frame::XModel>& model) {
    Reference<lang::XServiceInfo> info(model, UNO_QUERY);
    if (!info.is()) return std::nullopt;
    for (OfficeApp app : {OfficeApp::Word, OfficeApp::Excel, OfficeApp::PowerPoint}) {
        if (info->supportsService(rtl::OUString::createFromAscii(DocumentService(app)))) return app;
    }
    return std::nullopt;
}

}  // namespace office::uno
