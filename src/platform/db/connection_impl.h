#pragma once
// What a Connection holds: the SQLCipher handle and its file. Private to the
// database layer.

// The key functions of SQLCipher are declared only with the codec switched on.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/db/db.h"

namespace db {

struct Connection::Impl {
    sqlite3* db = nullptr;
    std::filesystem::path file;

    Impl() = default;
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
    ~Impl();

    // The file as it appears in messages (UTF-8, as the file system holds it).
    std::string fileName() const { return file.string(); }

    // Raises the engine's latest error on this connection, with the statement
    // (UTF-8) and the file for context. A failed CHECK names the constraint text.
    [[noreturn]] void raise(int rc, const std::string& sqlUtf8) const;
    // Raises a problem found by this layer itself, with the same context.
    [[noreturn]] void raise(const std::string& problem, const std::string& sqlUtf8) const;
};

// How long a workstation waits for another one's lock before giving up.
inline constexpr int kBusyTimeoutMs = 8000;

}  // namespace db
