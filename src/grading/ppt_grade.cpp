/*
 * Grades rule lines against one presentation, which is held in presentation_ and reached through
 * the application in pptApp_. The static GradeRules gives a pass the means to make a grader;
 * SetFileName then finds or opens the presentation, and GradeRule picks a reader by the rule's
 * number. The readers work on presentation_, so SetFileName has to succeed before rules are read.
 * Quit closes the application, while destruction without Quit leaves it running.
 */
#include "grading/ppt_grade.h"

#include <memory>

#include "grading/grading_pass.h"
#include "grading/grading_section.h"
#include "grading/office_app.h"
#include "grading/ppt_readers.h"
#include "grading/ppt_target.h"
#include "grading/ppt_value_text.h"
#include "grading/target_split.h"

using office::Variant;

TPptGrade::~TPptGrade() {
    // The presentation is released before the application it belongs to.
    presentation_ = Variant();
    // Grading from the operation window hands PowerPoint back to the examinee.
    HandBackApp(pptApp_);
}

void TPptGrade::GradeRules(RuleList& rules, const std::string& fileName,
                           GradingProgress* progress) noexcept {
    try {
        GradingPass pass(GradingSection::PowerPoint(),
                         [] { return std::make_unique<TPptGrade>(); });
        pass.GradeRules(rules, fileName, progress);
    } catch (...) {
        // The section's pass lets nothing out; what was graded stays graded.
    }
}

bool TPptGrade::HoldsApp() const { return HoldsReference(pptApp_); }

const Variant& TPptGrade::PptApp() {
    if (!HoldsReference(pptApp_)) pptApp_ = AttachOrCreateApp(kProgId);
    // Set on each call, not just when attaching, so an application hidden in between comes back on
    // screen.
    pptApp_.put("visible", Variant::boolean(true));
    return pptApp_;
}

void TPptGrade::SetFileName(const std::string& fileName) {
    if (fileName == fileName_) return;
    // Stored before opening, because FindPresentation and OpenPresentation both take the path from
    // fileName_.
    fileName_ = fileName;
    if (!fileName_.empty()) OpenPresentation();
}

void TPptGrade::OpenPresentation() {
    if (FindPresentation()) return;
    PptApp().get("Presentations").call("Open", {Variant::text(fileName_)});
    // The newly opened presentation is picked up as the active one, so this has to follow Open
    // directly.
    presentation_ = PptApp().get("activePresentation");
}

bool TPptGrade::FindPresentation() {
    if (HoldsReference(presentation_)) return true;
    const std::int32_t count = PptApp().get("Presentations").get("Count").asInt32();
    if (count <= 0) return false;
    for (std::int32_t i = 1; i <= count; ++i) {
        // The member doubles as the loop variable: a match leaves it held, and after a miss it
        // must be emptied below, or the last open presentation would pass for the graded one.
        presentation_ = PptApp().get("Presentations").get("item", {Variant::int32(i)});
        const std::string fullName = ppt::ValueText(presentation_.get("path")) + "/" +
                                     ppt::ValueText(presentation_.get("name"));
        if (fullName == fileName_) return true;
    }
    presentation_ = Variant();
    return false;
}

Variant TPptGrade::FindShape(const std::string& target) const {
    return ppt::FindShape(presentation_, target);
}

std::vector<std::string> TPptGrade::SplitTarget(const std::string& target) {
    return ::SplitTarget(target);
}

std::string TPptGrade::ReadRule(const TGradeInfo& info) const {
    const std::int32_t type = info.RuleType;
    const Variant& p = presentation_;
    // The ranges have gaps: type 25, for example, matches none of them and falls through to the
    // line's own Actual.
    if (type >= 10 && type <= 20) return ppt::ReadSlide(p, type, info.Target);
    if (type >= 30 && type <= 41) return ppt::ReadShapeFont(p, type, info.Target);
    if (type >= 42 && type <= 53) return ppt::ReadParagraph(p, type, info.Target);
    if (type >= 60 && type <= 70) return ppt::ReadAnimation(p, type, info.Target);
    if (type >= 75 && type <= 82) return ppt::ReadAction(p, type, info.Target);
    if (type >= 90 && type <= 97) return ppt::ReadTextFrame(p, type, info.Target);
    if (type >= 100 && type <= 112) return ppt::ReadShapeFill(p, type, info.Target);
    // No reader: the line's own Actual is compared.
    return info.Actual;
}

void TPptGrade::GradeRule(TGradeInfo& info) {
    GradeByReading(info, [&] { return ReadRule(info); });
}

void TPptGrade::Quit() {
    presentation_ = Variant();
    PptApp().call("quit");
    // With nothing held, the destructor's HandBackApp has no application left to make visible.
    pptApp_ = Variant();
}
