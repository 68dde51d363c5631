#pragma once
// The Windows operation grader: grades rule lines by looking at the examinee's
// work folder alone (whether a file or folder exists, what a text file holds,
// which attributes a file has). It holds only the folder of its pass.
//
// Rule types and the value text each one reads into Actual:
//   1  "-1" when a file (not a folder) is at the target, else "1";
//   2  "-1" when a folder is at the target, else "1";
//   3  ReadFileText of the target;
//   4  the Windows attribute mask of the file at the target in decimal (a plain
//      file gives "32"), or the empty text when no file is there;
//   any other type: "file not found".
// Result is -1 when Expected equals Actual byte for byte, else 1.
//
// Targets are Windows paths relative to the work folder (GBK, backslashes,
// letter case does not matter), resolved by the shell's one resolver. The
// target is joined to the folder with a backslash, so a target that begins
// with backslashes gives doubled separators, which Windows reads as one. A
// target the resolver refuses (a drive letter, ".." climbing out of the work
// folder) and one that passes through a symbolic link (which could lead out of
// it; exam work folders hold none) read as missing: nothing outside the work
// folder is ever looked at.

#include <filesystem>
#include <optional>
#include <string>

#include "grading/grading_pass.h"
#include "grading/rule_grader.h"
#include "grading/rule_list.h"

class TWinGrade : public RuleGrader {
public:
    // The value text of an unknown rule type.
    static constexpr const char* kUnknownRule = "file not found";
    // What ReadFileText gives for a missing or unreadable file.
    static constexpr const char* kNoText = "NULL";

    // The Windows grading pass over `rules` (changed in place) with ","
    // as separator, against the work folder `folder` (GBK). After each line:
    // a progress step of 1 with "正在对　Windows操作题　评分！", then `pause`
    // with 100 ms, also without a progress display. A line that does not
    // parse ends the pass with ConversionError (lines before it stay graded).
    static void GradeRules(RuleList& rules, const std::string& folder, GradingProgress* progress,
                           GradingPass::Pause pause = GradingPass::SleepPause);

    // RuleGrader: the folder (GBK) the following rules are graded against.
    void SetFileName(const std::string& folder) override;
    // Grades against the folder given to SetFileName.
    void GradeRule(TGradeInfo& info) override;
    // Nothing to quit: the file system needs no application.
    void Quit() override {}

    // Reads the value text that info.RuleType names into info.Actual and sets
    // info.Result. Never raises for anything found (or not) on disk.
    void GradeRule(TGradeInfo& info, const std::filesystem::path& folder) const;

    // The text of a rule type 3: "NULL" when no file is at `path` (a folder is
    // no file) or it cannot be read; otherwise its lines (ended by CR, LF or
    // CR LF) each followed by CR LF, with every comma, CR and LF made a blank
    // (BlankOutSeparators) and blanks and control characters trimmed from
    // both ends. An empty file gives the empty text.
    std::string ReadFileText(const std::filesystem::path& path) const;

    // The native path a target names inside `folder`, or nothing when the
    // target is refused or passes through a symbolic link. `folderOnly` tells that
    // the target ends with a separator, so only a folder can be there.
    struct Examined {
        std::filesystem::path path;
        bool folderOnly = false;
    };
    static std::optional<Examined> ExaminedPath(const std::filesystem::path& folder,
                                                const std::string& target);

private:
    std::filesystem::path folder_;
};
