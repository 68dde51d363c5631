/*
 * Prepares the files an office process reads at its start, and the URL that names its profile.
 * PresetProfile() collects the wanted settings, takes over the unrelated lines of an existing
 * settings file and puts its own after them; WriteFontConfig() generates its file whole. Both
 * compare the new text with what is on disk and write only a difference, through WriteAll(), which
 * replaces a file in one step. Failures to create a folder or write a file surface as FileError.
 */
#include "platform/office/uno/office_profile.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/errors.h"

namespace fs = std::filesystem;

namespace office::uno {

namespace {

// One setting: the node's path, the property in it and its value. The first two point at string
// literals and are not owned; the value may be computed, so it is.
struct Entry {
    const char* path;
    const char* prop;
    std::string value;
};

// Works in one pass over the input, so the ampersand that an escape brings in is not escaped
// again.
std::string XmlEscaped(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

// A file that cannot be opened reads as empty text. InstalledVersion() depends on this: without
// the registry file it finds no version and raises nothing.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The text goes to a neighbouring ".new" file that is then renamed over the target, so a reader
// finds either the old content or the new, never half of it. Being in the same folder keeps the
// rename within one file system.
void WriteAll(const fs::path& file, const std::string& text) {
    fs::path tmp = file;
    tmp += ".new";
    {
        std::ofstream out(tmp, std::ios::binary | std::ios::trunc);
        out << text;
        // Closed before the check, because buffered data may reach the disk only now and a full
        // disk would otherwise go unnoticed.
        out.close();
        if (!out) throw FileError("cannot write " + tmp.string());
    }
    std::error_code ec;
    fs::rename(tmp, file, ec);
    if (ec) throw FileError("cannot write " + file.string() + ": " + ec.message());
}

// The version the installation calls itself ("7.4"): a profile that recorded
// it as the last version used shows no what's-new bar.
std::string InstalledVersion(const fs::path& home) {
    const std::string xcd = ReadAll(home / "share" / "registry" / "main.xcd");
    const std::string prop = "<prop oor:name=\"ooSetupVersion\">";
    size_t at = xcd.find(prop);
    if (at == std::string::npos) return {};
    size_t value = xcd.find("<value>", at + prop.size());
    // A missing opening tag passes its npos on to end, so the one test below covers both tags.
    size_t end = value == std::string::npos ? value : xcd.find("</value>", value);
    // The distance includes the 7 characters of the opening tag, so at most 33 are left for the
    // version. For "7.4" it is 10, and the substring below takes 10 - 7 = 3 characters.
    if (end == std::string::npos || end - value > 40) return {};
    std::string v = xcd.substr(value + 7, end - value - 7);
    for (char c : v) {
        // Anything but digits and dots is no version; the empty result makes Presets() leave the
        // entry out.
        if (!((c >= '0' && c <= '9') || c == '.')) return {};
    }
    return v;
}

std::vector<Entry> Presets(const fs::path& home) {
    // Seconds since 1970: the donation and get-involved bars wait half a year
    // after the last time they were "shown".
    const std::string now = std::to_string(std::chrono::duration_cast<std::chrono::seconds>(
                                               std::chrono::system_clock::now().time_since_epoch())
                                               .count());
    // Paths and names must be spelled as the office writes them, since PresetProfile() recognises
    // the old lines by this text.
    std::vector<Entry> e = {
        {"/org.openoffice.Setup/Office", "ooSetupInstCompleted", "true"},
        {"/org.openoffice.Office.Common/Misc", "FirstRun", "false"},
        {"/org.openoffice.Office.Common/Misc", "ShowTipOfTheDay", "false"},
        {"/org.openoffice.Office.Common/Misc", "CrashReport", "false"},
        {"/org.openoffice.Office.Common/Misc", "UseDocumentOOoLockFile", "false"},
        {"/org.openoffice.Office.Common/Save/Document", "WarnAlienFormat", "false"},
        {"/org.openoffice.Office.Recovery/RecoveryInfo", "Enabled", "false"},
        {"/org.openoffice.Office.Recovery/AutoSave", "Enabled", "false"},
        {"/org.openoffice.Setup/Product", "LastTimeGetInvolvedShown", now},
        {"/org.openoffice.Setup/Product", "LastTimeDonateShown", now},
    };
    std::string version = InstalledVersion(home);
    if (!version.empty())
        e.push_back({"/org.openoffice.Setup/Product", "ooSetupLastVersion", version});
    return e;
}

// The start of this line, up to the property name, has to agree with the key in PresetProfile().
// Should they differ, each run would keep the old line and add another for the same setting.
std::string ItemLine(const Entry& e) {
    return std::string("<item oor:path=\"") + e.path + "\"><prop oor:name=\"" + e.prop +
           "\" oor:op=\"fuse\"><value>" + XmlEscaped(e.value) + "</value></prop></item>";
}

}  // namespace

void PresetProfile(const fs::path& profile, const fs::path& libreOfficeHome) {
    std::error_code ec;
    fs::create_directories(profile / "user", ec);
    if (ec)
        throw FileError("cannot create the office profile " + profile.string() + ": " +
                        ec.message());
    const fs::path file = profile / "user" / "registrymodifications.xcu";
    const std::vector<Entry> presets = Presets(libreOfficeHome);

    // The office writes one item a line; ours replace the lines of the same
    // setting and everything else stays.
    std::vector<std::string> kept;
    std::string existing = fs::exists(file) ? ReadAll(file) : std::string();
    // A file lacking either root tag, for instance one cut off while being written, is not merged:
    // its entries are given up and the file is built anew.
    bool wellFormed = existing.find("<oor:items") != std::string::npos &&
                      existing.find("</oor:items>") != std::string::npos;
    if (wellFormed) {
        std::istringstream in(existing);
        std::string line;
        while (std::getline(in, line)) {
            // The XML header and the root tags are dropped here because they are written afresh
            // below.
            if (line.find("<item ") == std::string::npos) continue;
            bool ours = false;
            for (const Entry& e : presets) {
                // The key includes the closing quote of the name, so FirstRun does not also remove
                // a property whose name merely begins that way.
                std::string key =
                    std::string("oor:path=\"") + e.path + "\"><prop oor:name=\"" + e.prop + "\"";
                ours = ours || line.find(key) != std::string::npos;
            }
            if (!ours) kept.push_back(line);
        }
    }
    std::string out =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<oor:items xmlns:oor=\"http://openoffice.org/2001/registry\" "
        "xmlns:xs=\"http://www.w3.org/2001/XMLSchema\" "
        "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">\n";
    for (const std::string& line : kept) out += line + "\n";
    for (const Entry& e : presets) out += ItemLine(e) + "\n";
    out += "</oor:items>\n";
    if (out != existing) WriteAll(file, out);
}

fs::path WriteFontConfig(const fs::path& profile, const fs::path& aliases) {
    // Checked up front because the generated configuration includes this file as one that must not
    // be missing.
    if (!fs::is_regular_file(aliases)) {
        throw FileError("the font aliases file " + aliases.string() + " does not exist");
    }
    std::error_code ec;
    fs::create_directories(profile, ec);
    if (ec)
        throw FileError("cannot create the office profile " + profile.string() + ": " +
                        ec.message());
    const fs::path file = profile / "fonts.conf";
    std::string text =
        "<?xml version=\"1.0\"?>\n"
        "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
        "<!-- Written by the exam client for its LibreOffice process. -->\n"
        "<fontconfig>\n"
        "  <include ignore_missing=\"no\">" +
        XmlEscaped(fs::absolute(aliases).string()) +
        "</include>\n"
        "  <include ignore_missing=\"yes\">/etc/fonts/fonts.conf</include>\n"
        "</fontconfig>\n";
    if (!fs::exists(file) || ReadAll(file) != text) WriteAll(file, text);
    return file;
}

std::string ProfileUrl(const fs::path& profile) {
    static const char* kHex = "0123456789ABCDEF";
    std::string url = "file://";
    // Trailing slashes are removed so that one folder gives one URL; the root "/" keeps its own.
    std::string path = fs::absolute(profile).lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    // Taken as unsigned: the bytes of non-ASCII UTF-8 characters could otherwise be negative and
    // index outside kHex. A space, byte 32, has the halves 2 and 0 and becomes %20.
    for (unsigned char c : path) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                     c == '/' || c == '-' || c == '_' || c == '.' || c == '~';
        if (plain) {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

}  // namespace office::uno
