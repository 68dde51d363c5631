#pragma once
// The base of every automation object backed by LibreOffice: it holds the
// office connection (and with it the office process), and runs its members
// as guarded calls, so that each get / put / call is bounded by the timeout
// and fails with AutomationError instead of letting a UNO exception out.

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/office/dispatch.h"
#include "platform/office/uno/office_connection.h"

namespace office::uno {

class UnoObject : public Dispatch {
public:
    explicit UnoObject(std::shared_ptr<OfficeConnection> connection)
        : connection_(std::move(connection)) {}

    // The connection; AutomationError once the object let go of it (an
    // application after Quit).
    OfficeConnection& connection() const {
        if (!connection_) {
            throw AutomationError(typeName() +
                                  " is no longer connected to the office (it has quit)");
        }
        return *connection_;
    }
    const std::shared_ptr<OfficeConnection>& connectionPtr() const { return connection_; }

protected:
    // Runs `f` as one guarded call named "<type>.<member>".
    template <class F>
    auto guarded(std::string_view member, F&& f) -> decltype(f()) {
        checkUsable();
        std::string what = typeName();
        if (!member.empty()) what += "." + std::string(member);
        // Held for the call: a member that lets go of the connection (Quit)
        // must not end it under the call's feet.
        std::shared_ptr<OfficeConnection> keep = connection_;
        connection();
        return keep->guarded(what, std::forward<F>(f));
    }
    // Raises AutomationError when the object can no longer be used (its
    // application has quit).
    virtual void checkUsable() const {}
    void releaseConnection() { connection_.reset(); }

private:
    std::shared_ptr<OfficeConnection> connection_;
};

}  // namespace office::uno
