#pragma once
// How to reach the exam's LibreOffice: filled by the program from its settings
// (this layer sits below them and takes plain values).

#include <filesystem>
#include <string>

namespace office::uno {

struct OfficeConfig {
    enum class Display {
        Automatic,  // headless when neither $DISPLAY nor $WAYLAND_DISPLAY is set
        Headless,   // never a window (tests, servers)
        Windows,    // started invisible; documents can be shown
    };

    // The program to start: "soffice" is looked up on PATH.
    std::string program = "soffice";
    // The pipe the office accepts connections on; every client of the exam
    // uses the same one. Letters, digits and "-_." only.
    std::string pipe;
    // The private user profile folder (created and preset when missing).
    std::filesystem::path profile;
    // Every call that LibreOffice does not answer within this time fails with
    // AutomationError, and the office process is ended to get there.
    int timeoutSeconds = 30;
    // The fontconfig aliases of the Chinese Office font names (the project's
    // data/fontconfig file); empty runs the office with the system fonts only.
    std::filesystem::path fontAliases;
    Display display = Display::Automatic;
};

// Whether an office started under `config` runs headless now.
bool RunsHeadless(const OfficeConfig& config);

// Raises AutomationError when the configuration cannot work: an empty pipe or
// one with characters the connection string cannot carry, an empty profile
// folder, a timeout below one second.
void CheckConfig(const OfficeConfig& config);

}  // namespace office::uno
