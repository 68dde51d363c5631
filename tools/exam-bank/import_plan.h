#pragma once
// The content of an import file, read and checked completely before anything
// touches a bank. See data/demo/README.md for the format.
//
// All texts here are GBK, ready for the engine layer; the protected values
// (status, zf, 类型, 显示成绩, 重考密码, 续考密码) are still plain: the importer
// enciphers them while writing.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/errors.h"

namespace bank {

// A fault in an import file; the message names the file and the entry.
class ImportError : public ExamError {
public:
    using ExamError::ExamError;
};

struct ExamineeEntry {
    std::string where;  // "examinees[2] (zkh "...")", UTF-8, for messages
    std::string zkh, xm;
    std::int32_t zsj = 5400;
    std::string status = "0";  // plain
    std::string zf = "0";      // plain
};

struct QuestionEntry {
    std::string where;
    std::string stNo;
    // Columns of 试题 given by the author (UTF-8 name -> GBK value); st_no too.
    std::map<std::string, std::string> values;
};

struct FileEntry {
    std::string where;
    std::int64_t guid = 0;
    std::string fileName;          // GBK
    bool fileNameGiven = false;    // false: the default, the source file's own name
    std::filesystem::path source;  // the file the bytes were read from
    std::string bytes;
};

struct ConfigEntry {
    std::string name, type, scoreDisplay, retryPassword, continuePassword;  // plain GBK
    std::string strategy;
};

class ImportPlan {
public:
    // Reads the JSON file and checks it on its own (formats, widths, duplicates
    // inside the file, attachments present). Raises ImportError.
    static ImportPlan Load(const std::filesystem::path& jsonFile);

    std::filesystem::path source;
    std::vector<ExamineeEntry> examinees;
    std::vector<QuestionEntry> questions;
    std::vector<FileEntry> files;
    std::optional<ConfigEntry> config;
    // Guids named by "file" work-file lines, with the question naming each.
    std::vector<std::pair<std::int64_t, std::string>> referencedGuids;
};

}  // namespace bank
