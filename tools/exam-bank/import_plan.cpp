/*
 * Turns a JSON import file into an ImportPlan, or throws an ImportError at the first problem, so a
 * caller never gets a half-filled plan. Load parses the file and passes each top-level list to its
 * own function, which reads every value through Reader. Reader enforces type, range, width and GBK
 * storage and returns texts already in GBK, while the checks functions judge the content. Messages
 * stay in UTF-8 and carry a "where" text that is refined as soon as an entry's number or Guid is
 * known.
 */
#include "exam-bank/import_plan.h"

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QString>
#include <QStringList>
#include <algorithm>
#include <cctype>
#include <cmath>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>

#include "core/sections.h"
#include "exam-bank/content_checks.h"
#include "platform/text/gbk.h"

namespace bank {

namespace {

// Columns of 试题 an author may give, with their widths (0: memo). ksda is the
// examinee's answer and is never imported.
struct QuestionColumn {
    const char* name;
    // Counted in characters, not in GBK bytes.
    int width;
};
// This table drives the import: its names are the permitted keys of a question, and a width of 0
// also allows the array-of-lines form. A column added here is read without further changes, but
// gets a content check only if CheckQuestionContent is extended.
constexpr QuestionColumn kQuestionColumns[] = {
    {"st_no", 6},      {"st_lr", 0}, {"st_item1", 120}, {"st_item2", 120}, {"st_item3", 120},
    {"st_item4", 120}, {"st_da", 4}, {"st_hj", 0},      {"st_da1", 0},     {"st_comment", 0}};

std::string U8(const QString& s) { return s.toStdString(); }

std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

class Reader {
public:
    explicit Reader(std::filesystem::path file) : file_(std::move(file)) {}

    // Because this never returns, callers may use a value right after testing it, with no else
    // branch or return.
    [[noreturn]] void fail(const std::string& where, const std::string& message) const {
        std::string text = file_.string() + ": ";
        if (!where.empty()) text += where + ": ";
        throw ImportError(text + message);
    }

    // An unknown key is an error and is not skipped, so a misspelt optional key cannot silently
    // turn into its default.
    void onlyKeys(const QJsonObject& o, const QStringList& allowed,
                  const std::string& where) const {
        for (auto it = o.begin(); it != o.end(); ++it)
            if (!allowed.contains(it.key()))
                fail(where, "unknown key \"" + U8(it.key()) +
                                "\" (known: " + U8(allowed.join(", ")) + ")");
    }

    // A text value; a memo may also be an array of lines, joined with CR LF.
    // Checks that GBK holds every character and, for a width, the length in
    // characters and the absence of line breaks and control characters.
    std::optional<std::string> text(const QJsonObject& o, const QString& key,
                                    const std::string& where, int width, bool memo) const {
        // An absent key gives nullopt and a present but empty text gives "", and callers rely on
        // the difference. A JSON null counts as present and is refused as the wrong type.
        if (!o.contains(key)) return std::nullopt;
        const QJsonValue v = o.value(key);
        QString s;
        if (v.isString()) {
            s = v.toString();
        } else if (memo && v.isArray()) {
            QStringList lines;
            for (const auto& line : v.toArray()) {
                if (!line.isString()) fail(where, U8(key) + ": every line must be a string");
                lines << line.toString();
            }
            // ["a", "b"] becomes "a", CR LF, "b", with no line ending after the last line.
            s = lines.join("\r\n");
        } else {
            fail(where, U8(key) + (memo ? " must be a string or an array of strings"
                                        : " must be a string"));
        }
        // Compares the text with its own round trip through GBK, since a character that cannot be
        // stored comes back changed.
        if (text::GbkToQString(text::QStringToGbk(s)) != s)
            fail(where, U8(key) + " holds a character that GBK cannot store");
        if (width > 0) {
            for (QChar c : s)
                if (c.unicode() < 0x20)
                    fail(where, U8(key) + " may not hold line breaks or control characters");
            // Counting in UCS-4 makes a character outside the basic plane count once, where
            // QString's own size would count its two surrogates.
            const auto length = s.toUcs4().size();
            if (length > width)
                fail(where, U8(key) + " has " + std::to_string(length) + " characters, at most " +
                                std::to_string(width) + " fit");
        }
        return text::QStringToGbk(s);
    }

