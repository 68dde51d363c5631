/*
 * Turns a command line into one bank operation and an exit status. RunBankTool lets Settings::load
 * take out the settings, reads the first remaining word as the command and hands the rest to that
 * command's function. Those functions report faults by throwing, and only RunBankTool turns
 * exceptions into messages and status codes. Import and demo share the path from ImportPlan::Load
 * to ImportIntoBank; demo also converts Flat ODF attachments in between and creates the bank
 * itself. OpenBank and DemoFolder are usable from outside as well.
 */
#include "exam-bank/bank_tool.h"

#include <stdlib.h>
#include <unistd.h>

#include <QString>
#include <cstdlib>
#include <ostream>
#include <system_error>

#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/schema.h"
#include "exam-bank/bank_import.h"
#include "exam-bank/flat_odf_conversion.h"
#include "exam-bank/grade_command.h"
#include "exam-bank/import_plan.h"
#include "exam-bank/results_command.h"
#include "grading/office_setup.h"
#include "platform/errors.h"
#include "platform/office/ole.h"
#include "platform/shell/files.h"
#include "platform/text/gbk.h"
#include "scoring/section_grading.h"

#ifndef EXAM_BANK_DEMO_DIR
// Used only when the build does not define the folder; being a relative path, it then depends on
// the current directory.
#define EXAM_BANK_DEMO_DIR "data/demo"
#endif

