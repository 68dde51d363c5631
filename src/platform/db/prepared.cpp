/*
 * Carries one SQL statement from text to result rows: the constructor prepares it, values are
 * bound, step() moves to each row and column() reads from the row reached. Text values and names
 * are GBK for the caller and UTF-8 for the engine, converted at the binding and reading calls.
 * Failures of preparing, binding and stepping go through the connection's raise() with the SQL
 * text. The connection is held by reference, so it must outlive the statement.
 */
#include "platform/db/prepared.h"

#include <QString>
#include <climits>

#include "platform/db/sql_text.h"
#include "platform/text/gbk.h"

namespace db {

namespace {

// A tail that fails to prepare also gives false, so after a first good statement even broken
// trailing text is reported as a second statement.
bool OnlyBlanksOrComments(const Connection::Impl& conn, const char* tail) {
    // Preparing what follows yields no statement when it holds only blanks,
    // ";" and comments.
    sqlite3_stmt* next = nullptr;
    const int rc = sqlite3_prepare_v2(conn.db, tail, -1, &next, nullptr);
    if (next) sqlite3_finalize(next);
    return rc == SQLITE_OK && !next;
}

// The engine takes lengths as int, and a negative text length means reading up to the terminating
// zero, so a size that would wrap must not reach it.
int CheckedSize(const Connection::Impl& conn, std::size_t n, const std::string& sql) {
    if (n > static_cast<std::size_t>(INT_MAX)) conn.raise("a value is too large to store", sql);
    return static_cast<int>(n);
}

}  // namespace

Prepared::Prepared(const Connection::Impl& conn, std::string sqlUtf8)
    : conn_(conn), sql_(std::move(sqlUtf8)) {
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(conn_.db, sql_.c_str(),
                                      CheckedSize(conn_, sql_.size() + 1, sql_), &stmt_, &tail);
    if (rc != SQLITE_OK) conn_.raise(rc, sql_);
    if (!stmt_) conn_.raise("the statement is empty", sql_);
    if (tail && !OnlyBlanksOrComments(conn_, tail)) {
        // The destructor does not run when a constructor throws, so the statement is released by
        // hand first.
        sqlite3_finalize(stmt_);
        stmt_ = nullptr;
        conn_.raise("only one statement is allowed here", sql_);
    }
}

Prepared::~Prepared() {
    if (stmt_) sqlite3_finalize(stmt_);
}

void Prepared::bindAt(int index, const Value& v) {
    int rc = SQLITE_OK;
    switch (v.kind()) {
        case Value::Kind::Null:
            rc = sqlite3_bind_null(stmt_, index);
            break;
        case Value::Kind::Integer:
            rc = sqlite3_bind_int64(stmt_, index, v.asInteger());
            break;
        case Value::Kind::Real:
            rc = sqlite3_bind_double(stmt_, index, v.asReal());
            break;
        case Value::Kind::Text: {
            // The converted copy dies with this block, hence SQLITE_TRANSIENT: the engine takes
            // its own copy before the call returns.
            const std::string utf8 = text::GbkToUtf8(v.asText());
            rc = sqlite3_bind_text(stmt_, index, utf8.data(), CheckedSize(conn_, utf8.size(), sql_),
                                   SQLITE_TRANSIENT);
            break;
        }
        case Value::Kind::Blob: {
            const std::string bytes = v.asText();
            // A zero-length blob is still a blob, not Null.
            rc = bytes.empty()
                     ? sqlite3_bind_zeroblob(stmt_, index, 0)
                     : sqlite3_bind_blob(stmt_, index, bytes.data(),
                                         CheckedSize(conn_, bytes.size(), sql_), SQLITE_TRANSIENT);
            break;
        }
    }
    if (rc != SQLITE_OK) conn_.raise(rc, sql_);
}

// Works in two passes: each given value is matched to a parameter and its position marked, then an
// unmarked position raises, since the engine would otherwise read it as Null. A name given twice
// is bound twice, and the later value stays.
void Prepared::bind(const Params& params) {
    const int count = sqlite3_bind_parameter_count(stmt_);
    std::vector<bool> bound(static_cast<std::size_t>(count) + 1, false);
    for (const auto& [rawName, value] : params) {
        std::string name = text::GbkToUtf8(rawName);
        if (!name.empty() && name.front() == ':') name.erase(0, 1);
        const QString wanted = QString::fromStdString(name);
        int found = 0;
        for (int i = 1; i <= count; ++i) {
            const char* p = sqlite3_bind_parameter_name(stmt_, i);
            // Names come back with their prefix (":v_stno"); ADO matched them
            // without regard to case, and so do we.
            if (p && p[0] != '\0' && p[0] != '?' &&
                QString::fromUtf8(p + 1).compare(wanted, Qt::CaseInsensitive) == 0) {
                found = i;
                break;
            }
        }
        if (!found) conn_.raise("the statement has no parameter :" + name, sql_);
        bindAt(found, value);
        bound[static_cast<std::size_t>(found)] = true;
    }
    for (int i = 1; i <= count; ++i) {
        if (bound[static_cast<std::size_t>(i)]) continue;
        const char* p = sqlite3_bind_parameter_name(stmt_, i);
        if (!p || p[0] == '?') conn_.raise("unnamed parameters (?) are not supported", sql_);
        conn_.raise(std::string("no value was given for parameter ") + p, sql_);
    }
}

bool Prepared::step() {
    const int rc = sqlite3_step(stmt_);
    if (rc == SQLITE_ROW) return true;
    if (rc == SQLITE_DONE) return false;
    conn_.raise(rc, sql_);
}

void Prepared::run() {
    while (step()) {
    }
}

int Prepared::columnCount() const { return sqlite3_column_count(stmt_); }

std::string Prepared::columnName(int i) const {
    const char* p = sqlite3_column_name(stmt_, i);
    return p ? text::Utf8ToGbk(p) : std::string();
}

// The choice follows the type stored in this row, not the declared column type, so one column can
// give an Integer in one row and a Text in the next.
Value Prepared::column(int i) const {
    switch (sqlite3_column_type(stmt_, i)) {
        case SQLITE_INTEGER:
            return Value::integer(sqlite3_column_int64(stmt_, i));
        case SQLITE_FLOAT:
            return Value::real(sqlite3_column_double(stmt_, i));
        case SQLITE_TEXT: {
            const auto* p = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, i));
            // Asked after the text is fetched, so the count is that of the UTF-8 form; using it
            // passes embedded zero bytes on.
            const int n = sqlite3_column_bytes(stmt_, i);
            return Value::text(text::Utf8ToGbk(std::string_view(p ? p : "", p ? n : 0)));
        }
        case SQLITE_BLOB: {
            const auto* p = static_cast<const char*>(sqlite3_column_blob(stmt_, i));
            const int n = sqlite3_column_bytes(stmt_, i);
            return Value::blob(p ? std::string(p, static_cast<std::size_t>(n)) : std::string());
        }
        default:
            return Value();
    }
}

std::vector<std::string> Prepared::columnNames(int first) const {
    std::vector<std::string> names;
    const int n = columnCount();
    for (int i = first; i < n; ++i) names.push_back(columnName(i));
    return names;
}

std::vector<Value> Prepared::row(int first) const {
    std::vector<Value> values;
    const int n = columnCount();
    // Without the check, a `first` beyond the last column would give a negative difference and,
    // once cast, a huge reservation.
    if (n > first) values.reserve(static_cast<std::size_t>(n - first));
    for (int i = first; i < n; ++i) values.push_back(column(i));
    return values;
}

// On a match only the value changes; the entry keeps its place and its first spelling.
void SetParam(Params& params, const std::string& name, Value v) {
    const std::string key = sql::FoldCase(name);
    for (auto& [n, value] : params) {
        if (sql::FoldCase(n) == key) {
            value = std::move(v);
            return;
        }
    }
    params.emplace_back(name, std::move(v));
}

bool Prepared::readOnly() const { return sqlite3_stmt_readonly(stmt_) != 0; }

}  // namespace db
