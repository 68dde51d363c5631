/*
 * Keeps a whole database table in memory as a browsable row set and writes single-row changes back
 * through SQLite. open loads the rows in row number order; rows_ and rowids_ then run in parallel,
 * index for index, and readBack depends on rowids_ being ascending. A change starts with edit or
 * append, collects values in pending_ with marks in touched_, and ends with post or cancel. After
 * a post the stored row is read again, so memory shows what the database holds. saveBlobToFile
 * writes a field of the current row to disk by way of a temporary file.
 */
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>

#include "platform/db/connection_impl.h"
#include "platform/db/prepared.h"
#include "platform/db/sql_text.h"
#include "platform/text/gbk.h"

namespace db {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void FileFailure(const fs::path& file, const std::string& what, int err) {
    throw FileError("cannot write file " + file.string() + ": " + what + ": " + std::strerror(err));
}

// Writes `bytes` beside `file` under a temporary name, then renames it over
// `file`: readers never see half a file, and a failure leaves the old one.
void ReplaceFile(const fs::path& file, const std::string& bytes) {
    // Process id and counter together keep temporary names apart between processes and between
    // threads of this one.
    static std::atomic<unsigned> counter{0};
    const fs::path dir = file.has_parent_path() ? file.parent_path() : fs::path(".");
    fs::path temp;
    int fd = -1;
    for (int attempt = 0; fd < 0; ++attempt) {
        // The temporary file lies in the target's own folder because rename cannot cross file
        // systems. For a.doc in process 42 the first name is .a.doc.part42-0.
        temp = dir / ("." + file.filename().string() + ".part" + std::to_string(::getpid()) + "-" +
                      std::to_string(counter++));
        // Mode 0666 lets the umask decide, as for any file the program makes.
        fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        // Only a name already taken is worth another try, with the next counter value; other
        // errors end the loop at once.
        if (fd < 0 && (errno != EEXIST || attempt > 100))
            FileFailure(file, "cannot create a file in " + dir.string(), errno);
    }
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // close and unlink may change errno, so the cause is kept first.
            const int err = errno;
            ::close(fd);
            ::unlink(temp.c_str());
            FileFailure(file, "writing failed", err);
        }
        // write may accept fewer bytes than asked; the loop goes on from where it stopped.
        done += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename, or a crash could leave the new name on an
    // incomplete file. close is checked too, since some file systems report a write error only
    // there.
    if (::fsync(fd) != 0 || ::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        FileFailure(file, "writing failed", err);
    }
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        FileFailure(file, "cannot replace it", err);
    }
}

}  // namespace

Table::Table(std::string tableGbk, std::vector<std::string> declaredColumns)
    : table_(std::move(tableGbk)) {
    declared_ = std::move(declaredColumns);
}

// The loaded rows and any pending change belong to the old table, so both are dropped before the
// name changes; open must be called again.
void Table::setTableName(std::string tableGbk) {
    close();
    table_ = std::move(tableGbk);
}

void Table::declareColumns(std::vector<std::string> namesGbk) {
    close();
    declared_ = std::move(namesGbk);
}

void Table::setConnection(std::shared_ptr<Connection> conn) {
    close();
    conn_ = std::move(conn);
}

std::string Table::describe() const {
    std::string d = "table " + text::GbkToUtf8(table_);
    if (conn_) d += " in " + conn_->file().string();
    return d;
}

void Table::requireOpen(const char* action) const {
    if (!active_)
        throw DatabaseError(std::string("cannot ") + action + " " + describe() +
                            ": it is not open");
}

void Table::open() {
    close();
    if (!conn_) throw DatabaseError("cannot open " + describe() + ": it has no connection");
    const std::vector<std::string> tableColumns = conn_->columnsOf(table_);
    if (tableColumns.empty())
        throw DatabaseError("cannot open " + describe() + ": there is no such table");

    // The row number is the stable order and the key of every write; pick a
    // name for it that no column of the table hides.
    rowidName_.clear();
    // SQLite accepts all three names for the row number, but a real column of the same name wins.
    // A table with a column RowID is therefore read through _rowid_.
    for (const char* candidate : {"rowid", "_rowid_", "oid"}) {
        if (std::none_of(tableColumns.begin(), tableColumns.end(),
                         [&](const std::string& c) { return sql::EqualsNoCase(c, candidate); })) {
            rowidName_ = candidate;
            break;
        }
    }
    if (rowidName_.empty())
        throw DatabaseError("cannot open " + describe() + ": its columns hide the row number");

    const std::string t = sql::QuoteIdentifier(text::GbkToUtf8(table_));
    // The ascending order is what lets readBack find a row by binary search.
    Prepared p(conn_->impl(), "SELECT " + rowidName_ + ", * FROM " + t + " ORDER BY " + rowidName_);
    // Column 0 is the row number; the table's own columns follow.
    std::vector<std::string> names = p.columnNames(1);
    // Rows gather in locals, so an exception while stepping leaves the table as close left it, not
    // half filled.
    std::vector<std::vector<Value>> rows;
    std::vector<std::int64_t> rowids;
    while (p.step()) {
        rowids.push_back(p.column(0).asInteger());
        rows.push_back(p.row(1));
    }
    load(std::move(names), std::move(rows));
    rowids_ = std::move(rowids);
}

