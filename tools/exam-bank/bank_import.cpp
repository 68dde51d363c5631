/*
 * Checks an import plan against an open bank, then writes it in one transaction. The check
 * collects the keys the bank already holds into sets and raises ImportError at the first entry
 * that clashes, before a transaction is begun. The inserts follow in the order examinees,
 * questions, attached files, configuration, one prepared statement per table, and the summary
 * counts the rows as they go in. SQL text is converted from UTF-8 to GBK on its way to the engine.
 */
#include "exam-bank/bank_import.h"

#include <algorithm>
#include <cctype>
#include <set>

#include "core/field_cipher.h"
#include "platform/text/gbk.h"

namespace bank {

namespace {

std::string Gbk(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Applied to the bank's keys and to the plan's ticket and question numbers alike, so that "a01"
// clashes with "A01". The unsigned char parameter matters: tolower on a negative char is
// undefined.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// Reads one column of every row into a set, lower-cased. A caller must lower its own key before
// looking it up; digits alone, as in a Guid, need no such step.
std::set<std::string> ExistingKeys(const std::shared_ptr<db::Connection>& conn, const char* sqlUtf8,
                                   const char* column) {
    db::Query q(conn, Gbk(sqlUtf8));
    q.open();
    std::set<std::string> keys;
    for (q.first(); !q.eof(); q.next()) keys.insert(Lower(q.fieldText(column)));
    return keys;
}

[[noreturn]] void Clash(const ImportPlan& plan, const std::string& where,
                        const std::string& message) {
    throw ImportError(plan.source.string() + ": " + where + ": " + message);
}

void CheckAgainstBank(const std::shared_ptr<db::Connection>& conn, const ImportPlan& plan) {
    const std::string bankName = conn->file().string();
    const auto tickets = ExistingKeys(conn, "select zkh from 考生信息", "zkh");
    for (const auto& e : plan.examinees)
        if (tickets.count(Lower(e.zkh)))
            Clash(plan, e.where, "ticket number already in the bank " + bankName);

    const auto numbers = ExistingKeys(conn, "select st_no from 试题", "st_no");
    for (const auto& q : plan.questions)
        if (numbers.count(Lower(q.stNo)))
            Clash(plan, q.where, "question number already in the bank " + bankName);

    // Guids are compared as text, so the plan's integers go through std::to_string to match what
    // fieldText returns.
    const auto guids = ExistingKeys(conn, "select Guid from 附加文件", "Guid");
    // Two sets are needed: `guids` stays as the bank has it for the duplicate test, while `known`
    // grows with the plan's own files.
    std::set<std::string> known = guids;
    for (const auto& f : plan.files) {
        if (guids.count(std::to_string(f.guid)))
            Clash(plan, f.where, "Guid already in the bank " + bankName);
        known.insert(std::to_string(f.guid));
    }
    // Must run after the loop above has filled `known`. A question naming Guid 7 passes if the
    // bank holds file 7 or if this same plan brings it.
    for (const auto& [guid, where] : plan.referencedGuids)
        if (!known.count(std::to_string(guid)))
            Clash(plan, where,
                  "st_hj names attached file Guid " + std::to_string(guid) +
                      ", which neither this file nor the bank holds");

    if (plan.config) {
        // A count query yields one row even for an empty table, so the field is read without
        // testing for the end.
        db::Query q(conn, Gbk("select count(*) as n from sysconfig"));
        q.open();
        if (q.fieldInt("n") > 0)
            Clash(plan, "sysconfig",
                  "the bank " + bankName +
                      " already has its configuration row (only the first "
                      "row is ever read)");
    }
}

// A column the entry leaves out becomes a default Value, while one given as an empty string stays
// a text.
db::Value TextOrNull(const QuestionEntry& q, const char* column) {
    auto it = q.values.find(column);
    return it == q.values.end() ? db::Value() : db::Value::text(it->second);
}

}  // namespace

ImportSummary ImportIntoBank(const std::shared_ptr<db::Connection>& conn, const ImportPlan& plan,
                             const std::string& fieldKeyGbk) {
    CheckAgainstBank(conn, plan);

    ImportSummary summary;
    // An exception from any insert below leaves the function before the commit, and so the rows
    // already executed are not kept.
    db::Transaction tx(*conn);

    db::Statement examinee(conn, Gbk("insert into 考生信息 (zkh, xm, zsj, status, zf) "
                                     "values (:zkh, :xm, :zsj, :status, :zf)"));
    for (const auto& e : plan.examinees) {
        // The statement is reused for each row; clearing drops the values bound for the previous
        // one.
        examinee.clearParams();
        examinee.setParam("zkh", db::Value::text(e.zkh));
        examinee.setParam("xm", db::Value::text(e.xm));
        examinee.setParam("zsj", db::Value::integer(e.zsj));
        // Status and zf are stored enciphered with the field key, the other three columns as they
        // are.
        examinee.setParam("status", db::Value::text(EncryptText(e.status, fieldKeyGbk)));
        examinee.setParam("zf", db::Value::text(EncryptText(e.zf, fieldKeyGbk)));
        examinee.execute();
        ++summary.examinees;
    }

    // Each name serves as column, parameter and key into the question's values. The loop builds
    // "st_no, st_lr, ..." and ":st_no, :st_lr, ..." in step, so a column added here reaches all
    // three uses.
    static constexpr const char* kColumns[] = {"st_no",    "st_lr",     "st_item1", "st_item2",
                                               "st_item3", "st_item4",  "st_da",    "st_hj",
                                               "st_da1",   "st_comment"};
    std::string names, values;
    for (const char* c : kColumns) {
        if (!names.empty()) {
            names += ", ";
            values += ", ";
        }
        names += c;
        values += std::string(":") + c;
    }
    db::Statement question(conn, Gbk("insert into 试题 (" + names + ") values (" + values + ")"));
    for (const auto& q : plan.questions) {
        question.clearParams();
        for (const char* c : kColumns) question.setParam(c, TextOrNull(q, c));
        question.execute();
        ++summary.questions;
    }

    db::Statement file(conn, Gbk("insert into 附加文件 (Guid, FileName, Filestream) "
                                 "values (:guid, :name, :data)"));
    for (const auto& f : plan.files) {
        file.clearParams();
        file.setParam("guid", db::Value::integer(f.guid));
        file.setParam("name", db::Value::text(f.fileName));
        file.setParam("data", db::Value::blob(f.bytes));
        file.execute();
        ++summary.files;
    }

    if (plan.config) {
        const ConfigEntry& c = *plan.config;
        db::Statement config(conn, Gbk("insert into sysconfig (名称, 类型, 显示成绩, 重考密码, "
                                       "续考密码, 试题策略) values (:name, :type, :display, "
                                       ":retry, :resume, :strategy)"));
        config.setParam("name", db::Value::text(c.name));
        // Name and strategy are stored plain; the four values between them are enciphered.
        config.setParam("type", db::Value::text(EncryptText(c.type, fieldKeyGbk)));
        config.setParam("display", db::Value::text(EncryptText(c.scoreDisplay, fieldKeyGbk)));
        config.setParam("retry", db::Value::text(EncryptText(c.retryPassword, fieldKeyGbk)));
        config.setParam("resume", db::Value::text(EncryptText(c.continuePassword, fieldKeyGbk)));
        config.setParam("strategy", db::Value::text(c.strategy));
        config.execute();
        summary.config = true;
    }

    tx.commit();
    return summary;
}

}  // namespace bank