    // Stricter than text(): the key must be there and its value must not be empty. The two cases
    // get different messages.
    std::string required(const QJsonObject& o, const QString& key, const std::string& where,
                         int width, bool memo) const {
        auto v = text(o, key, where, width, memo);
        if (!v) fail(where, "missing " + U8(key));
        if (v->empty()) fail(where, U8(key) + " is empty");
        return *v;
    }

    std::optional<std::int64_t> integer(const QJsonObject& o, const QString& key,
                                        const std::string& where, std::int64_t lo,
                                        std::int64_t hi) const {
        if (!o.contains(key)) return std::nullopt;
        const QJsonValue v = o.value(key);
        const double d = v.toDouble();
        if (!v.isDouble() || std::floor(d) != d || d < static_cast<double>(lo) ||
            d > static_cast<double>(hi))
            fail(where, U8(key) + " must be a whole number from " + std::to_string(lo) + " to " +
                            std::to_string(hi));
        return static_cast<std::int64_t>(d);
    }

    QJsonArray array(const QJsonObject& root, const QString& key) const {
        // A missing list counts as empty, so an import file may hold just some of the lists. A
        // null or any other type is refused.
        const QJsonValue v = root.value(key);
        if (v.isUndefined()) return {};
        if (!v.isArray()) fail("", "\"" + U8(key) + "\" must be an array");
        return v.toArray();
    }

    QJsonObject object(const QJsonValue& v, const std::string& where) const {
        if (!v.isObject()) fail(where, "must be an object");
        return v.toObject();
    }

