/*
 * Supplies the settings by which one shared GradingPass behaves differently for each application:
 * separator, progress texts, step size, pause and error handling.
 */
#include "grading/grading_section.h"

#include "platform/text/gbk.h"

// The blanks around the application names are full-width spaces (U+3000).

GradingSection GradingSection::Windows() {
    GradingSection s;
    s.separator = ',';
    s.lineText = text::Utf8ToGbk("正在对\u3000Windows操作题\u3000评分！");
    s.step = StepSize::One;
    // Fifty lines thus add five seconds to the pass.
    s.pauseAfterLine = std::chrono::milliseconds(100);
    return s;
}

GradingSection GradingSection::Word() {
    GradingSection s;
    s.separator = ',';
    s.firstText = text::Utf8ToGbk("准备对\u3000Word操作题\u3000评分！");
    s.lineText = text::Utf8ToGbk("正在对\u3000Word操作题\u3000评分！");
    return s;
}

GradingSection GradingSection::Excel() {
    GradingSection s;
    // Formulas can hold commas: =SUM(A1,B2) in Expected would be cut at the comma if that were the
    // separator.
    s.separator = '~';
    s.firstText = text::Utf8ToGbk("准备对\u3000Excel操作题\u3000评分！");
    s.lineText = text::Utf8ToGbk("正在对\u3000Excel操作题\u3000评分！");
    return s;
}

GradingSection GradingSection::PowerPoint() {
    GradingSection s;
    s.separator = ',';
    s.firstText = text::Utf8ToGbk("准备对\u3000PowerPoint操作题\u3000评分！");
    s.lineText = text::Utf8ToGbk("正在对\u3000PowerPoint操作题\u3000评分！");
    s.swallowErrors = true;
    return s;
}
