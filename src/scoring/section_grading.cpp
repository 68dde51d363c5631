/*
 * Grades sections and stores one record for each. Objective answers are compared directly in the
 * database rows; operation sections hand their rule lines to a SectionPass, which fills in the
 * results, and the lines are then turned into score items. StoreSectionScore comes last on both
 * paths, so an exception during grading leaves the section's earlier record in place.
 * GradeAllSections runs the sections in turn, gathers failures in a report and computes the total
 * at the end.
 */
#include "scoring/section_grading.h"

#include <exception>
#include <memory>
#include <optional>
#include <utility>

#include "core/dm.h"
#include "core/statements.h"
#include "grading/excel_register.h"
#include "grading/ppt_register.h"
#include "grading/win_grade.h"
#include "grading/word_grade.h"
#include "platform/errors.h"
#include "platform/office/ole.h"
#include "platform/shell/work_path.h"
#include "platform/text/gbk.h"
#include "scoring/score_info.h"
#include "scoring/score_items.h"
#include "scoring/score_record.h"
#include "scoring/totals.h"

namespace {

Tdm& DataModule() {
    if (!dm) throw ExamError("the data module has not been created");
    return *dm;
}

// The questions of one section in the examinee database, through a query of
// its own (the data module's FilterQuery belongs to the section windows).
db::Query OpenSectionQuestions(int section) {
    Tdm& d = DataModule();
    if (!d.ksconn) throw DatabaseError("the examinee database is not open");
    db::Query q(d.ksconn, statements::SelectExamineeQuestions());
    // Section 3 gives the pattern "D%". A number without a letter would give a bare "%", so it
    // must be valid on arrival: GradeObjective gets 0 or 1, and GradeOperationSection checks its
    // number through ForSection first.
    q.setParam(statements::kPattern, db::Value::text(SectionLetter(section) + "%"));
    q.open();
    return q;
}

void GradeObjective(int section, const std::string& progressText, int step,
                    GradingProgress* progress) {
    db::Query q = OpenSectionQuestions(section);
    RuleList items;
    for (q.first(); !q.eof(); q.next()) {
        // Null reads as the empty text: an unanswered question is wrong unless
        // its standard answer is empty too.
        const std::string answer = q.fieldText("ksda");
        const bool right = q.fieldText("st_da") == answer;
        // Question A3 with standard answer B gives "A3,0,,0,B,-1," when answered B and
        // "A3,0,,0,C,1," when answered C. Points stay 0 because objective scores come from
        // counting the -1 results. The comma is written out, which fits sections 0 and 1; the
        // Excel separator is not needed here.
        items.push_back(q.fieldText("st_no") + ",0,,0," + answer + (right ? ",-1," : ",1,"));
        StepProgress(progress, progressText, step);
    }
    StoreSectionScore(section, JoinRuleList(items));
}

// What the section's pass is given: the work folder, or its task document.
std::string WorkPathFor(int section) {
    Tdm& d = DataModule();
    // The Windows pass works on the folder itself. The last branch below takes whatever is not 4
    // or 5, which is right because only 3 to 6 get this far.
    if (section == 3) return d.WorkDir;
    const char* document = section == 4   ? "wordst.doc"
                           : section == 5 ? "Excelst.xls"
                                          : "powerpointst.ppt";
    return text::Utf8ToGbk(shell::ResolveWorkPath(d.WorkDirPath(), document).string());
}

}  // namespace

SectionGraders SectionGraders::Standard(GradingPass::Pause pause) {
    // Only the Windows pass is set here. The other three stay empty, and GradeOperationSection
    // reports NoGrader when it needs one of them.
    SectionGraders graders;
    graders.windows = [pause = std::move(pause)](RuleList& rules, const std::string& path,
                                                 GradingProgress* progress) {
        TWinGrade::GradeRules(rules, path, progress, pause);
    };
    return graders;
}

SectionGraders SectionGraders::WithOffice(GradingPass::Pause pause) {
    // The pause is passed as a copy, not moved, because the Word pass on the next line needs it as
    // well.
    SectionGraders graders = Standard(pause);
    graders.word = TWordGrade::SectionPass(pause);
    RegisterExcelGrader(graders);
    RegisterPptGrader(graders);
    return graders;
}

// Returns a reference into this object, so the graders must outlive its use. An operation section
// whose pass is unset gives back the empty pass; only a number outside 3 to 6 raises.
const SectionPass& SectionGraders::ForSection(int section) const {
    switch (section) {
        case 3:
            return windows;
        case 4:
            return word;
        case 5:
            return excel;
        case 6:
            return powerPoint;
        default:
            throw ExamError("section " + std::to_string(section) +
                            " is no operation section (they are numbered 3 to 6)");
    }
}

