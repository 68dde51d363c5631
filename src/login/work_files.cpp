#include "login/work_files.h"

#include <filesystem>
#include <vector>

#include "core/dm.h"
#include "core/statements.h"
#include "grading/rule_list.h"
#include "platform/db/db.h"
#include "platform/errors.h"
#include "platform/shell/files.h"
#include "platform/shell/work_path.h"
#include "platform/text/gbk.h"

namespace {

[[noreturn]] void Malformed(std::string_view line, const std::string& why) {
    throw ConversionError("work-file line \"" + text::GbkToUtf8(line) + "\" is malformed: " + why);
}

Tdm& DataModule() {
    if (!dm) throw ExamError("the data module has not been created");
    return *dm;
}

std::filesystem::path WorkFolder(const Tdm& d) {
    if (d.WorkDir.empty()) throw ExamError("there is no work folder yet");
    return d.WorkDirPath();
}

// Closes the attached-files table however the copy ends.
class MainFileGuard {
public:
    explicit MainFileGuard(db::Table& t) : t_(t) {}
    ~MainFileGuard() { t_.close(); }
    MainFileGuard(const MainFileGuard&) = delete;
    MainFileGuard& operator=(const MainFileGuard&) = delete;

private:
    db::Table& t_;
};

void CopyAttachedFile(Tdm& d, const std::string& guid, const std::filesystem::path& target) {
    if (!d.sysconn) throw ExamError("the system question bank is not open");
    MainFileGuard guard(d.TbMainFile);
    d.TbMainFile.open();
    // A Guid that the bank does not hold is skipped: the question simply has
    // no such file.
    if (d.TbMainFile.locate("Guid", guid)) d.TbMainFile.saveBlobToFile("Filestream", target);
}

}  // namespace

WorkFileFields SplitWorkFileLine(std::string_view line) {
    WorkFileFields fields;
    std::size_t pos = 0;
    std::size_t count = 0;
    while (pos < line.size()) {
        const std::size_t comma = line.find(',', pos);
        if (comma == std::string_view::npos)
            Malformed(line, "its last field is not followed by a comma");
        if (count == fields.size())
            Malformed(line, "it has more than " + std::to_string(fields.size()) + " fields");
        fields[count++] = std::string(line.substr(pos, comma - pos));
        pos = comma + 1;
    }
    return fields;
}

void ApplyWorkFileLine(const WorkFileFields& fields) {
    const std::string& command = fields[0];
    if (command != "md" && command != "file") return;  // "copy" and the rest do nothing
    Tdm& d = DataModule();
    const std::filesystem::path work = WorkFolder(d);
    if (command == "md") {
        const std::filesystem::path target = shell::ResolveWorkPath(work, fields[2]);
        // Reported rather than ignored: a missing folder would only show later,
        // as a task file that cannot be written or a task that cannot be done.
        if (!shell::FolderExists(target)) shell::CreateFolder(target);
        return;
    }
    // The path is checked before the bank is asked, so a refused path fails
    // whether or not the Guid exists.
    const std::filesystem::path target = shell::ResolveWorkPath(work, fields[4]);
    CopyAttachedFile(d, fields[1], target);
}

void PrepareWorkFiles(char letter) {
    if (letter != 'E' && letter != 'F' && letter != 'G')
        throw ExamError(std::string("work files are made for the sections E, F and G, not '") +
                        letter + "'");
    Tdm& d = DataModule();
    if (!d.ksconn) throw ExamError("the examinee database is not open");
    std::string lines;
    d.FilterQuery.close();
    d.FilterQuery.setParam(statements::kPattern, db::Value::text(std::string(1, letter) + "%"));
    d.FilterQuery.open();
    if (!d.FilterQuery.isEmpty()) lines = d.FilterQuery.fieldText("st_hj");
    d.FilterQuery.close();

    std::vector<WorkFileFields> all;
    for (const std::string& line : SplitRuleList(lines)) all.push_back(SplitWorkFileLine(line));
    for (const WorkFileFields& fields : all) ApplyWorkFileLine(fields);
}
