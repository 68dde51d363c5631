#pragma once
// Runs the bank tool in-process on files in a temp folder, with an empty
// settings file so that a user's own configuration cannot leak in.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "core/settings.h"
#include "exam-bank/bank_tool.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

inline std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

inline std::string FileBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteFile(const std::filesystem::path& p, const std::string& bytes) {
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

struct ToolFixture {
    TempDir dir;
    std::filesystem::path config = dir / "empty.ini";
    std::string out, err;

    ToolFixture() { WriteFile(config, ""); }

    int run(std::vector<std::string> args) {
        args.insert(args.begin(), {"exam-bank", "--config", config.string()});
        std::ostringstream o, e;
        const int rc = bank::RunBankTool(args, o, e);
        out = o.str();
        err = e.str();
        return rc;
    }

    // The settings the tool sees with the empty settings file.
    Settings settings() const {
        std::vector<std::string> args{"exam-bank", "--config", config.string()};
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        return Settings::load(static_cast<int>(argv.size()), argv.data());
    }
};
