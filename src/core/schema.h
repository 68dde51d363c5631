#pragma once
// The tables of the system question bank and of the examinee database, and the
// creation of both files.
//
// Kinds map onto the engine as follows: a text column is TEXT with a CHECK on
// its length in characters, so the engine itself refuses an over-long value; a
// long integer is INTEGER; a memo is TEXT without limit; a blob is BLOB; the
// autoincrement file number is INTEGER PRIMARY KEY AUTOINCREMENT.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "platform/db/db.h"

namespace schema {

enum class Kind { Text, LongInteger, Memo, Blob, AutoIncrement };

struct Column {
    std::string_view name;  // UTF-8
    Kind kind;
    int width = 0;        // characters, for Text; 0 means no limit
    bool rowKey = false;  // in the bank: required, unique without regard to case
};

struct TableDef {
    std::string_view name;  // UTF-8
    std::vector<Column> columns;

    // GBK forms, as the engine layer takes them.
    std::string tableName() const;
    std::vector<std::string> columnNames() const;  // declared order
    const Column* find(std::string_view utf8Name) const;
};

// System question bank.
const TableDef& ExamineeInfo();   // 考生信息 (also in the examinee database)
const TableDef& Questions();      // 试题
const TableDef& AttachedFiles();  // 附加文件
const TableDef& SysConfig();      // sysconfig
// Examinee database.
const TableDef& ExamineeQuestions();  // 考生试题

// The CREATE TABLE statement (GBK). Row keys are made unique only when asked:
// the bank knows each examinee and question once, the examinee database may
// hold a question twice when two strategy items overlap.
std::string CreateTableSql(const TableDef& table, bool withRowKeys);

void CreateSystemBankTables(db::Connection& conn);
void CreateExamineeTables(db::Connection& conn);

// The bytes of a new, empty examinee database keyed with `keyGbk`: the
// template stored in 附加文件 under Guid 1.
std::string MakeExamineeTemplate(const std::string& keyGbk);

// The Guid of the template row.
inline constexpr int kTemplateGuid = 1;

// Creates a new system question bank at `file`, keyed with the setting
// SystemBankPassword, holding the tables and the template (keyed with
// ExamineeDbPassword) at Guid 1. Refuses an existing file; when anything fails
// the half-made file is removed again.
std::shared_ptr<db::Connection> CreateSystemBank(const std::filesystem::path& file,
                                                 const Settings& settings);

}  // namespace schema
