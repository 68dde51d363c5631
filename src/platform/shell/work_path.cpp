#include "platform/shell/work_path.h"

#include <QString>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace fs = std::filesystem;

namespace shell {
namespace {

[[noreturn]] void Refuse(std::string_view gbkPath, const std::string& why) {
    throw FileError("path \"" + text::GbkToUtf8(gbkPath) +
                    "\" from the question bank is refused: " + why);
}

std::vector<std::string> SplitComponents(std::string_view utf8) {
    std::vector<std::string> parts;
    std::string cur;
    for (char c : utf8) {
        if (c == '\\' || c == '/') {
            parts.push_back(std::move(cur));
            cur.clear();
        } else {
            cur += c;
        }
    }
    parts.push_back(std::move(cur));
    return parts;
}

// The entry of `folder` whose name equals `name` without regard to case: the
// exact name when it exists, else the first such entry in byte order.
// Nothing when there is none, or when `folder` is not a folder.
std::optional<std::string> MatchEntry(const fs::path& folder, const std::string& name) {
    std::error_code ec;
    if (fs::symlink_status(folder / name, ec).type() != fs::file_type::not_found && !ec) {
        return name;
    }
    if (!fs::is_directory(folder, ec)) return std::nullopt;
    const QString wanted = QString::fromStdString(name);
    std::optional<std::string> best;
    fs::directory_iterator it(folder, ec);
    if (ec) {
        throw FileError("cannot list the folder " + folder.string() + ": " + ec.message());
    }
    for (; it != fs::directory_iterator(); it.increment(ec)) {
        std::string candidate = it->path().filename().string();
        if (QString::fromStdString(candidate).compare(wanted, Qt::CaseInsensitive) != 0) continue;
        if (!best || candidate < *best) best = candidate;
    }
    if (ec) throw FileError("cannot list the folder " + folder.string() + ": " + ec.message());
    return best;
}

}  // namespace

fs::path ResolveWorkPath(const fs::path& workDir, std::string_view windowsPath) {
    if (windowsPath.find('\0') != std::string_view::npos)
        Refuse(windowsPath, "it holds a NUL byte");
    const std::string utf8 = text::GbkToUtf8(windowsPath);
    // GBK has no U+FFFD of its own, so one in the result marks bytes that are not GBK.
    if (utf8.find("\xEF\xBF\xBD") != std::string::npos) Refuse(windowsPath, "it is not GBK text");
    if (!utf8.empty() && (utf8[0] == '\\' || utf8[0] == '/')) {
        Refuse(windowsPath, "it is absolute; it must be relative to the work folder");
    }
    if (utf8.find(':') != std::string::npos) {
        Refuse(windowsPath,
               "it has a drive letter or a colon; it must be relative to the work folder");
    }

    // Lexical walk first, so that a path climbing out is refused before the disk is touched.
    std::vector<std::string> parts;
    for (std::string& part : SplitComponents(utf8)) {
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (parts.empty()) Refuse(windowsPath, "it climbs out of the work folder with \"..\"");
            parts.pop_back();
            continue;
        }
        parts.push_back(std::move(part));
    }

    fs::path result = workDir;
    bool matching = true;
    for (const std::string& part : parts) {
        if (matching) {
            if (std::optional<std::string> found = MatchEntry(result, part)) {
                result /= *found;
                continue;
            }
            matching = false;  // nothing below a missing component can exist
        }
        result /= part;
    }
    return result;
}

}  // namespace shell
