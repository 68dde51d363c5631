/*
 * Describes the tables as data and derives from it both the column lists and the SQL that creates
 * the tables. Names stay UTF-8 inside the definitions and become GBK on the way out, in tableName,
 * columnNames and CreateTableSql. CreateSystemBank builds an empty examinee database in a
 * temporary folder, reads it back as bytes and stores those in the new bank, so the bank carries
 * the template for examinee files. A change to a definition affects only files created afterwards.
 */
#include "core/schema.h"

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/keys.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace schema {

namespace {

// The score-record memos of 考生信息; ie_fs and Outlook_fs are declared but
// never read or written.
TableDef MakeExamineeInfo() {
    // The rowKey flag on zkh takes effect only in the bank; the examinee database builds the same
    // table without it.
    return {"考生信息",
            {{"zkh", Kind::Text, 11, true},
             {"xm", Kind::Text, 8},
             {"zsj", Kind::LongInteger},
             {"status", Kind::Text, 10},
             {"xz1_fs", Kind::Memo},
             {"pd_fs", Kind::Memo},
             {"dz_fs", Kind::Memo},
             {"win_fs", Kind::Memo},
             {"word_fs", Kind::Memo},
             {"excel_fs", Kind::Memo},
             {"ppt_fs", Kind::Memo},
             {"ie_fs", Kind::Memo},
             {"Outlook_fs", Kind::Memo},
             {"zf", Kind::Text, 10}}};
}

TableDef MakeQuestions() {
    return {"试题",
            {{"st_no", Kind::Text, 6, true},
             {"st_lr", Kind::Memo},
             {"st_item1", Kind::Text, 120},
             {"st_item2", Kind::Text, 120},
             {"st_item3", Kind::Text, 120},
             {"st_item4", Kind::Text, 120},
             {"st_da", Kind::Text, 4},
             {"ksda", Kind::Text, 4},
             {"st_hj", Kind::Memo},
             {"st_da1", Kind::Memo},
             {"st_comment", Kind::Memo}}};
}

TableDef MakeAttachedFiles() {
    // Guid is numbered by the engine unless an insert gives it, as CreateSystemBank does for the
    // template.
    return {
        "附加文件",
        {{"Guid", Kind::AutoIncrement}, {"FileName", Kind::Text, 100}, {"Filestream", Kind::Blob}}};
}

// The four protected texts hold field-cipher text whose length follows the
// plain text, so none of the columns has a fixed width.
TableDef MakeSysConfig() {
    return {"sysconfig",
            {{"名称", Kind::Memo},
             {"类型", Kind::Memo},
             {"显示成绩", Kind::Memo},
             {"重考密码", Kind::Memo},
             {"续考密码", Kind::Memo},
             {"试题策略", Kind::Memo}}};
}

TableDef MakeExamineeQuestions() {
    // Unlike 试题, this table has st_tx and no st_comment, and st_no is not a row key.
    return {"考生试题",
            {{"st_no", Kind::Text, 6},
             {"st_lr", Kind::Memo},
             {"st_item1", Kind::Text, 120},
             {"st_item2", Kind::Text, 120},
             {"st_item3", Kind::Text, 120},
             {"st_item4", Kind::Text, 120},
             {"st_tx", Kind::Blob},
             {"st_da", Kind::Text, 4},
             {"ksda", Kind::Text, 4},
             {"st_hj", Kind::Memo},
             {"st_da1", Kind::Memo}}};
}

// Inner quotes are not doubled, so a name must not contain a double quote.
std::string Quoted(std::string_view name) { return "\"" + std::string(name) + "\""; }

// For st_no of 试题 with row keys on, the result is "st_no" TEXT NOT NULL COLLATE NOCASE UNIQUE
// CHECK (length("st_no") <= 6). Width and row key count only for Text; other kinds ignore them.
std::string ColumnSql(const Column& c, bool withRowKeys) {
    std::string sql = Quoted(c.name);
    switch (c.kind) {
        case Kind::Text:
            sql += " TEXT";
            if (withRowKeys && c.rowKey) sql += " NOT NULL COLLATE NOCASE UNIQUE";
            // A CHECK that evaluates to NULL passes, so a column without NOT NULL still accepts a
            // null value.
            if (c.width > 0)
                sql += " CHECK (length(" + Quoted(c.name) + ") <= " + std::to_string(c.width) + ")";
            break;
        case Kind::LongInteger:
            sql += " INTEGER";
            break;
        case Kind::Memo:
            sql += " TEXT";
            break;
        case Kind::Blob:
            sql += " BLOB";
            break;
        case Kind::AutoIncrement:
            sql += " INTEGER PRIMARY KEY AUTOINCREMENT";
            break;
    }
    return sql;
}

// Uses the overloads that report through ec, because a throw here would replace the error that led
// to the cleanup. The rollback journal sits beside the database under the same name plus
// "-journal" and may be left after a failure.
void RemoveQuietly(const std::filesystem::path& file) {
    std::error_code ec;
    std::filesystem::remove(file, ec);
    std::filesystem::remove(file.string() + "-journal", ec);
}

}  // namespace

std::string TableDef::tableName() const { return text::Utf8ToGbk(name); }

std::vector<std::string> TableDef::columnNames() const {
    std::vector<std::string> names;
    names.reserve(columns.size());
    for (const auto& c : columns) names.push_back(text::Utf8ToGbk(c.name));
    return names;
}

// Matches the exact UTF-8 name, case included, and returns null when there is none. The pointer
// leads into columns, so it is valid only while this definition lives unchanged.
const Column* TableDef::find(std::string_view utf8Name) const {
    for (const auto& c : columns)
        if (c.name == utf8Name) return &c;
    return nullptr;
}

// Built on the first call and kept until the program ends, so callers may hold the reference. The
// other four accessors work the same way.
const TableDef& ExamineeInfo() {
    static const TableDef t = MakeExamineeInfo();
    return t;
}
const TableDef& Questions() {
    static const TableDef t = MakeQuestions();
    return t;
}
const TableDef& AttachedFiles() {
    static const TableDef t = MakeAttachedFiles();
    return t;
}
const TableDef& SysConfig() {
    static const TableDef t = MakeSysConfig();
    return t;
}
const TableDef& ExamineeQuestions() {
    static const TableDef t = MakeExamineeQuestions();
    return t;
}

std::string CreateTableSql(const TableDef& table, bool withRowKeys) {
    std::string sql = "CREATE TABLE " + Quoted(table.name) + " (";
    for (std::size_t i = 0; i < table.columns.size(); ++i) {
        if (i) sql += ", ";
        sql += ColumnSql(table.columns[i], withRowKeys);
    }
    sql += ");\n";
    // Converted as a whole, so the names in the SQL have the same bytes as those from tableName
    // and columnNames.
    return text::Utf8ToGbk(sql);
}

void CreateSystemBankTables(db::Connection& conn) {
    conn.executeScript(CreateTableSql(ExamineeInfo(), true) + CreateTableSql(Questions(), true) +
                       CreateTableSql(AttachedFiles(), true) + CreateTableSql(SysConfig(), true));
}

void CreateExamineeTables(db::Connection& conn) {
    conn.executeScript(CreateTableSql(ExamineeQuestions(), false) +
                       CreateTableSql(ExamineeInfo(), false));
}

std::string MakeExamineeTemplate(const std::string& keyGbk) {
    // Removes the folder and the template file in it when the function returns or throws.
    QTemporaryDir dir;
    if (!dir.isValid())
        throw FileError("cannot create a temporary folder for the examinee database template");
    const std::filesystem::path file =
        std::filesystem::path(dir.path().toStdString()) / "template.dat";
    {
        auto conn = db::Connection::create(file, keyGbk);
        CreateExamineeTables(*conn);
    }  // closed here, so the file is complete on disk
    std::ifstream in(file, std::ios::binary);
    std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // Catches a file that could not be opened; one that opens but yields nothing is caught by the
    // next check.
    if (!in.good() && !in.eof())
        throw FileError("cannot read the examinee database template " + file.string());
    if (bytes.empty()) throw FileError("the examinee database template came out empty");
    return bytes;
}

std::shared_ptr<db::Connection> CreateSystemBank(const std::filesystem::path& file,
                                                 const Settings& settings) {
    std::error_code ec;
    // exists follows links and reports a dangling one as missing, so links are tested separately.
    if (std::filesystem::exists(file, ec) || std::filesystem::is_symlink(file, ec))
        throw FileError(file.string() + " already exists; a new bank is never written over a file");
    // The template is made first: if that fails no bank file exists at all.
    const std::string templateBytes = MakeExamineeTemplate(ExamineeDbKeyOf(settings));
    // Only a file this call created is removed on failure.
    auto conn = db::Connection::create(file, SystemBankKeyOf(settings));
    try {
        // Tables and template row are committed together, so no bank is returned with only part of
        // them.
        db::Transaction tx(*conn);
        CreateSystemBankTables(*conn);
        db::Statement insert(conn,
                             text::Utf8ToGbk("insert into 附加文件 (Guid, FileName, Filestream) "
                                             "values (:guid, :name, :data)"));
        // Given explicitly so that the template has a known number; later rows numbered by the
        // engine follow from 2.
        insert.setParam("guid", db::Value::integer(kTemplateGuid));
        insert.setParam("name", db::Value::text(text::Utf8ToGbk("考生题库.dat")));
        insert.setParam("data", db::Value::blob(templateBytes));
        insert.execute();
        tx.commit();
    } catch (...) {
        // Unwinding has already destroyed insert and tx here. The connection is dropped before the
        // file is deleted, and the original error is then passed on.
        conn.reset();
        RemoveQuietly(file);
        throw;
    }
    return conn;
}

}  // namespace schema
