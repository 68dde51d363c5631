/*
 * Runs a select and copies its whole result into the inherited rows, so moving and reading
 * afterwards do not touch the engine. Connection, SQL text and parameters outlive each run.
 * Replacing either of the first two closes the result, while a new parameter value waits for the
 * next open().
 */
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
    // Closing first means a failure further down leaves an empty, closed set instead of old rows.
    close();
    if (!conn_)
        throw DatabaseError("cannot open a query without a connection: " +
                            sql::Clip(text::GbkToUtf8(sql_)));
    Prepared p(conn_->impl(), sql::RewriteTop(text::GbkToUtf8(sql_)));
    p.bind(params_);
    std::vector<std::string> names = p.columnNames();
    std::vector<std::vector<Value>> rows;
    while (p.step()) rows.push_back(p.row());
    load(std::move(names), std::move(rows));
}

void Query::close() { resetRows(); }

}  // namespace db
