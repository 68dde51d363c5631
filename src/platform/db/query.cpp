#include "platform/db/connection_impl.h"
#include "platform/db/prepared.h"
#include "platform/db/sql_text.h"
#include "platform/text/gbk.h"

namespace db {

Query::Query(std::shared_ptr<Connection> conn, std::string sqlGbk)
    : conn_(std::move(conn)), sql_(std::move(sqlGbk)) {}

void Query::setConnection(std::shared_ptr<Connection> conn) {
    close();
    conn_ = std::move(conn);
}

void Query::setSql(std::string sqlGbk) {
    close();
    sql_ = std::move(sqlGbk);
}

void Query::setParam(const std::string& name, Value v) { SetParam(params_, name, std::move(v)); }

std::string Query::describe() const {
    std::string d = "the result of " + sql::Clip(text::GbkToUtf8(sql_));
    if (conn_) d += " in " + conn_->file().string();
    return d;
}

void Query::open() {
    close();
    if (!conn_)
        throw DatabaseError("cannot open a query without a connection: " +
                            sql::Clip(text::GbkToUtf8(sql_)));
    Prepared p(conn_->impl(), sql::RewriteTop(text::GbkToUtf8(sql_)));
    p.bind(params_);
    std::vector<std::string> names;
    const int n = p.columnCount();
    for (int i = 0; i < n; ++i) names.push_back(p.columnName(i));
    std::vector<std::vector<Value>> rows;
    while (p.step()) {
        std::vector<Value> row;
        row.reserve(static_cast<std::size_t>(n));
        for (int i = 0; i < n; ++i) row.push_back(p.column(i));
        rows.push_back(std::move(row));
    }
    setColumns(std::move(names));
    try {
        checkDeclared(describe());
    } catch (...) {
        resetRows();
        throw;
    }
    rows_ = std::move(rows);
    active_ = true;
    first();
}

void Query::close() { resetRows(); }

}  // namespace db
