#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

#include "platform/db/check_constraint.h"
#include "platform/db/connection_impl.h"
#include "platform/db/prepared.h"
#include "platform/db/sql_text.h"
#include "platform/text/gbk.h"

namespace db {

namespace fs = std::filesystem;

Connection::Impl::~Impl() {
    if (db) sqlite3_close_v2(db);
}

void Connection::Impl::raise(int rc, const std::string& sqlUtf8) const {
    // Take the message first: describing a CHECK failure runs statements of its own.
    std::string message = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    const int extended = db ? sqlite3_extended_errcode(db) : rc;
    if (extended == SQLITE_CONSTRAINT_CHECK) message = DescribeCheckFailure(db, message, sqlUtf8);
    if ((rc & 0xFF) == SQLITE_BUSY || (rc & 0xFF) == SQLITE_LOCKED)
        message += " (another workstation kept it locked for more than " +
                   std::to_string(kBusyTimeoutMs / 1000) + " s)";
    raise(message, sqlUtf8);
}

void Connection::Impl::raise(const std::string& problem, const std::string& sqlUtf8) const {
    std::string m = problem;
    if (!sqlUtf8.empty()) m += "; statement: " + sql::Clip(sqlUtf8);
    m += "; database: " + fileName();
    throw DatabaseError(m);
}

namespace {

// Opens the handle on an existing file (never creating one), keys it and
// checks the key by reading the schema. On failure the handle is closed and
// a message for a person is raised; the file is not written to.
std::unique_ptr<Connection::Impl> OpenKeyed(const fs::path& file, const std::string& keyGbk,
                                            const char* action) {
    auto impl = std::make_unique<Connection::Impl>();
    impl->file = file;
    const std::string name = file.string();
    if (keyGbk.empty())
        throw DatabaseError(std::string("cannot ") + action + " database " + name +
                            ": no password was given");
    const int rc = sqlite3_open_v2(name.c_str(), &impl->db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const std::string why = impl->db ? sqlite3_errmsg(impl->db) : sqlite3_errstr(rc);
        throw DatabaseError(std::string("cannot ") + action + " database " + name + ": " + why);
    }
    const std::string key = text::GbkToUtf8(keyGbk);
    if (sqlite3_key(impl->db, key.data(), static_cast<int>(key.size())) != SQLITE_OK)
        throw DatabaseError(std::string("cannot ") + action + " database " + name +
                            ": the password was not accepted by the engine");
    sqlite3_busy_timeout(impl->db, kBusyTimeoutMs);

    // With a wrong key the first page does not decrypt, and the engine reports a
    // file that is not a database; it cannot tell the two apart, nor can we.
    sqlite3_stmt* st = nullptr;
    int vrc = sqlite3_prepare_v2(impl->db, "SELECT count(*) FROM sqlite_master", -1, &st, nullptr);
    if (vrc == SQLITE_OK) {
        vrc = sqlite3_step(st);
        if (vrc == SQLITE_ROW) vrc = SQLITE_OK;
    }
    const std::string why = sqlite3_errmsg(impl->db);
    if (st) sqlite3_finalize(st);
    if (vrc == SQLITE_NOTADB)
        throw DatabaseError(
            std::string("cannot ") + action + " database " + name +
            ": the password is wrong, or the file is not a database of this system");
    if (vrc != SQLITE_OK)
        throw DatabaseError(std::string("cannot ") + action + " database " + name + ": " + why);
    return impl;
}

void Configure(Connection::Impl& impl) {
    // Many workstations share the bank, perhaps over a network share: a rollback
    // journal (no WAL, whose shared memory does not work there) and full syncs.
    for (const char* pragma : {"PRAGMA synchronous = FULL", "PRAGMA journal_mode = DELETE"}) {
        Prepared p(impl, pragma);
        p.run();
    }
}

}  // namespace

Connection::Connection(fs::path file) : file_(std::move(file)) {}

Connection::~Connection() = default;

std::shared_ptr<Connection> Connection::open(const fs::path& file, const std::string& key) {
    const std::string name = file.string();
    std::error_code ec;
    const fs::file_status st = fs::status(file, ec);
    if (!fs::exists(st))
        throw DatabaseError("cannot open database " + name + ": the file does not exist");
    if (!fs::is_regular_file(st))
        throw DatabaseError("cannot open database " + name + ": it is not a file");
    // The engine takes an empty file for a new, empty database and would make
    // it one on the first write; a file of this system is never empty.
    if (fs::file_size(file, ec) == 0 && !ec)
        throw DatabaseError("cannot open database " + name + ": the file is empty, not a database");

    std::shared_ptr<Connection> c(new Connection(file));
    c->impl_ = OpenKeyed(file, key, "open");
    Configure(*c->impl_);
    return c;
}

std::shared_ptr<Connection> Connection::create(const fs::path& file, const std::string& key) {
    const std::string name = file.string();
    if (key.empty())
        throw DatabaseError("cannot create database " + name + ": no password was given");
    // O_EXCL: refuses an existing file even when another process makes one at
    // the same moment; the engine is then pointed at this empty file.
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        const int err = errno;
        if (err == EEXIST)
            throw DatabaseError("cannot create database " + name + ": the file already exists");
        throw DatabaseError("cannot create database " + name + ": " + std::strerror(err));
    }
    ::close(fd);
    try {
        std::shared_ptr<Connection> c(new Connection(file));
        c->impl_ = OpenKeyed(file, key, "create");
        Configure(*c->impl_);
        // Writes the first page, so the file is a keyed database from now on and
        // not an empty file.
        Prepared p(*c->impl_, "PRAGMA user_version = 0");
        p.run();
        return c;
    } catch (...) {
        std::error_code ec;
        fs::remove(file, ec);
        throw;
    }
}

void Connection::executeScript(const std::string& sqlGbk) {
    const std::string all = text::GbkToUtf8(sqlGbk);
    const char* rest = all.c_str();
    while (*rest) {
        sqlite3_stmt* st = nullptr;
        const char* tail = nullptr;
        int rc = sqlite3_prepare_v2(impl_->db, rest, -1, &st, &tail);
        if (!tail) tail = rest + std::strlen(rest);
        // The statement for messages; where preparing failed, the engine stops
        // somewhere inside it, so show it up to its ";".
        const char* end = tail;
        if (rc != SQLITE_OK) {
            const char* semicolon = std::strchr(tail, ';');
            end = semicolon ? semicolon : tail + std::strlen(tail);
        }
        std::string one(rest, end);
        one.erase(0, one.find_first_not_of(" \t\r\n"));
        if (rc != SQLITE_OK) impl_->raise(rc, one);
        rest = tail;
        if (!st) continue;  // blanks or a comment
        do rc = sqlite3_step(st);
        while (rc == SQLITE_ROW);
        if (rc != SQLITE_DONE) {
            // The message is read before the statement goes.
            try {
                impl_->raise(rc, one);
            } catch (...) {
                sqlite3_finalize(st);
                throw;
            }
        }
        sqlite3_finalize(st);
    }
}

void Connection::begin() { Prepared(*impl_, "BEGIN IMMEDIATE").run(); }

void Connection::commit() { Prepared(*impl_, "COMMIT").run(); }

void Connection::rollback() { Prepared(*impl_, "ROLLBACK").run(); }

std::vector<std::string> Connection::columnsOf(const std::string& tableGbk) {
    Prepared p(*impl_,
               "PRAGMA table_info(" + sql::QuoteIdentifier(text::GbkToUtf8(tableGbk)) + ")");
    std::vector<std::string> names;
    while (p.step()) names.push_back(p.column(1).asText());
    return names;
}

}  // namespace db