    const std::filesystem::path& file() const { return file_; }

private:
    std::filesystem::path file_;
};

// Gives for example questions[0] (st_no "A1"), or just questions[0] while the number is not known.
// The index counts from 0.
std::string Describe(const std::string& list, int index, const char* key, const std::string& utf8) {
    std::string where = list + "[" + std::to_string(index) + "]";
    if (!utf8.empty()) where += " (" + std::string(key) + " \"" + utf8 + "\")";
    return where;
}

// A plain number stored enciphered in a column of 10 characters: the cipher
// text of at most four bytes.
std::string SmallNumberText(const Reader& r, const QJsonObject& o, const QString& key,
                            const std::string& where, const std::string& fallback) {
    // Four characters at most, so "5400" fits and "12345" is refused by text() before the integer
    // check. The fallback is returned as it is, unchecked.
    auto v = r.text(o, key, where, 4, false);
    if (!v) return fallback;
    if (!checks::IsInteger(*v))
        r.fail(where, U8(key) + " must be a whole number (plain, at most four characters)");
    return *v;
}

void ReadExaminees(const Reader& r, const QJsonArray& list, ImportPlan& plan) {
    std::set<std::string> seen;
    for (int i = 0; i < list.size(); ++i) {
        std::string where = Describe("examinees", i, "zkh", {});
        QJsonObject o = r.object(list[i], where);
        // The value is used for messages before it is validated, so even a refused ticket number
        // is quoted in the error.
        if (o.value("zkh").isString())
            where = Describe("examinees", i, "zkh", U8(o.value("zkh").toString()));
        r.onlyKeys(o, {"zkh", "xm", "zsj", "status", "zf"}, where);
        ExamineeEntry e;
        e.where = where;
        e.zkh = r.required(o, "zkh", where, 11, false);
        // The ticket number names the examinee's work folder, so it is kept to
        // letters and digits.
        for (unsigned char c : e.zkh)
            if (!std::isalnum(c)) r.fail(where, "zkh may hold only letters and digits");
        e.xm = r.required(o, "xm", where, 8, false);
        // The upper bound is the largest 32-bit signed value, so the cast cannot lose anything.
        // Without the key the entry gets 5400.
        e.zsj = static_cast<std::int32_t>(r.integer(o, "zsj", where, 0, 2147483647).value_or(5400));
        e.status = SmallNumberText(r, o, "status", where, "0");
        e.zf = SmallNumberText(r, o, "zf", where, "0");
        // Lower-casing just for the comparison makes "ab1" and "AB1" clash, while the entry keeps
        // its own spelling.
        if (!seen.insert(Lower(e.zkh)).second)
            r.fail(where, "ticket number given twice in this file (letter case does not count)");
        plan.examinees.push_back(std::move(e));
    }
}

void CheckQuestionContent(const Reader& r, QuestionEntry& q, ImportPlan& plan) {
    // An absent column and an empty one look the same here, so the checks below need no separate
    // case for a missing key.
    auto value = [&](const char* column) {
        auto it = q.values.find(column);
        return it == q.values.end() ? std::string() : it->second;
    };
    // ReadQuestions has already refused numbers without a section, so the default branch gets
    // section 3 and above.
    const int section = sections::OfQuestionNo(q.stNo);
    std::string problem;
    if (value("st_lr").empty()) problem = "st_lr (the question text) is empty";
    switch (section) {
        case 0:
        // Both choice sections share one check; the flag limits section 0 to a single digit.
        case 1:
            if (problem.empty())
                problem = checks::CheckObjectiveAnswer(
                    value("st_da"), section == 0,
                    {value("st_item1"), value("st_item2"), value("st_item3"), value("st_item4")});
            break;
        case 2: {
            const std::string seconds = value("st_da");
            bool digits =
                !seconds.empty() && std::all_of(seconds.begin(), seconds.end(),
                                                [](char c) { return c >= '0' && c <= '9'; });
            // The digit test comes first so that std::stoi never meets a text it would throw on.
            // The column width of 4 keeps the value at 9999 or less; "0" and "0000" are refused.
            if (!seconds.empty() && (!digits || std::stoi(seconds) == 0))
                problem = "st_da of a typing question is the typing time in seconds (empty: 900)";
            break;
        }
        default: {
            if (problem.empty() && value("st_da1").empty())
                problem = "st_da1 (the grading rule lines) is empty";
            // Each check runs only while no problem is found, so the first one is reported.
            // Section 5 separates its rule fields with "~", the others with a comma.
            if (problem.empty())
                problem = checks::CheckRuleLines(value("st_da1"), section == 5 ? '~' : ',');
            if (problem.empty()) {
                if (section == 3) {
                    problem = checks::CheckEnvironmentLines(value("st_hj"));
                } else {
                    std::vector<std::int64_t> guids;
                    problem = checks::CheckWorkFileLines(value("st_hj"), &guids);
                    // Only collected, with the question's place for a later message; whether a
                    // file with that Guid exists is not decided here.
                    for (auto g : guids) plan.referencedGuids.emplace_back(g, q.where);
                }
            }
        }
    }
    if (!problem.empty()) r.fail(q.where, problem);
}

void ReadQuestions(const Reader& r, const QJsonArray& list, ImportPlan& plan) {
    QStringList allowed;
    for (const auto& c : kQuestionColumns) allowed << c.name;
    std::set<std::string> seen;
    for (int i = 0; i < list.size(); ++i) {
        std::string where = Describe("questions", i, "st_no", {});
        QJsonObject o = r.object(list[i], where);
        if (o.value("st_no").isString())
            where = Describe("questions", i, "st_no", U8(o.value("st_no").toString()));
        r.onlyKeys(o, allowed, where);
        QuestionEntry q;
        q.where = where;
        // Only columns that are given enter the map, so an omitted column stays distinguishable
        // from one set to an empty text.
        for (const auto& c : kQuestionColumns)
            if (auto v = r.text(o, c.name, where, c.width, c.width == 0)) q.values[c.name] = *v;
        // The loop above has already checked the width and characters of st_no; this call adds
        // that it must be present and not empty.
        q.stNo = r.required(o, "st_no", where, 6, false);
        if (sections::OfQuestionNo(q.stNo) < 0)
            r.fail(where,
                   "st_no must begin with a section letter: A single choice, X multiple "
                   "choice, C typing, D Windows, E Word, F Excel, G PowerPoint");
        if (!seen.insert(Lower(q.stNo)).second)
            r.fail(where, "question number given twice in this file (letter case does not count)");
        CheckQuestionContent(r, q, plan);
        plan.questions.push_back(std::move(q));
    }
}

void ReadFiles(const Reader& r, const QJsonArray& list, ImportPlan& plan) {
    std::set<std::int64_t> seen;
    // Attachments are looked up from the import file's folder, not from the working directory.
    const auto base = r.file().parent_path();
    for (int i = 0; i < list.size(); ++i) {
        std::string where = "files[" + std::to_string(i) + "]";
        QJsonObject o = r.object(list[i], where);
        r.onlyKeys(o, {"Guid", "FileName", "file"}, where);
        FileEntry f;
        // The lower bound of 2 keeps the reserved Guid 1 from being given to an attachment.
        auto guid = r.integer(o, "Guid", where, 2, 2147483647);
        if (!guid)
            r.fail(where, "missing Guid (2 or more; Guid 1 is the examinee database template)");
        f.guid = *guid;
        where += " (Guid " + std::to_string(f.guid) + ")";
        f.where = where;
        const std::string fileGbk = r.required(o, "file", where, 0, false);
        const std::filesystem::path relative(text::GbkToUtf8(fileGbk));
        if (relative.is_absolute())
            r.fail(where, "file must be a path relative to the import file");
        const auto path = base / relative;
        std::error_code ec;
        if (!std::filesystem::is_regular_file(path, ec))
            r.fail(where, "attachment " + path.string() + " is missing or not a regular file");
        std::ifstream in(path, std::ios::binary);
        std::ostringstream bytes;
        if (!in || !(bytes << in.rdbuf()) || in.bad())
            r.fail(where, "cannot read attachment " + path.string());
        f.bytes = std::move(bytes).str();
        f.source = path;
        // The whole path has passed the GBK check in required(), so its last part converts without
        // loss.
        const std::string defaultName = text::Utf8ToGbk(relative.filename().string());
        auto name = r.text(o, "FileName", where, 100, false);
        f.fileName = name.value_or(defaultName);
        f.fileNameGiven = name.has_value();
        // text() has already limited a given FileName to 100 characters, so only the name derived
        // from the path is measured here, by the same count of characters.
        if (!name && QString::fromStdString(relative.filename().string()).toUcs4().size() > 100)
            r.fail(where, "the file's name is longer than 100 characters; give a FileName");
        if (!seen.insert(f.guid).second) r.fail(where, "Guid given twice in this file");
        plan.files.push_back(std::move(f));
    }
}

void ReadConfig(const Reader& r, const QJsonObject& root, ImportPlan& plan) {
    // Without the key the plan's config is left untouched; once the object is there, every key
    // except 名称 is required.
    if (!root.contains("sysconfig")) return;
    const std::string where = "sysconfig";
    QJsonObject o = r.object(root.value("sysconfig"), where);
    r.onlyKeys(o, {"名称", "类型", "显示成绩", "重考密码", "续考密码", "试题策略"}, where);
    ConfigEntry c;
    c.name = r.text(o, "名称", where, 0, false).value_or("");
    // Unlike Reader::required, this accepts an empty text, so a password may be given as "" but
    // its key may not be left out.
    auto need = [&](const char* key) {
        auto v = r.text(o, key, where, 0, false);
        if (!v) r.fail(where, std::string("missing ") + key);
        return *v;
    };
    c.type = need("类型");
    // c.type is already GBK, so the two permitted names are converted before comparing; the UTF-8
    // literals would never match.
    if (c.type != text::Utf8ToGbk("模拟考试") && c.type != text::Utf8ToGbk("正式考试"))
        r.fail(where,
               "类型 is \"模拟考试\" or \"正式考试\", not \"" + text::GbkToUtf8(c.type) + "\"");
    c.scoreDisplay = need("显示成绩");
    c.retryPassword = need("重考密码");
    c.continuePassword = need("续考密码");
    // Read as a memo, so the strategy may be written as an array with one line per entry.
    auto strategy = r.text(o, "试题策略", where, 0, true);
    if (!strategy) r.fail(where, "missing 试题策略");
    c.strategy = *strategy;
    const std::string problem = checks::CheckStrategy(c.strategy);
    if (!problem.empty()) r.fail(where, problem);
    plan.config = std::move(c);
}

}  // namespace

ImportPlan ImportPlan::Load(const std::filesystem::path& jsonFile) {
    Reader r(jsonFile);
    QFile file(QString::fromStdString(jsonFile.string()));
    if (!file.open(QIODevice::ReadOnly)) r.fail("", "cannot read the file");
    const QByteArray bytes = file.readAll();
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError) {
        const QByteArray before = bytes.left(error.offset);
        r.fail("", "not valid JSON at line " + std::to_string(before.count('\n') + 1) + ": " +
                       U8(error.errorString()));
    }
    if (!doc.isObject()) r.fail("", "the top level must be an object");
    const QJsonObject root = doc.object();
    r.onlyKeys(root, {"examinees", "questions", "files", "sysconfig"}, "");

    ImportPlan plan;
    plan.source = jsonFile;
    // The order decides which problem is reported when several lists have one: examinees, then
    // files, questions and configuration.
    ReadExaminees(r, r.array(root, "examinees"), plan);
    ReadFiles(r, r.array(root, "files"), plan);
    ReadQuestions(r, r.array(root, "questions"), plan);
    ReadConfig(r, root, plan);
    return plan;
}

}  // namespace bank
