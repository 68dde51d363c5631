#include "grading/win_grade.h"

#include <exception>
#include <memory>
#include <system_error>
#include <utility>

#include "grading/grading_section.h"
#include "grading/win_text.h"
#include "platform/shell/files.h"
#include "platform/shell/work_path.h"
#include "platform/text/gbk.h"

namespace fs = std::filesystem;

namespace {

bool IsSeparator(char c) { return c == '\\' || c == '/'; }

// True when no component of `path` below `folder` is a symbolic link. The
// resolver keeps paths lexically inside the folder; a link could still lead
// out of it, and the work folder of an exam never holds one. Only entries
// inside the folder are looked at (lstat), never where a link points.
bool FreeOfLinks(const fs::path& folder, const fs::path& path) {
    const fs::path rel = path.lexically_relative(folder);
    if (rel.empty()) return false;
    fs::path at = folder;
    for (const fs::path& part : rel) {
        if (part == ".") continue;
        if (part == "..") return false;
        at /= part;
        std::error_code ec;
        const fs::file_status status = fs::symlink_status(at, ec);
        if (status.type() == fs::file_type::not_found) return true;  // nothing further exists
        if (ec || status.type() == fs::file_type::symlink) return false;
    }
    return true;
}

const char* ExistsText(bool exists) { return exists ? "-1" : "1"; }

}  // namespace

void TWinGrade::GradeRules(RuleList& rules, const std::string& folder, GradingProgress* progress,
                           GradingPass::Pause pause) {
    GradingPass pass(
        GradingSection::Windows(), [] { return std::make_unique<TWinGrade>(); }, std::move(pause));
    pass.GradeRules(rules, folder, progress);
}

void TWinGrade::SetFileName(const std::string& folder) {
    folder_ = fs::path(text::GbkToUtf8(folder));
}

void TWinGrade::GradeRule(TGradeInfo& info) { GradeRule(info, folder_); }

std::optional<TWinGrade::Examined> TWinGrade::ExaminedPath(const fs::path& folder,
                                                           const std::string& target) {
    // The target follows the joining backslash: leading separators double it,
    // and Windows reads a run of separators inside a path as one.
    std::size_t start = 0;
    while (start < target.size() && IsSeparator(target[start])) ++start;
    const std::string relative = target.substr(start);

    Examined examined;
    // "sub\" names a folder only: Windows finds no file under that name.
    examined.folderOnly = !relative.empty() && IsSeparator(relative.back());
    try {
        examined.path = shell::ResolveWorkPath(folder, relative);
    } catch (const std::exception&) {
        return std::nullopt;  // refused: outside the work folder, or no valid name
    }
    if (!FreeOfLinks(folder, examined.path)) return std::nullopt;
    return examined;
}

void TWinGrade::GradeRule(TGradeInfo& info, const fs::path& folder) const {
    std::string value;
    if (info.RuleType < 1 || info.RuleType > 4) {
        value = kUnknownRule;
    } else {
        const std::optional<Examined> at = ExaminedPath(folder, info.Target);
        const bool isFile = at && !at->folderOnly && shell::FileExists(at->path);
        switch (info.RuleType) {
            case 1:
                value = ExistsText(isFile);
                break;
            case 2:
                value = ExistsText(at && shell::FolderExists(at->path));
                break;
            case 3:
                value = isFile ? ReadFileText(at->path) : kNoText;
                break;
            case 4:
                if (isFile) {
                    try {
                        if (std::optional<int> mask = shell::WindowsAttributes(at->path))
                            value = std::to_string(*mask);
                    } catch (const std::exception&) {
                        // Attributes that cannot be read count as no file there.
                    }
                }
                break;
        }
    }
    info.Actual = std::move(value);
    info.Result = info.Expected == info.Actual ? kPassed : 1;
}

std::string TWinGrade::ReadFileText(const fs::path& path) const {
    // Only a regular file is read: a pipe or device would block or never end.
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return kNoText;
    std::string bytes;
    try {
        bytes = shell::ReadFileBytes(path);
    } catch (const std::exception&) {
        return kNoText;  // locked, no permission, vanished meanwhile
    }
    // Lines as a text file holds them, written back with CR LF after each one:
    // a final line break is dropped here, every inner one becomes CR LF.
    return TrimBlanksAndControls(BlankOutSeparators(JoinRuleList(SplitRuleList(bytes))));
}
