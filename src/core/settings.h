#pragma once
// Settings of the exam client and the bank tool: defaults, then an INI file,
// then EXAM_-prefixed environment variables, then command-line options.
// Keys and passwords are never printed or logged: describe() masks them.

#include <filesystem>
#include <map>
#include <string>
#include <vector>

struct Settings {
    // Environment variables by name, as load() sees them.
    using Environment = std::map<std::string, std::string>;

    // All texts here are UTF-8 (they come from files, environment and command line);
    // keys are converted to GBK bytes where the cipher or engine needs them.
    std::string FieldCipherKey = "KovaRed";
    std::string SystemBankPassword = "mosquitofenderlarkyb";
    std::string ExamineeDbPassword = "tovrelm";
    std::filesystem::path BankPath;  // default: ../qbank/系统题库.mdb from the working folder
    std::filesystem::path WorkRoot;  // default: the user's home folder
    std::string OfficeProgram = "soffice";
    std::string OfficePipe;               // default: made from the user id and the ticket number
    std::filesystem::path OfficeProfile;  // default: under the user's cache folder
    // A call that the office does not answer within this time fails (and the
    // office process is ended), so that nothing waits forever on it.
    int OfficeTimeoutSeconds = 30;

    // Not a setting: the INI file that was read, empty when none was.
    std::filesystem::path ConfigFile;

    // Defaults filled in (BankPath, WorkRoot, OfficeProfile), from the process
    // environment or from `env` ($HOME, $XDG_CACHE_HOME).
    static Settings defaults();
    static Settings defaults(const Environment& env);

    // Loads defaults, then the INI file (`--config FILE`, else exam-client.ini in the
    // XDG config folder, if present), then the environment, then the options
    // `--Name=value` / `--Name value` in argv. Options it does not know are left in
    // `rest` for the caller (argv[0] first; everything from a "--" on is left too).
    // Relative paths are taken from the working folder and stored absolute.
    // Raises ExamError on a bad option (a setting without a value), a --config
    // file that is missing or unreadable, a malformed INI line, unknown names in
    // the INI file (all of them named), or an empty required setting (every one
    // except OfficePipe), or an OfficeTimeoutSeconds that is not a whole
    // number of at least 1.
    static Settings load(int argc, char** argv, std::vector<std::string>* rest = nullptr);
    // The same from given arguments (args[0] is the program) and environment.
    static Settings load(const std::vector<std::string>& args, const Environment& env,
                         std::vector<std::string>* rest = nullptr);

    // The process environment as a map.
    static Environment processEnvironment();

    // One "Name = value" line per setting, secrets shown as "********".
    std::string describe() const;

    // OfficePipe when it is set, else a name made from the user id and the
    // ticket number (bytes other than letters and digits written as _xx hex, so
    // the name is safe inside an office connection string).
    std::string officePipeFor(const std::string& ticketNo) const;
};
