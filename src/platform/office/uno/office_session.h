#pragma once
// The exam's LibreOffice session, as the program sees it: the provider of
// "word.application", "excel.application" and "powerpoint.application"
// (install it with office::SetOleProvider), and the few things the exam does
// with the office outside automation.
//
// One office process serves the exam, on the configured pipe and private
// profile. create() attaches to it when it answers and starts it otherwise
// (headless without a display); active() only attaches. The three
// application objects share the process; it ends when no object of any of
// them is held (by this or any other client) and no document is open. When
// it dies, calls on the objects made before fail with AutomationError and the
// next create() starts a fresh process.
//
// Used from one thread (the GUI thread). No UNO type appears here.

#include <sys/types.h>

#include <array>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/office/ole.h"
#include "platform/office/uno/office_app.h"
#include "platform/office/uno/office_config.h"

namespace office::uno {

class OfficeConnection;
class OfficeApplication;
class OfficeProcess;

class OfficeSession : public OleProvider {
public:
    // AutomationError when the configuration cannot work (see CheckConfig).
    explicit OfficeSession(OfficeConfig config);
    ~OfficeSession() override;
    OfficeSession(const OfficeSession&) = delete;
    OfficeSession& operator=(const OfficeSession&) = delete;

    // The application object; null from active() when no office answers.
    // AutomationError for another program identifier ("invalid class string")
    // and when the office cannot be reached or started.
    std::shared_ptr<Dispatch> active(std::string_view progId) override;
    std::shared_ptr<Dispatch> create(std::string_view progId) override;
    // While a token lives, the session holds the office it reaches (the one
    // running now, or the next one it attaches to or starts), so that an
    // application's Quit closes its documents but does not end the process.
    // When the last token goes, the office ends as usual if nothing else holds
    // it and no document is open.
    std::shared_ptr<void> hold() override;

    // Whether an office answers on the pipe. Something there that does not
    // answer within the timeout is ended and does not count.
    bool running();
    // Whether the office holds an open document of that application: what
    // "that application's main window exists" means for the exam.
    bool hasDocuments(OfficeApp app);
    // Opens a document for the examinee in the exam's office, in a window
    // (hidden when the office runs headless), starting the office when
    // needed; a document already open is brought to the front. The office
    // keeps running while the document is open.
    void openForExaminee(const std::filesystem::path& file);
    // The office process serving the pipe; 0 when none.
    pid_t officePid();

    const OfficeConfig& config() const { return config_; }

private:
    std::shared_ptr<OfficeConnection> connection(bool start);
    std::shared_ptr<OfficeApplication> application(std::string_view progId, bool start);

    // Shared with the tokens, which may outlive the session.
    struct Holds {
        int count = 0;
        std::shared_ptr<OfficeConnection> pinned;
    };

    OfficeConfig config_;
    std::shared_ptr<Holds> holds_ = std::make_shared<Holds>();
    std::weak_ptr<OfficeConnection> current_;
    std::array<std::weak_ptr<OfficeApplication>, 3> apps_;
    // Offices this session started, reaped once they end.
    std::vector<std::shared_ptr<OfficeProcess>> started_;
};

}  // namespace office::uno
