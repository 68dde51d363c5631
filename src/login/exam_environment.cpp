#include "login/exam_environment.h"

#include <algorithm>
#include <climits>
#include <filesystem>
#include <random>
#include <system_error>
#include <vector>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/schema.h"
#include "core/statements.h"
#include "grading/int_text.h"
#include "platform/db/db.h"
#include "platform/errors.h"
#include "platform/shell/files.h"
#include "platform/text/gbk.h"

namespace {

Tdm& DataModule() {
    if (!dm) throw ExamError("the data module has not been created");
    return *dm;
}

void RequireBank(const Tdm& d) {
    if (!d.sysconn) throw ExamError("the system question bank is not open");
}

// Leading and trailing blanks (and control bytes), as the bank's texts are
// trimmed everywhere; GBK bytes of Chinese characters are all above 0x80.
std::string_view TrimBlanks(std::string_view s) {
    while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
    while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
    return s;
}

// The work folder is deleted recursively, so it must be exactly the ticket's
// own folder under WorkRoot: a ticket number that is not a plain name ("..",
// one holding a separator) would point the deletion somewhere else.
std::filesystem::path CheckedWorkDir(const Tdm& d) {
    const std::string& ticket = d.TicketNo;
    const bool plainName = !ticket.empty() && ticket != "." && ticket != ".." &&
                           ticket.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!plainName)
        throw ExamError("the ticket number \"" + text::GbkToUtf8(ticket) +
                        "\" cannot name a work folder");
    if (d.WorkDir != d.WorkDirFor(ticket))
        throw ExamError("the work folder " + text::GbkToUtf8(d.WorkDir) +
                        " is not the folder of ticket number " + text::GbkToUtf8(ticket) +
                        " under WorkRoot");
    return d.WorkDirPath();
}

// Closes a dataset of dm however the step that uses it ends.
template <class DataSet>
class CloseGuard {
public:
    explicit CloseGuard(DataSet& s) : s_(s) {}
    ~CloseGuard() { s_.close(); }
    CloseGuard(const CloseGuard&) = delete;
    CloseGuard& operator=(const CloseGuard&) = delete;

private:
    DataSet& s_;
};

// One generator for the whole run, seeded once: re-seeding from the clock for
// every item would give equal draws to items drawn within the same tick.
std::mt19937& Generator() {
    static std::mt19937 gen{std::random_device{}()};
    return gen;
}

// Positions (1-based) of the matching rows to copy for an item asking for
// `count` of `matches` rows.
std::vector<int> ChoosePositions(int count, int matches) {
    std::vector<int> chosen;
    if (count <= 0 || matches <= 0) return chosen;
    if (count < matches) {
        std::uniform_int_distribution<int> pick(1, matches);
        while (static_cast<int>(chosen.size()) < count) {
            const int p = pick(Generator());
            if (std::find(chosen.begin(), chosen.end(), p) == chosen.end()) chosen.push_back(p);
        }
        return chosen;
    }
    // All of them, once each, in natural order (also when fewer match than
    // asked for: a question is never copied twice for one item).
    for (int p = 1; p <= matches; ++p) chosen.push_back(p);
    return chosen;
}

// Appends the current row of tkscQuery to 考生试题.
void CopyQuestion(db::Query& from, db::Table& to) {
    static const std::string kComment = text::Utf8ToGbk("st_comment");
    to.append();
    try {
        for (const char* column : {"st_no", "st_lr", "st_item1", "st_item2", "st_item3", "st_item4",
                                   "st_da", "st_hj", "st_da1"})
            to.setField(column, db::Value::text(from.fieldText(column)));
        const db::Value comment = from.field(kComment);
        if (!comment.isNull()) to.setField("st_tx", db::Value::blob(comment.asText()));
        // ksda stays Null: the examinee has not answered yet.
        to.post();
    } catch (...) {
        to.cancel();
        throw;
    }
}

std::int32_t StatusAfter(const std::string& storedStatus, const std::string& key) {
    const std::string_view trimmed = TrimBlanks(storedStatus);
    if (trimmed.empty()) return 1;
    const std::int32_t previous = StrToInt(DecryptText(trimmed, key));
    if (previous == INT32_MAX)
        throw ConversionError("the stored entry status " + std::to_string(previous) +
                              " cannot be counted on");
    return previous + 1;
}

void AppendExamineeRow(Tdm& d) {
    d.TbKsxxk.append();
    try {
        d.TbKsxxk.setField("zkh", db::Value::text(d.TicketNo));
        d.TbKsxxk.setField("xm", db::Value::text(d.ExamineeName));
        d.TbKsxxk.setField("zsj", db::Value::integer(d.RemainSeconds));
        d.TbKsxxk.post();
    } catch (...) {
        d.TbKsxxk.cancel();
        throw;
    }
}

}  // namespace

