#pragma once
// Readable reports of failed CHECK constraints. The engine names only the table
// (or the constraint's name); a person wants the rule that was broken, such as
// "length(zkh)<=11". Private to the database layer.

#include <string>

#include "platform/db/connection_impl.h"

namespace db {

// `engineMessage` is the engine's "CHECK constraint failed: NAME". Looks up the
// constraint texts of that table (or the constraint of that name) in the
// schema, keeps those that share a column with `sqlUtf8` when any do, and
// returns "CHECK constraint failed on table T: RULE" (UTF-8). Falls back to the
// engine's message when the schema cannot be read.
std::string DescribeCheckFailure(sqlite3* db, const std::string& engineMessage,
                                 const std::string& sqlUtf8);

}  // namespace db
