/*
 * Adds the sheet members to the Excel workbook and application objects of the office layer. A
 * workbook member wraps its document in a CalcBook and builds the sheet objects on that; an
 * application member finds the active workbook first and then takes the same path.
 */
#include "platform/office/calc/excel_model.h"

#include <memory>
#include <mutex>

#include "platform/office/calc/calc_book.h"
#include "platform/office/calc/excel_worksheet.h"
#include "platform/office/calc/excel_worksheets.h"
#include "platform/office/uno/office_application.h"
#include "platform/office/uno/office_document.h"

namespace office::calc {

namespace {

using uno::OfficeApp;
using uno::OfficeApplication;
using uno::OfficeDocument;

// Makes a new CalcBook on every call, so objects from two separate requests do not share one.
std::shared_ptr<CalcBook> BookOf(OfficeDocument& d) {
    return std::make_shared<CalcBook>(d.applicationPtr(), d.connectionPtr(), d.model());
}

Variant Worksheets(OfficeDocument& d) {
    return Variant::object(std::make_shared<ExcelWorksheets>(BookOf(d)));
}

Variant ActiveSheet(OfficeDocument& d) {
    std::shared_ptr<CalcBook> book = BookOf(d);
    return WorksheetObject(book, ActiveSheetOf(*book));
}

// Sheets(index) and Worksheets(index) are the collection's Item.
Variant SheetsMember(OfficeDocument& d, const Args& args) {
    // Without an index the caller gets the collection itself; with one, as in Sheets(2), the
    // collection's Item resolves it and reports its own errors.
    Variant sheets = Worksheets(d);
    if (!ArgAt(args, 0).isEmpty()) return sheets.get("Item", {ArgAt(args, 0)});
    return sheets;
}

}  // namespace

void RegisterExcelModel() {
    static std::once_flag once;
    // Changes the shared member tables exactly once, even when several threads call at the same
    // time; the others wait until the tables are filled.
    std::call_once(once, [] {
        MemberTable<OfficeDocument>& workbook = OfficeDocument::members(OfficeApp::Excel);
        workbook.property("Worksheets",
                          [](OfficeDocument& d, const Args& a) { return SheetsMember(d, a); });
        workbook.property("Sheets",
                          [](OfficeDocument& d, const Args& a) { return SheetsMember(d, a); });
        workbook.property("ActiveSheet",
                          [](OfficeDocument& d, const Args&) { return ActiveSheet(d); });

        // The application's sheets are those of its active workbook; without
        // one, ActiveSheet is Nothing, as in Excel.
        MemberTable<OfficeApplication>& app = OfficeApplication::members(OfficeApp::Excel);
        app.property("ActiveSheet", [](OfficeApplication& a, const Args&) {
            std::shared_ptr<OfficeDocument> d = a.active();
            return d ? ActiveSheet(*d) : Variant::object(nullptr);
        });
        // One handler serves both names. Unlike ActiveSheet it throws when there is no active
        // workbook, as there is no collection to hand out.
        auto sheets = [](OfficeApplication& a, const Args& args) {
            std::shared_ptr<OfficeDocument> d = a.active();
            if (!d) throw AutomationError("Excel.Application has no active workbook");
            return SheetsMember(*d, args);
        };
        app.property("Worksheets", sheets);
        app.property("Sheets", sheets);
    });
}

}  // namespace office::calc