// A change that was not posted is lost here without an error.
void Table::close() {
    resetRows();
    rowids_.clear();
    mode_ = Mode::Browse;
    pending_.clear();
    touched_.clear();
}

// Searches from the first row, whatever the cursor, and stops at the first match. Values are
// compared as text, so an Integer 5 matches "5" and a Null matches an empty value. Without a match
// the cursor stays where it was.
bool Table::locate(const std::string& columnGbk, const std::string& valueGbk) {
    requireOpen("locate in");
    const int c = columnIndex(columnGbk);
    if (c < 0) {
        throw DatabaseError("cannot locate in " + describe() + ": there is no column " +
                            text::GbkToUtf8(columnGbk));
    }
    const std::string key = sql::FoldCase(valueGbk);
    for (std::size_t i = 0; i < rows_.size(); ++i) {
        const std::string v = rows_[i][static_cast<std::size_t>(c)].asText();
        if (v == valueGbk || sql::FoldCase(v) == key) {
            cur_ = i;
            eof_ = false;
            return true;
        }
    }
    return false;
}

// The cursor may move during an edit, for example by locate. The row number tells whether it
// stands on the edited row; other rows show their stored values.
const std::vector<Value>* Table::currentRow() const {
    if (mode_ == Mode::Insert) return &pending_;
    // While editing, the edited row shows its pending values.
    if (mode_ == Mode::Edit && active_ && !rows_.empty() && rowids_[cur_] == editRowid_)
        return &pending_;
    return RowSet::currentRow();
}

void Table::edit() {
    requireOpen("edit");
    if (mode_ != Mode::Browse)
        throw DatabaseError("cannot edit " + describe() +
                            ": post or cancel the pending change first");
    if (rows_.empty()) throw DatabaseError("cannot edit " + describe() + ": it has no rows");
    mode_ = Mode::Edit;
    // The row number, not the index, fixes the target of the update, so moving the cursor before
    // post does not redirect the write.
    editRowid_ = rowids_[cur_];
    pending_ = rows_[cur_];
    touched_.assign(columns_.size(), false);
}

void Table::append() {
    requireOpen("append to");
    if (mode_ != Mode::Browse)
        throw DatabaseError("cannot append to " + describe() +
                            ": post or cancel the pending change first");
    mode_ = Mode::Insert;
    // Each field starts as Null and untouched; post names only touched columns, so the others get
    // their database defaults.
    pending_.assign(columns_.size(), Value());
    touched_.assign(columns_.size(), false);
}

void Table::setField(const std::string& columnGbk, Value v) {
    const std::string column = text::GbkToUtf8(columnGbk);
    if (mode_ == Mode::Browse)
        throw DatabaseError("cannot set column " + column + " of " + describe() +
                            ": call edit or append first");
    const int c = columnIndex(columnGbk);
    if (c < 0)
        throw DatabaseError("cannot set column " + column + " of " + describe() +
                            ": there is no such column");
    pending_[static_cast<std::size_t>(c)] = std::move(v);
    // The mark is set even for an equal value or a Null. A Null set here is thus written as NULL,
    // whereas an untouched column is left out of the statement.
    touched_[static_cast<std::size_t>(c)] = true;
}

