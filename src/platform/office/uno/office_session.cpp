/*
 * Gives out application objects by program id and runs them over one shared office connection.
 * Connection and applications are remembered only weakly, so they last as long as somebody uses
 * them; a token from hold() pins the connection in between. Requests that need the office pass
 * through connection(), which reuses a living connection or opens another, and whose start
 * argument tells whether an office may be launched for it. Launched processes are kept in started_
 * until they end.
 */
#include "platform/office/uno/office_session.h"

#include <algorithm>
#include <csignal>
#include <com/sun/star/awt/XTopWindow.hpp>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/task/InteractionHandler.hpp>

#include "platform/errors.h"
#include "platform/office/uno/office_application.h"
#include "platform/office/uno/office_connection.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::uno {

OfficeSession::OfficeSession(OfficeConfig config) : config_(std::move(config)) {
    CheckConfig(config_);
    // The bridge writes to the office's pipe; when the office has just died, a
    // write would raise SIGPIPE and end the whole exam program. Ignored, the
    // write fails and the call reports the office's end as an automation error.
    std::signal(SIGPIPE, SIG_IGN);
}

OfficeSession::~OfficeSession() = default;

std::shared_ptr<OfficeConnection> OfficeSession::connection(bool start) {
    // Asking for the exit code also reaps an ended process, so this sweep keeps zombies from
    // piling up. It runs at every call, even when the connection is still good.
    started_.erase(std::remove_if(started_.begin(), started_.end(),
                                  [](const std::shared_ptr<OfficeProcess>& p) {
                                      return p->exitCode().has_value();
                                  }),
                   started_.end());
    std::shared_ptr<OfficeConnection> c = current_.lock();
    if (!c || !c->alive()) {
        std::shared_ptr<OfficeProcess> process;
        c = OfficeConnection::open(config_, start, &process);
        // Recorded whether or not a connection came of it: an OfficeProcess destroyed while its
        // process runs could no longer reap it.
        if (process) started_.push_back(process);
        if (c) current_ = c;
    }
    if (c && holds_->count > 0) holds_->pinned = c;  // replaces a dead one
    return c;
}

std::shared_ptr<void> OfficeSession::hold() {
    struct Token {
        std::shared_ptr<Holds> holds;
        ~Token() {
            if (--holds->count == 0) holds->pinned.reset();
        }
    };
    // The token shares ownership of the counter, so it may outlive the session. It is allocated
    // before the count goes up, so a failed allocation leaves the count right. With two tokens
    // out, releasing one leaves 1 and the pin; releasing the second reaches 0 and drops the pin.
    auto token = std::make_shared<Token>();
    token->holds = holds_;
    ++holds_->count;
    // No connection is opened just for holding. If none is alive now, connection() pins the next
    // one it obtains.
    if (std::shared_ptr<OfficeConnection> c = current_.lock(); c && c->alive()) holds_->pinned = c;
    return token;
}

std::shared_ptr<OfficeApplication> OfficeSession::application(std::string_view progId, bool start) {
    std::optional<OfficeApp> app = AppFromProgId(progId);
    if (!app) throw AutomationError("invalid class string \"" + std::string(progId) + "\"");
    // A reference, so that the assignment below updates the entry in apps_.
    std::weak_ptr<OfficeApplication>& slot = apps_[static_cast<size_t>(*app)];
    std::shared_ptr<OfficeApplication> a = slot.lock();
    // An object that has quit or lost its connection is not revived. Callers still holding it keep
    // the old object, while the slot moves on to a new one.
    if (a && !a->hasQuit() && a->connection().alive()) return a;
    std::shared_ptr<OfficeConnection> c = connection(start);
    // Null tells the caller that there is no office to talk to, which is not an error when none
    // was to be started.
    if (!c) return nullptr;
    a = std::make_shared<OfficeApplication>(*app, c);
    slot = a;
    return a;
}

std::shared_ptr<Dispatch> OfficeSession::active(std::string_view progId) {
    return application(progId, false);
}

std::shared_ptr<Dispatch> OfficeSession::create(std::string_view progId) {
    // While an earlier application object of this kind is in use and alive, the same object is
    // returned rather than a second one.
    return application(progId, true);
}

bool OfficeSession::running() {
    try {
        return connection(false) != nullptr;
    } catch (const AutomationError&) {
        return false;  // something on the pipe that does not answer (and has been ended)
    }
}

bool OfficeSession::hasDocuments(OfficeApp app) {
    std::shared_ptr<OfficeConnection> c;
    try {
        c = connection(false);
    } catch (const AutomationError&) {
        return false;  // as running()
    }
    if (!c) return false;
    // Outside the try block, so a failure while asking a connected office reaches the caller and
    // is not taken for "no documents".
    return c->guarded("looking for open documents", [&] { return !c->documents(app).empty(); });
}

void OfficeSession::openForExaminee(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw AutomationError("cannot open " + file.string() +
                              " for the examinee: the file does not exist");
    }
    // The open documents are compared by path text, so the path has to be absolute and free of dot
    // parts: /work/./a.docx becomes /work/a.docx. Symbolic links are not resolved.
    const std::filesystem::path wanted = std::filesystem::absolute(file).lexically_normal();
    std::shared_ptr<OfficeConnection> c = connection(true);
    c->guarded("opening " + wanted.string(), [&] {
        // A file that is already open is brought to the front instead of being loaded a second
        // time.
        for (const Reference<frame::XModel>& m : c->documents()) {
            if (NativePath(m->getURL()) != wanted) continue;
            Reference<frame::XController> controller = m->getCurrentController();
            // A document may have no controller, and then no window to raise; it still counts as
            // open and nothing is loaded.
            Reference<frame::XFrame> frame = controller.is() ? controller->getFrame() : nullptr;
            if (frame.is() && !c->headless()) {
                // Shown first, because the document may have been loaded hidden.
                frame->getContainerWindow()->setVisible(true);
                Reference<awt::XTopWindow> top(frame->getContainerWindow(), UNO_QUERY);
                if (top.is()) top->toFront();
                frame->activate();
            }
            return;
        }
        // The examinee's own opening: with the office's questions (a locked
        // file, a repair) shown to the examinee.
        Reference<frame::XComponentLoader> loader(c->desktop(), UNO_QUERY_THROW);
        Reference<lang::XComponent> doc = loader->loadComponentFromURL(
            FileUrl(wanted), "_default", 0,
            Properties(
                {{"Hidden", css::uno::Any(c->headless())},
                 {"InteractionHandler", css::uno::Any(task::InteractionHandler::createWithParent(
                                            c->context(), nullptr))}}));
        // Loading can also fail by returning an empty reference instead of throwing.
        if (!doc.is()) throw AutomationError("LibreOffice could not open " + wanted.string());
    });
}

pid_t OfficeSession::officePid() {
    std::shared_ptr<OfficeConnection> c = current_.lock();
    // A living connection's own pid comes first. Otherwise the owner of the pipe is looked up,
    // which needs no answer from the office; 0 means that nobody serves it.
    if (c && c->alive() && c->officePid() > 0) return c->officePid();
    std::vector<pid_t> owners = PipeOwners(config_.pipe);
    return owners.empty() ? 0 : owners.front();
}

}  // namespace office::uno
