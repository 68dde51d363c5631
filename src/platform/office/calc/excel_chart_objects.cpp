/*
 * Finds a worksheet's embedded charts by position or name and wraps each hit in an
 * ExcelChartObject. It holds the sheet but no list of charts: count() and item() both fetch the
 * collection anew, so positions can shift between calls when charts are added or removed. Scripts
 * reach both through the member table, where Item is also the default member.
 */
#include "platform/office/calc/excel_chart_objects.h"

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/table/XTableChart.hpp>
#include <com/sun/star/table/XTableChartsSupplier.hpp>

#include "platform/office/calc/excel_chart_object.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// Both queries throw when the interface is missing, so callers never get an empty reference.
Reference<container::XIndexAccess> Charts(CalcSheet& sheet) {
    Reference<table::XTableChartsSupplier> supplier(sheet.sheet(), UNO_QUERY_THROW);
    return Reference<container::XIndexAccess>(supplier->getCharts(), UNO_QUERY_THROW);
}

}  // namespace

// The base is initialized first, so sheet->bookPtr() is read before the pointer is moved into
// sheet_.
ExcelChartObjects::ExcelChartObjects(std::shared_ptr<CalcSheet> sheet)
    : CalcObject<ExcelChartObjects>(sheet->bookPtr()), sheet_(std::move(sheet)) {}

std::int32_t ExcelChartObjects::count() { return Charts(*sheet_)->getCount(); }

// A text index is always taken as a name, even if it holds digits; any other kind goes through
// asInt32 as a position.
Variant ExcelChartObjects::item(const Variant& index) {
    Reference<container::XIndexAccess> charts = Charts(*sheet_);
    if (index.kind() == Variant::Kind::Text) {
        for (sal_Int32 i = 0; i < charts->getCount(); ++i) {
            Reference<table::XTableChart> chart(charts->getByIndex(i), UNO_QUERY_THROW);
            const std::string name =
                uno::ToGbk(Reference<container::XNamed>(chart, UNO_QUERY_THROW)->getName());
            // The first match in sheet order wins, with SameMember deciding what counts as equal.
            if (SameMember(name, index.asText())) {
                return Variant::object(std::make_shared<ExcelChartObject>(bookPtr(), chart));
            }
        }
        // Names are GBK inside, so the text is turned into UTF-8 for the message.
        throw AutomationError("ChartObjects.Item(\"" + text::GbkToUtf8(index.asText()) +
                              "\"): no such chart");
    }
    const std::int32_t i = index.asInt32();
    // Positions start at 1 while getByIndex starts at 0: with two charts, 1 and 2 read entries 0
    // and 1, and 0 or 3 is an error.
    if (i < 1 || i > charts->getCount()) {
        throw AutomationError("ChartObjects.Item(" + std::to_string(i) + "): no such chart");
    }
    Reference<table::XTableChart> chart(charts->getByIndex(i - 1), UNO_QUERY_THROW);
    return Variant::object(std::make_shared<ExcelChartObject>(bookPtr(), chart));
}

const MemberTable<ExcelChartObjects>& ExcelChartObjects::members() {
    using C = ExcelChartObjects;
    static const auto table = [] {
        MemberTable<C> t;
        t.property("Count", [](C& c, const Args&) { return Variant::int32(c.count()); });
        t.property("Item",
                   [](C& c, const Args& args) { return c.item(RequiredArg(args, 0, "Item")); });
        t.defaultMember("Item");
        return t;
    }();
    return table;
}

}  // namespace office::calc
