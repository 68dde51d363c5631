#include "grading/office_setup.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/office/calc/excel_model.h"
#include "platform/office/impress/powerpoint_model.h"
#include "platform/office/writer/word_object_model.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_config.h"
#include "platform/office/uno/office_session.h"

std::string OfficeFontAliasesFile() {
    // EXAM_FONT_ALIASES lets an installation keep the file elsewhere; the
    // build knows where the source tree keeps it.
    std::error_code ec;
    if (const char* env = std::getenv("EXAM_FONT_ALIASES"); env && *env) {
        if (std::filesystem::is_regular_file(env, ec)) return env;
        return {};
    }
    const std::filesystem::path built = EXAM_FONT_ALIASES_FILE;
    return std::filesystem::is_regular_file(built, ec) ? built.string() : std::string();
}

std::shared_ptr<office::uno::OfficeSession> InstallOfficeSession(const Settings& settings,
                                                                 const std::string& ticketNo) {
    // The object models hang their members on the session's application and
    // document objects; registering twice does nothing.
    office::writer::InstallWordObjectModel();
    office::calc::RegisterExcelModel();
    office::impress::RegisterPowerPointModel();

    office::uno::OfficeConfig config;
    config.program = settings.OfficeProgram;
    config.pipe = settings.officePipeFor(ticketNo);
    config.profile = settings.OfficeProfile;
    config.timeoutSeconds = settings.OfficeTimeoutSeconds;
    config.fontAliases = OfficeFontAliasesFile();
    auto session = std::make_shared<office::uno::OfficeSession>(config);
    office::SetOleProvider(session);
    return session;
}