void GradeSingleChoice(GradingProgress* progress) {
    GradeObjective(0, text::Utf8ToGbk("正在对\u3000单项选择题\u3000评分！"), 1, progress);
}

void GradeMultiChoice(GradingProgress* progress) {
    GradeObjective(1, text::Utf8ToGbk("正在对\u3000\u3000多项选择题\u3000\u3000评分！"), 2,
                   progress);
}

SectionOutcome GradeOperationSection(int section, GradingProgress* progress,
                                     const SectionGraders& graders) {
    // Comes before the query so that a wrong section number is refused without touching the
    // database.
    const SectionPass& pass = graders.ForSection(section);
    db::Query q = OpenSectionQuestions(section);
    RuleList items;
    if (!q.isEmpty()) {
        q.first();  // one operation question per section; any further one is ignored
        // Tested only once a question exists: a section without questions stores an empty item
        // list even when it has no grader. Returning here stores nothing, so the earlier record
        // remains.
        if (!pass) return SectionOutcome::NoGrader;
        RuleList rules = SplitRuleList(q.fieldText("st_da1"));
        // The pass works on the rules in place; the conversion below reads the results from the
        // same list.
        pass(rules, WorkPathFor(section), progress);
        // A line the pass left unparsable (the PowerPoint pass stops quietly)
        // gives no items for the question.
        if (std::optional<std::vector<std::string>> converted =
                GradeListToScoreItems(q.fieldText("st_no"), rules, SectionSeparator(section)))
            items = std::move(*converted);
    }
    // Reached with an empty list too, when there was no question or its lines did not convert, so
    // old items do not survive a new grading.
    StoreSectionScore(section, JoinRuleList(items));
    return SectionOutcome::Stored;
}

SectionOutcome GradeWinSection(GradingProgress* progress, const SectionGraders& graders) {
    return GradeOperationSection(3, progress, graders);
}

SectionOutcome GradeWordSection(GradingProgress* progress, const SectionGraders& graders) {
    return GradeOperationSection(4, progress, graders);
}

SectionOutcome GradeExcelSection(GradingProgress* progress, const SectionGraders& graders) {
    return GradeOperationSection(5, progress, graders);
}

SectionOutcome GradePptSection(GradingProgress* progress, const SectionGraders& graders) {
    return GradeOperationSection(6, progress, graders);
}

std::string SectionName(int section) {
    static const char* const names[] = {"single-choice", "multiple-choice", "typing",    "Windows",
                                        "Word",          "Excel",           "PowerPoint"};
    return section >= 0 && section < 7 ? names[section] : "";
}

// Gives one line per failure, such as "Excel section: " and its message, and an empty text when
// nothing failed and the total was stored.
std::string GradingReport::Summary() const {
    std::string text;
    for (const SectionFailure& f : failures)
        text += SectionName(f.section) + " section: " + f.message + "\n";
    if (!totalStored) text += "the total was not stored; it keeps its previous value\n";
    return text;
}

GradingReport GradeAllSections(GradingProgress* progress, const SectionGraders& graders) {
    GradingReport report;
    // The Word, Excel and PowerPoint passes each quit their application; held
    // here, the office they share stays up between them instead of ending
    // and starting again, and ends when the last one is done.
    std::shared_ptr<void> office = office::HoldOffice();
    // Each section runs behind its own catch, so one that raises is noted and the next still gets
    // its turn.
    auto run = [&report](int section, const std::function<void()>& grade) {
        try {
            grade();
        } catch (const std::exception& e) {
            report.failures.push_back({section, e.what()});
        } catch (...) {
            report.failures.push_back({section, "grading failed with an unknown error"});
        }
    };
    run(0, [&] { GradeSingleChoice(progress); });
    run(1, [&] { GradeMultiChoice(progress); });
    // Starts at 3 because section 2, typing, is not graded here; its stored record is left alone.
    for (int section = 3; section <= 6; ++section) {
        run(section, [&] {
            // A missing grader comes back as a value, not an exception, so it has to be added to
            // the failures by hand.
            if (GradeOperationSection(section, progress, graders) == SectionOutcome::NoGrader)
                report.failures.push_back({section, kNoGraderMessage});
        });
    }
    office.reset();
    // Runs after the last section has stored its record, and also when some sections failed.
    report.totalStored = CalcTotalScore();
    return report;
}
