/*
 * Turns the text of one database field into folders and small files on disk.
 * MakeWindowsEnvironment fetches the field and splits it into lines, ParseEnvironmentLine makes a
 * record of each, and ApplyEnvironmentLine carries the records out. They run in stored order, so a
 * folder must be listed before anything placed inside it.
 */
#include "login/windows_environment.h"

#include <filesystem>
#include <vector>

#include "core/dm.h"
#include "core/statements.h"
#include "grading/int_text.h"
#include "grading/rule_list.h"
#include "platform/db/db.h"
#include "platform/errors.h"
#include "platform/shell/files.h"
#include "platform/shell/work_path.h"
#include "platform/text/gbk.h"

namespace {

[[noreturn]] void Malformed(std::string_view line, const std::string& why) {
    throw ConversionError("environment line \"" + text::GbkToUtf8(line) +
                          "\" is malformed: " + why);
}

// The bytes every kind-2 file holds, without a line end.
constexpr std::string_view kFileContent = "abc";

}  // namespace

TEnvironmentInfo ParseEnvironmentLine(std::string_view line) {
    // These views point into the caller's line, which is why Path and Extra are copied into
    // strings below. For "1,docs,," the commas at 1, 6 and 7 give kind 1, path "docs" and an empty
    // extra.
    std::string_view fields[3];
    std::size_t pos = 0;
    for (int i = 0; i < 3; ++i) {
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos)
            Malformed(line, "it needs three fields, each followed by a comma");
        fields[i] = line.substr(pos, comma - pos);
        pos = comma + 1;
    }
    TEnvironmentInfo info;
    try {
        info.Kind = StrToInt(fields[0]);
    } catch (const ConversionError&) {
        Malformed(line, "the kind \"" + text::GbkToUtf8(fields[0]) + "\" is not a decimal integer");
    }
    info.Path = std::string(fields[1]);
    info.Extra = std::string(fields[2]);
    return info;
}

void ApplyEnvironmentLine(const std::string& folder, const TEnvironmentInfo& info) {
    // Tested before the path is resolved, so a line of another kind is skipped even when its path
    // would be refused.
    if (info.Kind != 1 && info.Kind != 2) return;
    const std::filesystem::path target =
        shell::ResolveWorkPath(std::filesystem::path(text::GbkToUtf8(folder)), info.Path);
    if (info.Kind == 1) {
        // A folder that cannot be made is reported here rather than left to
        // surface later as a Windows task that cannot be done or graded.
        if (!shell::FolderExists(target)) shell::CreateFolder(target);
    } else {
        shell::WriteFileBytes(target, kFileContent);
    }
}

void MakeWindowsEnvironment(const std::string& folder) {
    if (!dm) throw ExamError("the data module has not been created");
    if (!dm->ksconn) throw ExamError("the examinee database is not open");
    std::string lines;
    {
        // The query lives only in this block, so it is destroyed before any line is parsed or any
        // file is touched.
        db::Query query(dm->ksconn, statements::SelectExamineeQuestions());
        query.setParam(statements::kPattern, db::Value::text("D%"));
        query.open();
        if (query.isEmpty()) return;
        lines = query.fieldText("st_hj");
    }
    std::vector<TEnvironmentInfo> infos;
    for (const std::string& line : SplitRuleList(lines))
        infos.push_back(ParseEnvironmentLine(line));
    for (const TEnvironmentInfo& info : infos) ApplyEnvironmentLine(folder, info);
}