namespace bank {

namespace {

constexpr const char* kUsage =
    "usage: exam-bank [SETTINGS] COMMAND ARGUMENTS\n"
    "\n"
    "commands:\n"
    "  init BANK                  create a new, empty question bank file BANK\n"
    "                             (it holds the examinee database template)\n"
    "  import BANK FILE.json      add the examinees, questions, attached files and the\n"
    "                             configuration of FILE.json to the existing bank BANK;\n"
    "                             everything is checked first, and on any fault nothing\n"
    "                             is written\n"
    "  demo BANK [--demo-dir DIR] create a new bank BANK holding the demo exam; its\n"
    "                             Word, Excel and PowerPoint task documents are made\n"
    "                             from Flat ODF sources by LibreOffice (OfficeProgram)\n"
    "  convert OUTDIR SOURCE...   turn Flat ODF sources (.fodt, .fods, .fodp) into\n"
    "                             .doc, .xls and .ppt documents in OUTDIR, as the demo\n"
    "                             does\n"
    "  cipher encrypt TEXT        print TEXT enciphered with the field cipher key\n"
    "  cipher decrypt TEXT        print the plain text of the cipher text TEXT\n"
    "  grade SECTION PATH RULES   run the grading pass of operation section D, E, F or G\n"
    "                             over the rule lines of the UTF-8 file RULES against PATH\n"
    "                             (the work folder for D, the task document otherwise) and\n"
    "                             print the graded lines; progress on standard error\n"
    "  results BANK               print one CSV row per examinee of BANK with status,\n"
    "                             section scores and total, deciphered\n"
    "  help                       print this text\n"
    "\n"
    "settings: --config FILE, --FieldCipherKey K, --SystemBankPassword P,\n"
    "  --ExamineeDbPassword P, --OfficeProgram PATH, --OfficePipe NAME,\n"
    "  --OfficeProfile DIR, or the environment variables EXAM_FieldCipherKey and so\n"
    "  on; keys and passwords are never printed.\n"
    "The demo exam is read from --demo-dir DIR, else $EXAM_DEMO_DIR, else " EXAM_BANK_DEMO_DIR
    ".\n"
    "The import format (JSON) is described in data/demo/README.md.\n";

// A type of its own so that RunBankTool can tell a wrong call, answered with the usage text and
// status 2, from a failed operation with status 1.
struct UsageError : ExamError {
    using ExamError::ExamError;
};

// Converts there and back and compares, because a character GBK lacks would otherwise be changed
// unnoticed and the altered text enciphered.
std::string Gbk(const std::string& utf8) {
    const QString s = QString::fromStdString(utf8);
    std::string gbk = text::QStringToGbk(s);
    if (text::GbkToQString(gbk) != s)
        throw ExamError("the text holds a character that GBK cannot store");
    return gbk;
}

// `count` includes the command word itself, so Expect(args, 3) demands two arguments and the
// message says "takes 2 arguments". args must not be empty, since args[0] is quoted.
void Expect(const std::vector<std::string>& args, std::size_t count) {
    if (args.size() != count)
        throw UsageError("'" + args[0] + "' takes " + std::to_string(count - 1) + " argument" +
                         (count == 2 ? "" : "s"));
}

int Init(const std::vector<std::string>& args, const Settings& settings, std::ostream& out) {
    Expect(args, 2);
    schema::CreateSystemBank(args[1], settings);
    out << "created the empty bank " << args[1] << "\n";
    return 0;
}

void PrintSummary(const ImportSummary& s, const std::string& bank, std::ostream& out) {
    out << "imported " << s.examinees << " examinees, " << s.questions << " questions, " << s.files
        << " attached files" << (s.config ? " and the configuration" : "") << " into " << bank
        << "\n";
}

int Import(const std::vector<std::string>& args, const Settings& settings, std::ostream& out) {
    Expect(args, 3);
    // The bank is opened before the file is read, so that a wrong bank is
    // reported as such; nothing is written before both are checked.
    auto conn = OpenBank(args[1], settings);
    const ImportPlan plan = ImportPlan::Load(args[2]);
    // Clashes with the bank surface inside this call, before the summary is printed, so "imported"
    // appears only after the commit.
    PrintSummary(ImportIntoBank(conn, plan, FieldKeyOf(settings)), args[1], out);
    return 0;
}

// A folder of its own under the system's temporary folder, removed with
// everything in it when the object goes.
class ScratchFolder {
public:
    explicit ScratchFolder(const std::string& prefix) {
        std::error_code ec;
        const std::filesystem::path base = std::filesystem::temp_directory_path(ec);
        if (ec) throw FileError("no temporary folder: " + ec.message());
        // mkdtemp overwrites the six X characters in place, which is why the name is a modifiable
        // string and is copied to path_ only afterwards.
        std::string name = (base / (prefix + "-XXXXXX")).string();
        if (!::mkdtemp(name.data())) throw FileError(name + ": cannot create a temporary folder");
        path_ = name;
    }
    ~ScratchFolder() {
        // The error_code overload keeps a failed removal from throwing out of the destructor,
        // which would end the program.
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    // A copy would name the same folder, and the first of the two to go would delete it under the
    // other.
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

ConversionOptions ConversionOptionsOf(const Settings& settings) {
    ConversionOptions options;
    options.program = settings.OfficeProgram;
    options.fontAliases = OfficeFontAliasesFile();
    return options;
}

// Attached files given as Flat ODF sources are imported as the documents
// LibreOffice makes of them; a default file name takes the new extension.
void ConvertAttachments(ImportPlan& plan, const Settings& settings) {
    // `entries` and `sources` grow together, so sources[i] belongs to entries[i], and the results
    // are matched back by the same index. The pointers stay valid because plan.files is not
    // resized here.
    std::vector<FileEntry*> entries;
    std::vector<std::filesystem::path> sources;
    for (FileEntry& f : plan.files) {
        // An empty format marks a file that is no Flat ODF source; it keeps the bytes and name the
        // plan gave it.
        if (OfficeFormatFor(f.source).empty()) continue;
        entries.push_back(&f);
        sources.push_back(f.source);
    }
    // Without sources neither a temporary folder nor an office run is needed.
    if (sources.empty()) return;
    ScratchFolder scratch("exam-bank-demo");
    const std::vector<std::filesystem::path> made =
        ConvertFlatOdf(sources, scratch.path(), ConversionOptionsOf(settings));
    for (std::size_t i = 0; i < entries.size(); ++i) {
        FileEntry& f = *entries[i];
        // The bytes are taken into the plan here because the scratch folder and the documents in
        // it vanish when this function returns.
        f.bytes = shell::ReadFileBytes(made[i]);
        // A name set explicitly in the plan wins. Otherwise the made file's name is used, so a
        // source ending in .fodt gets a name ending in .doc.
        if (!f.fileNameGiven) f.fileName = text::Utf8ToGbk(made[i].filename().string());
    }
}

int Convert(const std::vector<std::string>& args, const Settings& settings, std::ostream& out) {
    // Three words are the least: the command, the output folder and one source. Everything from
    // the third on is a source.
    if (args.size() < 3) throw UsageError("'convert' takes a folder and at least one source");
    const std::vector<std::filesystem::path> sources(args.begin() + 2, args.end());
    const std::vector<std::filesystem::path> made =
        ConvertFlatOdf(sources, args[1], ConversionOptionsOf(settings));
    for (std::size_t i = 0; i < made.size(); ++i)
        out << "converted " << sources[i].string() << " into " << made[i].string() << "\n";
    return 0;
}

// Takes the arguments by value because it removes the --demo-dir option from them, which lets the
// option stand before or after the bank name.
int Demo(std::vector<std::string> args, const Settings& settings, std::ostream& out) {
    std::string demoDir;
    for (std::size_t i = 1; i < args.size(); ++i) {
        // rfind with position 0 matches only at the start of the word, so this is a prefix test
        // for the form with an equals sign.
        if (args[i] == "--demo-dir" || args[i].rfind("--demo-dir=", 0) == 0) {
            if (args[i] == "--demo-dir") {
                if (i + 1 >= args.size()) throw UsageError("--demo-dir needs a folder");
                demoDir = args[i + 1];
                args.erase(args.begin() + i, args.begin() + i + 2);
            } else {
                // "--demo-dir=" is 11 characters long, so the folder starts at index 11.
                demoDir = args[i].substr(11);
                args.erase(args.begin() + i);
            }
            // Stopping here also avoids going on with an index that the erase has shifted. A
            // second --demo-dir stays in args and makes Expect refuse the call.
            break;
        }
    }
    Expect(args, 2);
    const std::filesystem::path bankFile = args[1];
    // The demo is read, checked and its documents made before the bank
    // exists: a broken demo folder or a failing office leaves no file behind.
    // An existing bank is refused first, before the office spends its time.
    std::error_code ec;
    // exists() follows links and reports a dangling one as absent; is_symlink() catches that case
    // too.
    if (std::filesystem::exists(bankFile, ec) || std::filesystem::is_symlink(bankFile, ec))
        throw FileError(bankFile.string() +
                        " already exists; a new bank is never written over a file");
    ImportPlan plan = ImportPlan::Load(DemoFolder(demoDir) / "demo.json");
    ConvertAttachments(plan, settings);
    auto conn = schema::CreateSystemBank(bankFile, settings);
    // From here on the file is one this command has made, so the handler may delete it without
    // touching anything that was there before.
    try {
        const ImportSummary summary = ImportIntoBank(conn, plan, FieldKeyOf(settings));
        // Releases the connection before success is reported; the handler does the same before it
        // removes the file.
        conn.reset();
        out << "created the demo bank " << bankFile.string() << "\n";
        PrintSummary(summary, bankFile.string(), out);
    } catch (...) {
        conn.reset();
        std::error_code ec;
        // Passing an error_code keeps a failed removal from replacing the exception that is
        // rethrown next.
        std::filesystem::remove(bankFile, ec);
        throw;
    }
    return 0;
}

// Encrypting converts the UTF-8 argument to GBK first, and decrypting converts the plain text back
// to UTF-8 for output. The cipher text itself is passed and printed unconverted.
int Cipher(const std::vector<std::string>& args, const Settings& settings, std::ostream& out) {
    // The length is tested first so that args[1] exists when it is compared.
    if (args.size() < 2 || (args[1] != "encrypt" && args[1] != "decrypt"))
        throw UsageError("'cipher' takes 'encrypt' or 'decrypt' and a text");
    if (args.size() != 3) throw UsageError("'cipher " + args[1] + "' takes one text");
    const std::string key = FieldKeyOf(settings);
    if (key.empty()) throw ExamError("the setting FieldCipherKey is empty");
    if (args[1] == "encrypt")
        out << EncryptText(Gbk(args[2]), key) << "\n";
    else
        out << text::GbkToUtf8(DecryptText(args[2], key)) << "\n";
    return 0;
}

}  // namespace

std::shared_ptr<db::Connection> OpenBank(const std::filesystem::path& file,
                                         const Settings& settings) {
    std::error_code ec;
    // Both file tests come before the open, so a mistyped name or a folder gets its own message
    // instead of the general one about databases and passwords.
    if (!std::filesystem::exists(file, ec)) throw FileError(file.string() + ": no such bank file");
    if (!std::filesystem::is_regular_file(file, ec))
        throw FileError(file.string() + ": not a file");
    std::shared_ptr<db::Connection> conn;
    try {
        conn = db::Connection::open(file, SystemBankKeyOf(settings));
    } catch (const DatabaseError& e) {
        throw DatabaseError(file.string() +
                            ": cannot open the bank (not a database, or not made with this "
                            "SystemBankPassword): " +
                            e.what());
    }
    // A table without columns counts as missing. This turns away a database that opens with the
    // key but is of another kind, before a command queries it.
    for (const auto* table : {&schema::ExamineeInfo(), &schema::Questions(),
                              &schema::AttachedFiles(), &schema::SysConfig()})
        if (conn->columnsOf(table->tableName()).empty())
            throw DatabaseError(file.string() + ": not a question bank (no table " +
                                std::string(table->name) + ")");
    return conn;
}

std::filesystem::path DemoFolder(const std::string& option) {
    if (!option.empty()) return option;
    // A variable that is set but empty counts as unset and falls through to the built-in folder.
    if (const char* env = std::getenv("EXAM_DEMO_DIR"); env && *env) return env;
    return EXAM_BANK_DEMO_DIR;
}

int RunBankTool(int argc, char** argv, std::ostream& out, std::ostream& err) {
    try {
        std::vector<std::string> rest;
        const Settings settings = Settings::load(argc, argv, &rest);
        // Drops the first leftover word, the program name, so that args[0] is the command. The
        // test for empty keeps begin() + 1 from passing the end.
        std::vector<std::string> args(rest.begin() + (rest.empty() ? 0 : 1), rest.end());
        if (args.empty()) throw UsageError("no command given");
        const std::string& command = args[0];
        if (command == "help" || command == "--help" || command == "-h") {
            out << kUsage;
            return 0;
        }
        if (command == "init") return Init(args, settings, out);
        if (command == "import") return Import(args, settings, out);
        if (command == "demo") return Demo(args, settings, out);
        if (command == "convert") return Convert(args, settings, out);
        if (command == "cipher") return Cipher(args, settings, out);
        // The process id in the session name keeps two runs of the tool at the same time from
        // sharing a pipe.
        if (command == "grade") {
            // The office graders reach LibreOffice through a session of the
            // tool's own (its own pipe), started only when a pass needs it.
            const auto session =
                InstallOfficeSession(settings, "exam-bank-" + std::to_string(::getpid()));
            // Declared after `session`, so it is destroyed first: the provider is cleared while
            // the session still exists, also when grading throws.
            struct ProviderReset {
                ~ProviderReset() { office::SetOleProvider(nullptr); }
            } providerReset;
            return RunGradeCommand(args, out, err, SectionGraders::WithOffice());
        }
        if (command == "results") return RunResultsCommand(args, settings, out, err);
        throw UsageError("unknown command '" + command + "'");
    } catch (const UsageError& e) {
        // This handler has to stand before the one for std::exception, which would otherwise take
        // usage errors too and return 1.
        err << "exam-bank: " << e.what() << "\n\n" << kUsage;
        return 2;
    } catch (const std::exception& e) {
        err << "exam-bank: error: " << e.what() << "\n";
        return 1;
    }
}

// Settings::load wants writable char pointers, so the words are copied; `copy` must outlive the
// call because argv points into it. The closing null pointer follows the convention of main and is
// not counted in argc.
int RunBankTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
    std::vector<std::string> copy = args;
    std::vector<char*> argv;
    for (auto& a : copy) argv.push_back(a.data());
    argv.push_back(nullptr);
    return RunBankTool(static_cast<int>(copy.size()), argv.data(), out, err);
}

}  // namespace bank
