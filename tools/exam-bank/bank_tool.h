#pragma once
// The administrator's command-line tool: create a bank, import exam content,
// build the demo bank, and the field cipher by hand. Arguments and output are
// UTF-8; settings come from Settings::load (--config, EXAM_ variables,
// --Name options), and no key is ever printed.

#include <filesystem>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "core/settings.h"
#include "platform/db/db.h"

namespace bank {

// Runs one command; returns the exit status: 0 done, 1 failed (one line on
// `err`), 2 bad usage (the usage text on `err`).
int RunBankTool(int argc, char** argv, std::ostream& out, std::ostream& err);
int RunBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Opens an existing bank and makes sure it is one (its four tables are there).
// A missing file, a file that is no database, a wrong key or a database of
// another kind raise an error naming the file; nothing is created.
std::shared_ptr<db::Connection> OpenBank(const std::filesystem::path& file,
                                         const Settings& settings);

// The folder of the demo exam: `option` when given, else $EXAM_DEMO_DIR, else
// the folder built into the tool (data/demo of its source tree).
std::filesystem::path DemoFolder(const std::string& option);

}  // namespace bank
