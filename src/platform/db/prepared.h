#pragma once
// One prepared SQLCipher statement: binding, stepping and reading a row, with
// the GBK/UTF-8 conversion of texts. Private to the database layer.

#include <string>
#include <vector>

#include "platform/db/connection_impl.h"
#include "platform/db/db.h"

namespace db {

class Prepared {
public:
    // Prepares exactly one statement (UTF-8); more than one, or none, raises.
    Prepared(const Connection::Impl& conn, std::string sqlUtf8);
    ~Prepared();
    Prepared(const Prepared&) = delete;
    Prepared& operator=(const Prepared&) = delete;

    // Binds named parameters (names without ':' and without regard to case).
    // A parameter without a value, a value without a parameter, and an
    // unnamed parameter raise.
    void bind(const Params& params);
    // Binds by 1-based position, for the statements this layer builds itself.
    void bindAt(int index, const Value& v);

    // Runs to the next row: true when there is one, false when done.
    bool step();
    // Runs to the end, skipping any rows.
    void run();

    int columnCount() const;
    std::string columnName(int i) const;  // GBK
    Value column(int i) const;
    // The names (GBK) and the current row's values of the columns from
    // `first` on.
    std::vector<std::string> columnNames(int first = 0) const;
    std::vector<Value> row(int first = 0) const;
    bool readOnly() const;
    const std::string& sql() const { return sql_; }

private:
    const Connection::Impl& conn_;
    std::string sql_;
    sqlite3_stmt* stmt_ = nullptr;
};

// Replaces a parameter of the same name (without regard to case) or adds it.
void SetParam(Params& params, const std::string& name, Value v);

}  // namespace db