void EnterExamEnvironment() {
    Tdm& d = DataModule();
    const int status = d.ExamStatus;
    if (status == -2) {
        ContinueExam();
    } else if (status == 1 || status == -1) {
        BuildExamEnvironment();
        MakeWindowsEnvironment(d.WorkDir);
        PrepareWorkFiles('E');
        PrepareWorkFiles('F');
        PrepareWorkFiles('G');
        InitScoreRecords();
    } else {
        throw ExamError("no entry has been confirmed (entry status " + std::to_string(status) +
                        ")");
    }
    StoreExamStatus(d.ExamStatus);
    d.TbMainFile.close();
    d.TbKsxxk.close();
}

void ContinueExam() {
    Tdm& d = DataModule();
    d.OpenExamineeDb();
    d.AttachKsxxkToExamineeDb();
    AppendExamineeRow(d);
    d.ExamStatus = 1;
}

void BuildExamEnvironment() {
    Tdm& d = DataModule();
    RequireBank(d);
    const std::filesystem::path work = CheckedWorkDir(d);

    if (shell::FolderExists(work)) DeleteWorkDir();
    // The deletion ignores its failures; old work left behind would mix with
    // the new exam, so it stops here instead.
    std::error_code ec;
    if (std::filesystem::symlink_status(work, ec).type() != std::filesystem::file_type::not_found)
        throw FileError("the old work folder " + work.string() + " could not be removed");
    shell::CreateFolder(work);

    {
        CloseGuard<db::Table> closeMainFile(d.TbMainFile);
        d.TbMainFile.open();
        if (!d.TbMainFile.locate("Guid", std::to_string(schema::kTemplateGuid)))
            throw DatabaseError(
                "the question bank holds no examinee database template (附加文件 Guid " +
                std::to_string(schema::kTemplateGuid) + ")");
        d.TbMainFile.saveBlobToFile("Filestream", d.ExamineeDbFile());
    }
    d.OpenExamineeDb();

    DrawQuestions();

    d.AttachKsxxkToExamineeDb();
    AppendExamineeRow(d);
    d.ExamStatus = StatusAfter(d.TbKsxxk.fieldText("status"), d.FieldKey());
}

void DeleteWorkDir() {
    Tdm& d = DataModule();
    const std::filesystem::path work = CheckedWorkDir(d);
    d.CloseExamineeDb();
    try {
        shell::DeleteTree(work);
    } catch (const FileError&) {
        // Ignored, as the shell's delete without questions does.
    }
}

void DrawQuestions() {
    Tdm& d = DataModule();
    RequireBank(d);
    if (!d.ksconn) throw ExamError("the examinee database is not open");
    CloseGuard<db::Query> closeQuery(d.tkscQuery);
    d.tkscQuery.close();
    d.TbKsStk.open();

    const std::optional<std::vector<std::string>> lines = ReadQuestionStrategy();
    if (!lines)
        throw ExamError(
            "the question strategy cannot be read: sysconfig has no row or no readable "
            "试题策略");
    std::vector<WGradeRecord> strategy;
    for (const std::string& line : *lines) strategy.push_back(ParseStrategyLine(line));
    if (strategy.empty()) throw ExamError("the question strategy is empty");

    try {
        db::Transaction tx(*d.ksconn);
        for (const WGradeRecord& record : strategy) {
            for (const FontParaItem& item : record.Items) {
                d.tkscQuery.close();
                d.tkscQuery.setParam(statements::kPattern,
                                     db::Value::text(std::string(TrimBlanks(item.Pattern))));
                d.tkscQuery.open();
                for (int p : ChoosePositions(item.Count, d.tkscQuery.recordCount())) {
                    d.tkscQuery.first();
                    d.tkscQuery.moveBy(p - 1);
                    CopyQuestion(d.tkscQuery, d.TbKsStk);
                }
            }
        }
        tx.commit();
    } catch (...) {
        // The rows were rolled back; the table must not go on showing them.
        d.TbKsStk.close();
        throw;
    }
}

void StoreExamStatus(int status) {
    Tdm& d = DataModule();
    RequireBank(d);
    const std::string cipher = EncryptText(std::to_string(status), d.FieldKey());
    db::Statement& q = d.UpdateScoreQuery;
    q.clearParams();
    q.setSql(statements::UpdateStatus());
    q.setParam(statements::kValue, db::Value::text(cipher));
    q.setParam(statements::kTicket, db::Value::text(d.TicketNo));
    q.execute();
}
