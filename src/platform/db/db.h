#pragma once
// The engine contract the exam code relies on, over SQLCipher.
//
// Texts crossing this layer are GBK byte strings (std::string); the engine stores
// UTF-8, and the conversion happens here and nowhere else. SQL texts are GBK too
// (table and column names are Chinese). Paths of database files are native paths.
// Every failure raises DatabaseError with a message that names the file, table,
// column or statement; keys never appear in a message.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"

namespace db {

// A column or parameter value.
class Value {
public:
    enum class Kind { Null, Integer, Real, Text, Blob };

    Value() = default;  // Null
    static Value integer(std::int64_t v);
    static Value real(double v);
    static Value text(std::string gbk);
    static Value blob(std::string bytes);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }

    // Null reads as empty text; an integer in decimal; a real in a short general
    // form (8.38, 12); a text or blob as its bytes.
    std::string asText() const;
    // Null reads as 0; a text must hold a decimal integer (optional sign,
    // leading/trailing blanks allowed), else ConversionError; a real is rounded.
    std::int64_t asInteger() const;
    // Null reads as 0; a text must hold a number, else ConversionError.
    double asReal() const;

    // Same kind and same content.
    bool operator==(const Value&) const = default;

private:
    Kind kind_ = Kind::Null;
    std::int64_t int_ = 0;
    double real_ = 0;
    std::string bytes_;  // text (GBK) or blob
};

// Named parameters, names without the leading ':' ("v_stno"), matched without
// regard to case. Every parameter of a statement needs a value, and every value
// a parameter: a mismatch raises instead of binding Null.
using Params = std::vector<std::pair<std::string, Value>>;

class Connection {
public:
    ~Connection();
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file with its key. Fails (and creates or changes
    // nothing) when the file is missing, is not a database, or the key is wrong.
    // The key is a text like any other (GBK); the file is keyed with its UTF-8
    // form, so the sqlcipher shell opens it with PRAGMA key='...'. An empty key is
    // refused: every file of this system is encrypted.
    static std::shared_ptr<Connection> open(const std::filesystem::path& file,
                                            const std::string& key);
    // Creates a new, empty database file keyed with `key`; refuses an existing file.
    static std::shared_ptr<Connection> create(const std::filesystem::path& file,
                                              const std::string& key);

    const std::filesystem::path& file() const { return file_; }

    // Runs one or more statements without parameters and without result rows
    // (schema creation). Not for values: use Statement.
    void executeScript(const std::string& sqlGbk);

    // Transactions; nested calls are not supported. begin() takes the write lock
    // at once (BEGIN IMMEDIATE), so two workstations never deadlock on upgrading.
    void begin();
    void commit();
    void rollback();

    // Column names of a table in declared order; empty when the table is missing.
    std::vector<std::string> columnsOf(const std::string& tableGbk);

    struct Impl;
    Impl& impl() { return *impl_; }

private:
    explicit Connection(std::filesystem::path file);
    std::filesystem::path file_;
    std::unique_ptr<Impl> impl_;
};

// Commits on commit(), rolls back when left without it.
class Transaction {
public:
    explicit Transaction(Connection& c) : c_(c) { c_.begin(); }
    ~Transaction() {
        if (done_) return;
        // A destructor must not throw; a failed rollback leaves the engine to
        // roll back when the connection closes.
        try {
            c_.rollback();
        } catch (...) {
        }
    }
    void commit() {
        c_.commit();
        done_ = true;
    }

private:
    Connection& c_;
    bool done_ = false;
};

// Read access to the current row of a result set, shared by Query and Table.
class RowSet {
public:
    virtual ~RowSet();

    bool active() const { return active_; }
    int recordCount() const { return static_cast<int>(rows_.size()); }
    bool isEmpty() const { return rows_.empty(); }
    // True when moved past the last row (or the set is empty).
    bool eof() const { return eof_; }
    void first();
    void next();
    // Moves by n rows, stopping at the first or the last row (never past it).
    void moveBy(int n);
    // 1-based number of the current row, 0 when there is none.
    int recNo() const;

    const std::vector<std::string>& columns() const { return columns_; }
    bool hasField(const std::string& nameGbk) const;
    // Column names are matched without regard to case. A missing column raises,
    // and so does reading when there is no current row.
    Value field(const std::string& nameGbk) const;
    std::string fieldText(const std::string& nameGbk) const { return field(nameGbk).asText(); }
    int fieldInt(const std::string& nameGbk) const {
        return static_cast<int>(field(nameGbk).asInteger());
    }

protected:
    int columnIndex(const std::string& nameGbk) const;  // -1 when missing
    // Raises naming the first declared column missing from the result; `what`
    // says which result ("table 考生信息 in /path").
    void checkDeclared(const std::string& what) const;
    void setColumns(std::vector<std::string> namesGbk);
    // Makes `rows` of the columns `namesGbk` the set's rows, active, at the
    // first row. A declared column missing from them raises and leaves the
    // set empty and closed.
    void load(std::vector<std::string> namesGbk, std::vector<std::vector<Value>> rows);
    // The values field() reads: the current row, or nullptr when there is none.
    // A table in edit or insert mode shows its pending row instead.
    virtual const std::vector<Value>* currentRow() const;
    // What this set reads, for messages (UTF-8): "table X in FILE".
    virtual std::string describe() const;
    void resetRows();

