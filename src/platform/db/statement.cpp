/*
 * Runs one SQL statement, held in GBK, through a Prepared made afresh for each execute.
 */
#include "platform/db/connection_impl.h"
#include "platform/db/prepared.h"
#include "platform/db/sql_text.h"
#include "platform/text/gbk.h"

namespace db {

Statement::Statement(std::shared_ptr<Connection> conn, std::string sqlGbk)
    : conn_(std::move(conn)), sql_(std::move(sqlGbk)) {}

void Statement::setParam(const std::string& name, Value v) {
    SetParam(params_, name, std::move(v));
}

int Statement::execute() {
    if (!conn_)
        throw DatabaseError("cannot run a statement without a connection: " +
                            sql::Clip(text::GbkToUtf8(sql_)));
    Prepared p(conn_->impl(), text::GbkToUtf8(sql_));
    p.bind(params_);
    p.run();
    // A read-only statement leaves sqlite3_changes at the count of an earlier write, so it must
    // report 0 itself.
    return p.readOnly() ? 0 : sqlite3_changes(conn_->impl().db);
}

}  // namespace db
