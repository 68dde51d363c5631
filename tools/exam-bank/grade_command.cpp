/*
 * Runs one section's grading pass from the command line and prints the rule lines it leaves
 * behind. RunGradeCommand checks the arguments, has ReadRules turn the UTF-8 rules into GBK, picks
 * the pass for the section and hands it the list, the GBK path and a ConsoleProgress. The pass
 * changes the list in place, so the same list is printed afterwards, converted back to UTF-8.
 * Output and progress use separate streams, which keeps the graded lines usable in a pipe.
 */
#include "exam-bank/grade_command.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <exception>
#include <filesystem>
#include <iostream>
#include <ostream>
#include <system_error>

#include "core/sections.h"
#include "grading/grade_info.h"
#include "grading/rule_list.h"
#include "platform/errors.h"
#include "platform/shell/files.h"
#include "platform/text/gbk.h"
#include "scoring/score_info.h"

namespace fs = std::filesystem;

namespace bank {

namespace {

constexpr const char* kUsage =
    "usage: exam-bank grade SECTION PATH RULES\n"
    "  SECTION  D (Windows), E (Word), F (Excel) or G (PowerPoint)\n"
    "  PATH     the work folder for D, the task document for E, F and G\n"
    "  RULES    a UTF-8 file of rule lines, as in the question's st_da1\n"
    "The rule lines are printed as the grading pass left them; progress goes to\n"
    "standard error.\n";

constexpr int kBarWidth = 30;

// Returns the exit code itself, so a caller can report and leave in one statement; Fail does the
// same with 1.
int Usage(std::ostream& err, const std::string& message) {
    err << "exam-bank: " << message << "\n\n" << kUsage;
    return 2;
}

int Fail(std::ostream& err, const std::string& message) {
    err << "exam-bank: error: " << message << "\n";
    return 1;
}

// The GBK form of a UTF-8 text, refused when it is no UTF-8 or holds a
// character GBK cannot store (the conversion would put "?" in its place).
bool ToGbk(const std::string& utf8, std::string& gbk) {
    // A lossy conversion shows in the round trip: a character replaced by "?" comes back as "?"
    // and no longer equals the input.
    gbk = text::Utf8ToGbk(utf8);
    return text::GbkToUtf8(gbk) == utf8;
}

// The rule lines of a UTF-8 file, in GBK.
RuleList ReadRules(const fs::path& file) {
    std::string bytes = shell::ReadFileBytes(file);
    // Left in place, the mark would become part of the first rule line's first field.
    if (bytes.rfind("\xEF\xBB\xBF", 0) == 0) bytes.erase(0, 3);  // a byte-order mark
    RuleList lines = SplitRuleList(bytes);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string gbk;
        if (!ToGbk(lines[i], gbk))
            throw ConversionError("line " + std::to_string(i + 1) + " of " + file.string() +
                                  " is not UTF-8 or holds a character that GBK cannot store");
        lines[i] = std::move(gbk);
    }
    return lines;
}

// Where the bar ends: one step per line for Windows, the lines' points for
// the Office sections (lines that do not parse add nothing).
int BarMaximum(int section, const RuleList& rules) {
    if (section == 3) return std::max<int>(1, static_cast<int>(rules.size()));
    // Negative points count as zero, so lines worth 5, -2 and 10 give 15. The wide sum cannot
    // overflow before it is clamped, and the lower bound of 1 keeps the bar's divisor above zero.
    long long sum = 0;
    for (const std::string& line : rules) {
        try {
            sum += std::max(0, StrToGradeInfo(line, SectionSeparator(section)).Points);
        } catch (const std::exception&) {
        }
    }
    return static_cast<int>(std::clamp<long long>(sum, 1, 1 << 30));
}

}  // namespace

ConsoleProgress::ConsoleProgress(std::ostream& err, int maximum, bool redraw)
    : err_(err), maximum_(std::max(1, maximum)), redraw_(redraw) {}

ConsoleProgress::~ConsoleProgress() { Finish(); }

void ConsoleProgress::StepProgress(const std::string& text, int step) {
    // An empty text keeps the previous one, so a step can move the bar without changing its label.
    if (!text.empty()) text_ = text::GbkToUtf8(text);
    const long long moved = static_cast<long long>(position_) + step;
    position_ = static_cast<int>(std::clamp<long long>(moved, 0, maximum_));
    // The products are formed in long long because position times 100 can exceed an int. Both
    // divisions round down: position 10 of 40 fills 7 of 30 cells and shows 25%.
    const int filled = static_cast<int>(static_cast<long long>(position_) * kBarWidth / maximum_);
    const int percent = static_cast<int>(static_cast<long long>(position_) * 100 / maximum_);
    std::string line = "[" + std::string(filled, '#') + std::string(kBarWidth - filled, '-') +
                       "] " + std::to_string(percent) + "% " + text_;
    if (redraw_) {
        err_ << "\r" << line << "\033[K" << std::flush;  // clear what a longer text left
    } else {
        err_ << line << "\n";
    }
    drawn_ = true;
}

void ConsoleProgress::Finish() {
    // Clearing drawn_ makes a second call, such as the destructor's, do nothing. Without redraw
    // each step has already ended its own line.
    if (drawn_ && redraw_) err_ << "\n" << std::flush;
    drawn_ = false;
}

int RunGradeCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                    const SectionGraders& graders) {
    if (args.size() != 4) return Usage(err, "'grade' takes 3 arguments");
    std::string letter = args[1];
    if (letter.size() == 1)
        letter[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(letter[0])));
    const int section = letter.size() == 1 ? sections::OfQuestionNo(letter) : -1;
    // Covers the unknown letter (-1) as well as sections 0 to 2, which have no grading pass here.
    if (section < 3) return Usage(err, "SECTION must be D, E, F or G, not '" + args[1] + "'");

    try {
        RuleList rules = ReadRules(args[3]);

        const SectionPass& pass = graders.ForSection(section);
        if (!pass)
            return Fail(err, std::string(kNoGraderMessage) + " (" + letter + ", " +
                                 SectionName(section) + ")");

        std::error_code ec;
        const fs::path path = fs::absolute(args[2], ec);
        if (ec) return Fail(err, args[2] + ": " + ec.message());
        if (section == 3 && !fs::is_directory(path, ec))
            return Fail(err, path.string() + ": no such work folder");
        if (section != 3 && !fs::is_regular_file(path, ec))
            return Fail(err, path.string() + ": no such document");
        std::string gbkPath;
        if (!ToGbk(path.string(), gbkPath))
            return Fail(err, path.string() + ": the path holds a character that GBK cannot store");

        bool failed = false;
        std::string failure;
        {
            // Redrawing needs the real standard error on a terminal; a caller's own stream gets
            // plain lines without escape codes.
            const bool terminal = &err == &std::cerr && ::isatty(STDERR_FILENO);
            // The inner block ends the bar's life before the graded lines are printed, so its line
            // is closed first.
            ConsoleProgress progress(err, BarMaximum(section, rules), terminal);
            // Caught here and not by the outer handler, so that the partly graded list is still
            // printed before the error.
            try {
                pass(rules, gbkPath, &progress);
            } catch (const std::exception& e) {
                failed = true;
                failure = e.what();
            }
        }
        for (const std::string& line : rules) out << text::GbkToUtf8(line) << "\n";
        out << std::flush;
        if (failed) return Fail(err, "the grading pass stopped: " + failure);
        return 0;
    } catch (const std::exception& e) {
        return Fail(err, e.what());
    }
}

}  // namespace bank
