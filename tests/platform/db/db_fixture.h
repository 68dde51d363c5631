#pragma once
// Shared helpers of the database tests: GBK literals, whole-file reads and
// writes, and a keyed database made with a schema.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "platform/db/db.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

namespace dbtest {

// Source files are UTF-8; the database layer takes GBK.
inline std::string G(const char* utf8) { return text::Utf8ToGbk(utf8); }

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline const std::string kKey = "right-key-7Q";

// A new keyed file holding `schemaUtf8` (statements separated by ';').
inline std::shared_ptr<db::Connection> MakeDb(const std::filesystem::path& file,
                                              const char* schemaUtf8) {
    auto c = db::Connection::create(file, kKey);
    c->executeScript(G(schemaUtf8));
    return c;
}

inline int Exec(const std::shared_ptr<db::Connection>& c, const char* sqlUtf8,
                const db::Params& params = {}) {
    db::Statement s(c, G(sqlUtf8));
    for (const auto& [name, value] : params) s.setParam(name, value);
    return s.execute();
}

inline db::Value T(const char* utf8) { return db::Value::text(G(utf8)); }

}  // namespace dbtest
