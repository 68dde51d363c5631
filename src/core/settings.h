#pragma once
// Settings of the exam client and the bank tool: defaults, then an INI file,
// then EXAM_-prefixed environment variables, then command-line options.
// Keys and passwords are never printed or logged: describe() masks them.

#include <filesystem>
#include <string>
#include <vector>

struct Settings {
    // All texts here are UTF-8 (they come from files, environment and command line);
    // keys are converted to GBK bytes where the cipher or engine needs them.
    std::string FieldCipherKey = "KovaRed";
    std::string SystemBankPassword = "mosquitofenderlarkyb";
    std::string ExamineeDbPassword = "tovrelm";
    std::filesystem::path BankPath;    // default: ../qbank/系统题库.mdb from the working folder
    std::filesystem::path WorkRoot;    // default: the user's home folder
    std::string OfficeProgram = "soffice";
    std::string OfficePipe;            // default: made from the user id and the ticket number
    std::filesystem::path OfficeProfile;  // default: under the user's cache folder

    // Defaults filled in (BankPath, WorkRoot, OfficeProfile).
    static Settings defaults();

    // Loads defaults, then the INI file (`--config FILE`, else exam-client.ini in the
    // XDG config folder, if present), then the environment, then the options
    // `--Name=value` / `--Name value` in argv. Options it does not know are left in
    // `rest` for the caller (argv[0] first). Raises ExamError on a bad option or
    // an unreadable --config file.
    static Settings load(int argc, char** argv, std::vector<std::string>* rest = nullptr);

    // Names and values, secrets shown as "********".
    std::string describe() const;

    // The pipe name to use for a ticket number when OfficePipe is empty.
    std::string officePipeFor(const std::string& ticketNo) const;
};
