#pragma once
// Puts the exam's LibreOffice session behind "word.application",
// "excel.application" and "powerpoint.application" for the graders and the
// operation window: the office program, pipe, profile and timeout come from the
// settings, the Chinese font aliases from the project's fontconfig file.

#include <memory>
#include <string>

#include "core/settings.h"

namespace office::uno {
class OfficeSession;
}

// The session for one client: `ticketNo` (GBK) names the pipe when the
// setting OfficePipe is empty, so two examinees on one machine never share an
// office. Installs it as the automation provider and returns it. Raises
// AutomationError when the settings cannot work (an unusable pipe name).
std::shared_ptr<office::uno::OfficeSession> InstallOfficeSession(const Settings& settings,
                                                                 const std::string& ticketNo);

// The fontconfig file with the aliases of the Chinese Office font names; empty
// when it cannot be found (the office then runs with the system fonts only).
std::string OfficeFontAliasesFile();
