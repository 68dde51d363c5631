/*
 * Reads the text of a chart or axis title from the chart2 title object, with the type name
 * supplied by whoever creates the wrapper.
 */
#include "platform/office/calc/excel_chart_title.h"

#include <com/sun/star/chart2/XFormattedString.hpp>

#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;

namespace office::calc {

ExcelChartTitle::ExcelChartTitle(std::shared_ptr<CalcBook> book, Reference<chart2::XTitle> title,
                                 std::string kind)
    : CalcObject<ExcelChartTitle>(std::move(book)),
      title_(std::move(title)),
      kind_(std::move(kind)) {}

// A title is stored as runs of separately formatted text. They are joined without a separator,
// empty references are skipped, and the whole is converted to GBK once at the end; no runs give an
// empty text.
std::string ExcelChartTitle::caption() {
    rtl::OUString text;
    for (const Reference<chart2::XFormattedString>& part : title_->getText()) {
        if (part.is()) text += part->getString();
    }
    return uno::ToGbk(text);
}

const MemberTable<ExcelChartTitle>& ExcelChartTitle::members() {
    using T = ExcelChartTitle;
    static const auto table = [] {
        MemberTable<T> t;
        t.property("Caption", [](T& title, const Args&) { return Variant::text(title.caption()); });
        // Shares caption() with Caption, so the two members cannot differ.
        t.property("Text", [](T& title, const Args&) { return Variant::text(title.caption()); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
