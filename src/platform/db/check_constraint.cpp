/*
 * Replaces SQLite's short CHECK failure message with the text of the broken rule. CollectChecks
 * extracts the constraints from the table definitions in sqlite_master; DescribeCheckFailure picks
 * them by the name in the message, then narrows them by the names they share with the failed
 * statement. Several rules can remain, and the report then lists them all after "one of".
 */
#include "platform/db/check_constraint.h"

#include <set>
#include <utility>
#include <vector>

#include "platform/db/sql_text.h"

namespace db {

namespace {

struct Check {
    std::string table;
    std::string name;  // empty when the constraint has none
    std::string expr;  // the text between the parentheses
};

// Folds only A to Z, so the bytes of Chinese names in UTF-8 pass through unchanged.
std::string LowerAscii(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return s;
}

// Every CHECK(...) of one CREATE TABLE text.
void CollectChecks(const std::string& table, const std::string& createSql,
                   std::vector<Check>& out) {
    const std::vector<sql::Token> t = sql::Tokenize(createSql);
    for (std::size_t i = 0; i + 1 < t.size(); ++i) {
        if (t[i].kind != sql::Token::Kind::Word || !sql::EqualsNoCase(t[i].text, "check") ||
            t[i + 1].text != "(" || t[i + 1].kind != sql::Token::Kind::Punct)
            continue;
        // Finds the parenthesis that closes the constraint: in CHECK(length(zkh)<=11) the depth
        // runs 1, 2, 1, 0.
        int depth = 0;
        std::size_t j = i + 1;
        for (; j < t.size(); ++j) {
            if (t[j].kind != sql::Token::Kind::Punct) continue;
            if (t[j].text == "(") ++depth;
            if (t[j].text == ")" && --depth == 0) break;
        }
        if (j >= t.size()) break;
        Check c;
        c.table = table;
        // In CONSTRAINT name CHECK the name stands one token back and the keyword two back; i >= 2
        // keeps both indexes in range.
        if (i >= 2 && t[i - 2].kind == sql::Token::Kind::Word &&
            sql::EqualsNoCase(t[i - 2].text, "constraint"))
            c.name = t[i - 1].text;
        // Cut from the original text rather than rebuilt from tokens, so the rule keeps its own
        // spacing and case.
        c.expr = createSql.substr(t[i + 1].end, t[j].begin - t[i + 1].end);
        out.push_back(std::move(c));
        i = j;
    }
}

// Names a text refers to (identifiers, quoted or not), folded; function names
// such as length are left out.
std::set<std::string> NamesIn(const std::string& sqlUtf8) {
    const std::vector<sql::Token> t = sql::Tokenize(sqlUtf8);
    std::set<std::string> names;
    for (std::size_t i = 0; i < t.size(); ++i) {
        if (t[i].kind != sql::Token::Kind::Word && t[i].kind != sql::Token::Kind::Quoted) continue;
        // A word directly before "(" is taken for a function, so length(zkh)<=11 yields zkh alone.
        if (i + 1 < t.size() && t[i + 1].text == "(" && t[i].kind == sql::Token::Kind::Word)
            continue;
        names.insert(LowerAscii(t[i].text));
    }
    return names;
}

}  // namespace

std::string DescribeCheckFailure(sqlite3* db, const std::string& engineMessage,
                                 const std::string& sqlUtf8) {
    static const std::string kPrefix = "CHECK constraint failed: ";
    if (engineMessage.compare(0, kPrefix.size(), kPrefix) != 0) return engineMessage;
    const std::string failed = engineMessage.substr(kPrefix.size());

    std::vector<Check> all;
    sqlite3_stmt* st = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT name, sql FROM sqlite_master WHERE type = 'table'", -1, &st,
                           nullptr) != SQLITE_OK)
        return engineMessage;
    while (sqlite3_step(st) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(st, 0));
        const auto* sql = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        // SQLite's text pointers last only until the next step or the finalize, so CollectChecks
        // copies what it keeps.
        if (name && sql) CollectChecks(name, sql, all);
    }
    sqlite3_finalize(st);

    // The engine gives the constraint's name when it has one, else the table's.
    std::vector<Check> candidates;
    for (const Check& c : all)
        if (!c.name.empty() && sql::EqualsNoCase(c.name, failed)) candidates.push_back(c);
    // The table is tried only when no constraint bears the name, so a named constraint wins over a
    // table of the same name.
    if (candidates.empty())
        for (const Check& c : all)
            if (sql::EqualsNoCase(c.table, failed)) candidates.push_back(c);
    if (candidates.empty()) return engineMessage;

    // Of the table's rules, the ones on columns this statement touches.
    const std::set<std::string> used = NamesIn(sqlUtf8);
    // With one rule on xm and one on zkh, a statement that mentions only xm keeps just the first.
    std::vector<Check> relevant;
    for (const Check& c : candidates) {
        for (const std::string& n : NamesIn(c.expr)) {
            if (used.count(n)) {
                relevant.push_back(c);
                break;
            }
        }
    }
    // With no shared name every candidate is kept, so the list is never empty here and front()
    // below is valid.
    if (relevant.empty()) relevant = candidates;

    std::string r = "CHECK constraint failed on table " + relevant.front().table + ": ";
    if (relevant.size() > 1) r += "one of ";
    for (std::size_t i = 0; i < relevant.size(); ++i) {
        if (i) r += ", ";
        r += relevant[i].expr;
    }
    return r;
}

}  // namespace db
