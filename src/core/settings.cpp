/*
 * Builds one settings value in layers, where each layer overwrites what an earlier one set. A
 * single table ties a setting's name to its kind and to the member that holds it, and name lookup,
 * assignment, the final emptiness check and the printed listing all work from its rows.
 * Command-line options are parsed first, because --config decides which file is read, but they are
 * assigned last so that they win. Values from the file, the environment and the options all pass
 * through Assign(), so the same parsing rules hold wherever a value comes from.
 */
#include "core/settings.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fstream>
#include <sstream>

#include "platform/errors.h"

// POSIX leaves the declaration of environ to the program that uses it.
extern char** environ;

namespace fs = std::filesystem;

namespace {

// The kind decides which member pointer of a Field is valid and how a value is parsed and shown.
// Text and Secret are stored alike and differ only in Mask().
enum class Kind { Text, Secret, Path, Seconds };

// One row of the settings table. Exactly one of the three member pointers is set, and it must
// match the kind: text for Text and Secret, path for Path, number for Seconds. The pointer is
// picked by kind without a null check, so a row where the two disagree would go through a null
// member pointer.
struct Field {
    const char* name;
    Kind kind;
    // Read only by the last check in load(), which passes over Seconds rows because a number can't
    // be empty.
    bool mayBeEmpty;
    std::string Settings::*text;
    fs::path Settings::*path;
    int Settings::*number;
};

// Every setting by name, in the order describe() lists them.
const Field kFields[] = {
    {"FieldCipherKey", Kind::Secret, false, &Settings::FieldCipherKey, nullptr, nullptr},
    {"SystemBankPassword", Kind::Secret, false, &Settings::SystemBankPassword, nullptr, nullptr},
    {"ExamineeDbPassword", Kind::Secret, false, &Settings::ExamineeDbPassword, nullptr, nullptr},
    {"BankPath", Kind::Path, false, nullptr, &Settings::BankPath, nullptr},
    {"WorkRoot", Kind::Path, false, nullptr, &Settings::WorkRoot, nullptr},
    {"OfficeProgram", Kind::Text, false, &Settings::OfficeProgram, nullptr, nullptr},
    {"OfficePipe", Kind::Text, true, &Settings::OfficePipe, nullptr, nullptr},
    {"OfficeProfile", Kind::Path, false, nullptr, &Settings::OfficeProfile, nullptr},
    {"OfficeTimeoutSeconds", Kind::Seconds, false, nullptr, nullptr,
     &Settings::OfficeTimeoutSeconds},
};

// Exact, case-sensitive search; null means that no setting has this name. The result points into
// the constant table, so callers may keep it and compare pointers to find repeats.
const Field* FindField(const std::string& name) {
    for (const Field& f : kFields) {
        if (name == f.name) return &f;
    }
    return nullptr;
}

std::string KnownNames() {
    std::string s;
    for (const Field& f : kFields) {
        if (!s.empty()) s += ", ";
        s += f.name;
    }
    return s;
}

// Stores an empty text or path as it is, because a later layer may still replace it; load()
// refuses whatever is empty at the end. A bad number throws at once, even when a later layer would
// have replaced it.
void Assign(Settings& s, const Field& f, const std::string& value) {
    if (f.kind == Kind::Seconds) {
        // Whole seconds, 1 or more; anything else is refused, not guessed at.
        int n = 0;
        // from_chars stops at the first character it can't use, so the end pointer is compared
        // with the end of the text: "30s" yields 30 but stops at the "s" and is refused. "0" fails
        // the test n < 1, and a number too large for an int sets ec.
        auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
        if (value.empty() || ec != std::errc() || end != value.data() + value.size() || n < 1) {
            throw ExamError(std::string("setting ") + f.name +
                            " must be a whole number of seconds (1 or more), not \"" + value +
                            "\"");
        }
        s.*f.number = n;
    } else if (f.kind == Kind::Path) {
        // Taken from the working folder now, so that a later change of folder
        // does not move the files.
        fs::path p(value);
        // An empty value must stay empty: joined to the working folder it would become a non-empty
        // path and slip past the check in load().
        s.*f.path = value.empty() || p.is_absolute() ? p : fs::current_path() / p;
    } else {
        s.*f.text = value;
    }
}

// A variable that is missing and one that is set to nothing both give an empty string, so callers
// treat them alike.
std::string Lookup(const Settings::Environment& env, const char* name) {
    auto it = env.find(name);
    return it == env.end() ? std::string() : it->second;
}

fs::path HomeFolder(const Settings::Environment& env) {
    std::string home = Lookup(env, "HOME");
    if (!home.empty()) return home;
    // The user database is asked only when HOME is missing or empty. pw_dir lies in storage that a
    // later getpwuid() may reuse, so it is copied into the returned path here.
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir) return pw->pw_dir;
    throw ExamError("cannot find the user's home folder: HOME is not set");
}

