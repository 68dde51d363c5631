/*
 * Finds a workbook's sheets by position or name and returns them as Worksheet objects. The
 * collection keeps no list of its own: Count and Item go to the book's sheet container at each
 * call. Every Item call makes a new Worksheet object.
 */
#include "platform/office/calc/excel_worksheets.h"

#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>

#include "platform/office/calc/excel_worksheet.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

ExcelWorksheets::ExcelWorksheets(std::shared_ptr<CalcBook> book)
    : CalcObject<ExcelWorksheets>(std::move(book)) {}

// The kind of the Variant decides the lookup: the text "2" is taken as a sheet name, not as a
// position.
Variant ExcelWorksheets::item(const Variant& index) {
    Reference<container::XIndexAccess> sheets = book().sheets();
    const sal_Int32 count = sheets->getCount();
    if (index.kind() == Variant::Kind::Text) {
        for (sal_Int32 i = 0; i < count; ++i) {
            Reference<sheet::XSpreadsheet> s(sheets->getByIndex(i), UNO_QUERY_THROW);
            // Names are turned into GBK first because the text in a Variant is GBK. The first
            // match ends the search.
            const std::string name =
                uno::ToGbk(Reference<container::XNamed>(s, UNO_QUERY_THROW)->getName());
            if (SameMember(name, index.asText())) return WorksheetObject(bookPtr(), s);
        }
        throw AutomationError("Worksheets.Item(\"" + text::GbkToUtf8(index.asText()) +
                              "\"): no such sheet");
    }
    const std::int32_t i = index.asInt32();
    // Tested before 1 is taken off: with three sheets, 1 to 3 pass and read positions 0 to 2.
    if (i < 1 || i > count) {
        throw AutomationError("Worksheets.Item(" + std::to_string(i) + "): no such sheet");
    }
    return WorksheetObject(
        bookPtr(), Reference<sheet::XSpreadsheet>(sheets->getByIndex(i - 1), UNO_QUERY_THROW));
}

const MemberTable<ExcelWorksheets>& ExcelWorksheets::members() {
    using S = ExcelWorksheets;
    static const auto table = [] {
        MemberTable<S> t;
        t.property("Count",
                   [](S& s, const Args&) { return Variant::int32(s.book().sheets()->getCount()); });
        t.property("Item",
                   [](S& s, const Args& args) { return s.item(RequiredArg(args, 0, "Item")); });
        t.defaultMember("Item");
        return t;
    }();
    return table;
}

}  // namespace office::calc