    std::vector<std::string> declared_;  // columns that must exist on open
    std::vector<std::string> columns_;
    std::vector<std::string> foldedColumns_;  // case-folded, parallel to columns_
    std::vector<std::vector<Value>> rows_;
    std::size_t cur_ = 0;
    bool eof_ = true;
    bool active_ = false;
};

// A parameterised select with a static cursor: opening it reads every row, so the
// row count is exact.
class Query : public RowSet {
public:
    Query() = default;
    Query(std::shared_ptr<Connection> conn, std::string sqlGbk);

    // Both close an open query.
    void setConnection(std::shared_ptr<Connection> conn);
    void setSql(std::string sqlGbk);
    const std::string& sql() const { return sql_; }
    // Columns the result must carry; opening fails when one is missing.
    void declareColumns(std::vector<std::string> namesGbk) { declared_ = std::move(namesGbk); }
    void setParam(const std::string& name, Value v);
    void clearParams() { params_.clear(); }

    // Runs the select and reads every row; an open query is run again. One
    // statement only. "select top N ..." is taken as "select ... limit N".
    void open();
    void close();

private:
    std::string describe() const override;

    std::shared_ptr<Connection> conn_;
    std::string sql_;
    Params params_;
};

// A parameterised statement without result rows.
class Statement {
public:
    Statement() = default;
    Statement(std::shared_ptr<Connection> conn, std::string sqlGbk);

    void setConnection(std::shared_ptr<Connection> conn) { conn_ = std::move(conn); }
    void setSql(std::string sqlGbk) { sql_ = std::move(sqlGbk); }
    const std::string& sql() const { return sql_; }
    void setParam(const std::string& name, Value v);
    void clearParams() { params_.clear(); }
    // Runs at once (one statement only); returns the number of rows changed.
    int execute();

private:
    std::shared_ptr<Connection> conn_;
    std::string sql_;
    Params params_;
};

// A whole table: all rows in a stable order (insertion order), located, edited in
// place and appended to. Writes go to the file at once.
class Table : public RowSet {
public:
    Table() = default;
    Table(std::string tableGbk, std::vector<std::string> declaredColumns);

    // Both close an open table.
    void setTableName(std::string tableGbk);
    void declareColumns(std::vector<std::string> namesGbk);

    // Moves the table to another connection; an open table is closed first.
    void setConnection(std::shared_ptr<Connection> conn);
    const std::shared_ptr<Connection>& connection() const { return conn_; }
    const std::string& tableName() const { return table_; }

    // Reads all rows (rowid order); fails when the table or a declared column is
    // missing. An open table is read again.
    void open();
    void close();

    // Finds the first row whose column equals `valueGbk` without regard to letter
    // case and makes it current. Returns false (current row unchanged) otherwise.
    bool locate(const std::string& columnGbk, const std::string& valueGbk);

    // Editing: edit() the current row or append() a new one (all Null), set
    // fields, then post() writes it; cancel() drops the pending change. Only the
    // fields set are written (an append leaves the others to the column default,
    // normally Null); after post() the row is read back, so defaults and
    // autoincrement numbers show, and an appended row becomes current. field()
    // shows the pending values until post() or cancel().
    void edit();
    void append();
    void setField(const std::string& columnGbk, Value v);
    void post();
    void cancel();
    // Appends one row with values in the declared column order (or the table's
    // order when none are declared); missing and Null values are left unset.
    // The row becomes current.
    void appendRecord(const std::vector<Value>& values);

    // Writes a blob (or memo, as its GBK bytes) column of the current row to a
    // new file, replacing an existing one. Written beside the target and renamed
    // over it, so a failure leaves the old file as it was: FileError.
    void saveBlobToFile(const std::string& columnGbk, const std::filesystem::path& file) const;

private:
    enum class Mode { Browse, Edit, Insert };
    const std::vector<Value>* currentRow() const override;
    std::string describe() const override;
    void requireOpen(const char* action) const;
    void readBack(std::int64_t rowid);

    std::shared_ptr<Connection> conn_;
    std::string table_;
    std::string rowidName_;             // rowid, _rowid_ or oid: whichever no column hides
    std::vector<std::int64_t> rowids_;  // parallel to rows_, ascending
    Mode mode_ = Mode::Browse;
    std::int64_t editRowid_ = 0;  // the row edit() started on
    std::vector<Value> pending_;
    std::vector<bool> touched_;
};

}  // namespace db