// $XDG_..._HOME when set to an absolute path (the XDG rule), else the fallback
// under the home folder.
fs::path XdgFolder(const Settings::Environment& env, const char* var, const char* underHome) {
    fs::path p = Lookup(env, var);
    if (!p.empty() && p.is_absolute()) return p;
    return HomeFolder(env) / underHome;
}

// The carriage return counts as a blank because getline() removes only the newline; in a file with
// CRLF line ends it would otherwise stay at the end of the value.
std::string Trim(const std::string& s) {
    size_t b = s.find_first_not_of(" \t\r");
    if (b == std::string::npos) return std::string();
    size_t e = s.find_last_not_of(" \t\r");
    return s.substr(b, e - b + 1);
}

// Reads "Name=value" lines; blank lines and lines starting with ";" or "#" are
// skipped; a section header may only be [General] (what QSettings writes).
// A value may be put in double quotes to keep blanks at its ends.
void ReadIni(Settings& s, const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        throw ExamError("cannot read the settings file " + file.string() + ": " +
                        std::strerror(errno));
    }
    std::ostringstream all;
    all << in.rdbuf();
    std::string textData = all.str();
    // A UTF-8 byte order mark would otherwise become part of the first line, whose name or section
    // header would then not be recognised.
    if (textData.rfind("\xEF\xBB\xBF", 0) == 0) textData.erase(0, 3);

    // Values are held back until the whole file is parsed, so a malformed line, a repeated name or
    // an unknown name leaves s unchanged. Unknown names are collected so that one message can list
    // them all.
    std::vector<std::pair<const Field*, std::string>> values;
    std::vector<std::string> unknown;
    std::istringstream lines(textData);
    std::string line;
    int lineNo = 0;
    while (std::getline(lines, line)) {
        ++lineNo;
        std::string t = Trim(line);
        if (t.empty() || t[0] == ';' || t[0] == '#') continue;
        const std::string where = file.string() + " line " + std::to_string(lineNo);
        if (t.front() == '[') {
            if (t != "[General]") {
                throw ExamError("settings file " + where + ": unknown section " + t +
                                " (settings go at the top or under [General])");
            }
            continue;
        }
        // The split is at the first '=', so a value may contain further ones.
        size_t eq = t.find('=');
        // The line itself is not quoted in the message: it may hold a password.
        if (eq == std::string::npos) throw ExamError("settings file " + where + " has no '='");
        std::string name = Trim(t.substr(0, eq));
        std::string value = Trim(t.substr(eq + 1));
        if (name.empty()) throw ExamError("settings file " + where + " has no name before '='");
        // The size test keeps a single quote mark from counting as both the opening and the
        // closing one. Blanks outside the quotes are already gone here, so only those inside
        // survive, and "" gives an empty value.
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') {
            value = value.substr(1, value.size() - 2);
        }
        const Field* f = FindField(name);
        if (!f) {
            unknown.push_back(name);
            continue;
        }
        // A name has one row in the table, so equal pointers mean the same setting. Repeated
        // command-line options are not refused like this: there the last one wins.
        for (const auto& v : values) {
            if (v.first == f)
                throw ExamError("settings file " + where + " sets " + name + " again");
        }
        values.emplace_back(f, value);
    }
    if (!unknown.empty()) {
        std::string names;
        for (const std::string& n : unknown) names += (names.empty() ? "" : ", ") + n;
        throw ExamError("settings file " + file.string() + " has unknown settings: " + names +
                        " (known: " + KnownNames() + ")");
    }
    for (const auto& [f, value] : values) Assign(s, *f, value);
}

// The text describe() shows for one field. The Secret case returns a fixed string without reading
// the member, so not even the length of the value shows.
std::string Mask(const Field& f, const Settings& s) {
    switch (f.kind) {
        case Kind::Secret:
            return "********";
        case Kind::Path:
            return (s.*f.path).string();
        case Kind::Seconds:
            return std::to_string(s.*f.number);
        case Kind::Text:
            break;
    }
    const std::string& v = s.*f.text;
    // Empty is a valid state for OfficePipe: officePipeFor() then makes the name from a ticket
    // number, which is not known here.
    if (v.empty() && f.text == &Settings::OfficePipe) return "(from the user id and ticket number)";
    return v;
}

}  // namespace

Settings Settings::defaults() { return defaults(processEnvironment()); }

// These three paths depend on the running process, so they are filled in here and not by member
// initialisers. A home folder must be found even when a later layer replaces WorkRoot, since
// HomeFolder() throws otherwise.
Settings Settings::defaults(const Environment& env) {
    Settings s;
    s.BankPath = fs::current_path() / ".." / "qbank" / "系统题库.mdb";
    s.WorkRoot = HomeFolder(env);
    s.OfficeProfile = XdgFolder(env, "XDG_CACHE_HOME", ".cache") / "exam-client" / "office-profile";
    return s;
}

Settings::Environment Settings::processEnvironment() {
    Environment env;
    for (char** e = environ; e && *e; ++e) {
        const char* eq = std::strchr(*e, '=');
        // emplace() keeps the first entry if a name occurs twice, and an entry without '=' is
        // passed over.
        if (eq) env.emplace(std::string(*e, static_cast<size_t>(eq - *e)), std::string(eq + 1));
    }
    return env;
}