// Writes the touched columns only, so an edit does not overwrite what others changed in the
// remaining ones. If the statement fails, mode and pending values stay, and the caller can correct
// them and post again or cancel.
void Table::post() {
    if (mode_ == Mode::Browse)
        throw DatabaseError("cannot post to " + describe() + ": nothing is being edited");
    const std::string t = sql::QuoteIdentifier(text::GbkToUtf8(table_));
    std::vector<std::size_t> cols;
    for (std::size_t i = 0; i < touched_.size(); ++i)
        if (touched_[i]) cols.push_back(i);

    Connection::Impl& conn = conn_->impl();
    std::int64_t rowid = editRowid_;
    if (mode_ == Mode::Edit) {
        // With nothing touched there is no UPDATE to run, but the row is still read again below.
        if (!cols.empty()) {
            std::string sql = "UPDATE " + t + " SET ";
            // The values take ?1 to ?n and the row number ?n+1. With b and d touched: UPDATE "t"
            // SET "b" = ?1, "d" = ?2 WHERE rowid = ?3.
            for (std::size_t k = 0; k < cols.size(); ++k) {
                if (k) sql += ", ";
                sql += sql::QuoteIdentifier(text::GbkToUtf8(columns_[cols[k]])) + " = ?" +
                       std::to_string(k + 1);
            }
            sql += " WHERE " + rowidName_ + " = ?" + std::to_string(cols.size() + 1);
            Prepared p(conn, sql);
            for (std::size_t k = 0; k < cols.size(); ++k)
                p.bindAt(static_cast<int>(k + 1), pending_[cols[k]]);
            p.bindAt(static_cast<int>(cols.size() + 1), Value::integer(editRowid_));
            p.run();
            // An UPDATE that matches no row is no error for SQLite, so the count has to be
            // checked.
            if (sqlite3_changes(conn.db) == 0)
                conn.raise("the row being edited was deleted meanwhile", sql);
        }
    } else {
        std::string sql = "INSERT INTO " + t;
        // SQLite does not accept an empty column list, so a row made of defaults alone needs this
        // form.
        if (cols.empty()) {
            sql += " DEFAULT VALUES";
        } else {
            std::string values;
            sql += " (";
            for (std::size_t k = 0; k < cols.size(); ++k) {
                if (k) {
                    sql += ", ";
                    values += ", ";
                }
                sql += sql::QuoteIdentifier(text::GbkToUtf8(columns_[cols[k]]));
                values += "?" + std::to_string(k + 1);
            }
            sql += ") VALUES (" + values + ")";
        }
        Prepared p(conn, sql);
        for (std::size_t k = 0; k < cols.size(); ++k)
            p.bindAt(static_cast<int>(k + 1), pending_[cols[k]]);
        p.run();
        // This number belongs to the connection and changes with its next insert, so it is fetched
        // right after the run.
        rowid = sqlite3_last_insert_rowid(conn.db);
    }
    // The change is stored; what remains is showing it.
    mode_ = Mode::Browse;
    // The pending state is cleared before reading back: if readBack throws, a second post cannot
    // store the same change again.
    pending_.clear();
    touched_.clear();
    readBack(rowid);
}

// Fetches the row from the database rather than reusing the pending values, because defaults, type
// conversion and triggers may have changed them. The cursor ends on that row.
void Table::readBack(std::int64_t rowid) {
    const std::string t = sql::QuoteIdentifier(text::GbkToUtf8(table_));
    Prepared p(conn_->impl(),
               "SELECT " + rowidName_ + ", * FROM " + t + " WHERE " + rowidName_ + " = ?1");
    p.bindAt(1, Value::integer(rowid));
    // One column more than columns_, for the row number in front. Another count means the table's
    // layout changed since open, and the row would not fit the others.
    if (!p.step() || p.columnCount() != static_cast<int>(columns_.size()) + 1)
        conn_->impl().raise("the row just written cannot be read back", p.sql());
    std::vector<Value> row = p.row(1);
    // With row numbers 1, 2, 5: number 2 is found at position 1 and replaced, number 3 goes in at
    // position 2, number 6 at the end. Both vectors take the same position, which keeps them
    // parallel.
    const auto it = std::lower_bound(rowids_.begin(), rowids_.end(), rowid);
    const std::size_t pos = static_cast<std::size_t>(it - rowids_.begin());
    if (it != rowids_.end() && *it == rowid) {
        rows_[pos] = std::move(row);
    } else {
        rowids_.insert(it, rowid);
        rows_.insert(rows_.begin() + static_cast<std::ptrdiff_t>(pos), std::move(row));
    }
    cur_ = pos;
    eof_ = false;
}

void Table::cancel() {
    mode_ = Mode::Browse;
    pending_.clear();
    touched_.clear();
}

void Table::appendRecord(const std::vector<Value>& values) {
    requireOpen("append to");
    // Values are matched by position to the declared columns, or to the table's own order when
    // none are declared. Fewer values than columns are allowed.
    const std::vector<std::string>& order = declared_.empty() ? columns_ : declared_;
    if (values.size() > order.size()) {
        throw DatabaseError("cannot append to " + describe() + ": " +
                            std::to_string(values.size()) + " values for " +
                            std::to_string(order.size()) + " columns");
    }
    // Outside the try block on purpose of order: when another change is already pending, append
    // throws and that change must not be cancelled.
    append();
    try {
        // A Null is left unset, so the column keeps its default (an
        // autoincrement number, or Null).
        for (std::size_t i = 0; i < values.size(); ++i)
            if (!values[i].isNull()) setField(order[i], values[i]);
        post();
    } catch (...) {
        cancel();
        throw;
    }
}

void Table::saveBlobToFile(const std::string& columnGbk, const fs::path& file) const {
    requireOpen("save a column of");
    const int c = columnIndex(columnGbk);
    if (c < 0) {
        throw DatabaseError("cannot save column " + text::GbkToUtf8(columnGbk) + " of " +
                            describe() + ": there is no such column");
    }
    // During an edit or append this is the pending row, so a value not yet posted is what gets
    // saved.
    const std::vector<Value>* row = currentRow();
    if (!row) {
        throw DatabaseError("cannot save column " + text::GbkToUtf8(columnGbk) + " of " +
                            describe() + ": there is no current row");
    }
    // asText hands over the bytes of a Blob or Text unchanged; a Null makes an empty file.
    ReplaceFile(file, (*row)[static_cast<std::size_t>(c)].asText());
}

}  // namespace db