Settings Settings::load(int argc, char** argv, std::vector<std::string>* rest) {
    std::vector<std::string> args(argv, argv + argc);
    return load(args, processEnvironment(), rest);
}

Settings Settings::load(const std::vector<std::string>& args, const Environment& env,
                        std::vector<std::string>* rest) {
    std::vector<std::string> leftOver;
    std::vector<std::pair<const Field*, std::string>> options;
    fs::path configFile;
    bool configGiven = false;

    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // The program name is passed on whatever it looks like, and so are words without a leading
        // "--", in their original order.
        if (i == 0 || a.rfind("--", 0) != 0) {
            leftOver.push_back(a);
            continue;
        }
        if (a == "--") {
            // Copying starts at i, so the "--" itself is kept and the caller can see where it
            // stood.
            leftOver.insert(leftOver.end(), args.begin() + static_cast<long>(i), args.end());
            break;
        }
        size_t eq = a.find('=');
        // Skips the two dashes and stops before the '=': in "--WorkRoot=/tmp" the '=' is at index
        // 10, so the name is 8 characters long.
        std::string name = a.substr(2, eq == std::string::npos ? std::string::npos : eq - 2);
        const Field* f = FindField(name);
        if (!f && name != "config") {
            // Only the option word is passed on here. A separate value behind it comes up in the
            // next round and, having no "--", is left over too.
            leftOver.push_back(a);
            continue;
        }
        std::string value;
        if (eq != std::string::npos) {
            value = a.substr(eq + 1);
        } else if (i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0) {
            // Advancing i uses up the value, so the loop does not meet it again as a word of its
            // own. A value that begins with "--" is accepted only in the '=' form.
            value = args[++i];
        } else {
            throw ExamError("option --" + name + " needs a value (--" + name + "=VALUE or --" +
                            name + " VALUE)");
        }
        if (f) {
            options.emplace_back(f, value);
        } else {
            configFile = value;
            configGiven = true;
        }
    }

    Settings s = defaults(env);

    if (configGiven) {
        if (configFile.empty()) throw ExamError("option --config needs a file name");
        std::error_code ec;
        if (!fs::exists(configFile, ec)) {
            throw ExamError("settings file " + configFile.string() +
                            " (from --config) does not exist");
        }
        // On Linux a directory can be opened as a stream, so the open test in ReadIni() alone
        // would not turn it away.
        if (!fs::is_regular_file(configFile, ec)) {
            throw ExamError("settings file " + configFile.string() +
                            " (from --config) is not a file");
        }
    } else {
        configFile = XdgFolder(env, "XDG_CONFIG_HOME", ".config") / "exam-client.ini";
        std::error_code ec;
        // The standard file is optional: an empty path makes the block below skip reading and
        // leaves ConfigFile empty.
        if (!fs::exists(configFile, ec)) configFile.clear();
    }
    if (!configFile.empty()) {
        ReadIni(s, configFile);
        s.ConfigFile = configFile.is_absolute() ? configFile : fs::current_path() / configFile;
    }

    for (const Field& f : kFields) {
        // Looks up known names only, so other EXAM_ variables are ignored without an error. A
        // variable that is set but empty still counts and overwrites the earlier value.
        auto it = env.find(std::string("EXAM_") + f.name);
        if (it != env.end()) Assign(s, f, it->second);
    }
    for (const auto& [f, value] : options) Assign(s, *f, value);

    // Runs after all layers, so an empty value in the file does no harm when the environment or an
    // option fills it.
    for (const Field& f : kFields) {
        if (f.kind == Kind::Seconds) continue;  // checked when assigned
        bool empty = f.kind == Kind::Path ? (s.*f.path).empty() : (s.*f.text).empty();
        if (empty && !f.mayBeEmpty) throw ExamError(std::string("setting ") + f.name + " is empty");
    }

    // Written only after every check has passed, so a failed load leaves the caller's vector as it
    // was.
    if (rest) *rest = std::move(leftOver);
    return s;
}

std::string Settings::describe() const {
    std::string out;
    for (const Field& f : kFields) out += std::string(f.name) + " = " + Mask(f, *this) + "\n";
    out += "(settings file: " + (ConfigFile.empty() ? std::string("none") : ConfigFile.string()) +
           ")\n";
    return out;
}

std::string Settings::officePipeFor(const std::string& ticketNo) const {
    if (!OfficePipe.empty()) return OfficePipe;
    static const char hex[] = "0123456789abcdef";
    std::string name = "exam-office-" + std::to_string(getuid()) + "-";
    // The underscore is itself written as _5f, so different tickets can't give the same name:
    // "12-3" becomes "12_2d3". Reading bytes as unsigned keeps c >> 4 between 0 and 15 for bytes
    // above 127 as well.
    for (unsigned char c : ticketNo) {
        if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
            name += static_cast<char>(c);
        } else {
            name += '_';
            name += hex[c >> 4];
            name += hex[c & 0xF];
        }
    }
    return name;
}
