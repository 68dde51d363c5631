/*
 * Turns a macro's sheet and cell arguments into objects over a Calc sheet, and reads or sets the
 * sheet a workbook shows. Range and Cells reduce their arguments to a block of columns and rows
 * counted from 0, then wrap it in a new ExcelRange that shares the CalcSheet. activate() and
 * ActiveSheetOf meet at the document's current view. A list of workbooks already asked about,
 * shared by the whole process, lets ActiveSheetOf apply the file's own sheet selection at most
 * once to each.
 */
#include "platform/office/calc/excel_worksheet.h"

#include <algorithm>
#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/sheet/XCellRangeAddressable.hpp>
#include <com/sun/star/sheet/XSpreadsheetView.hpp>
#include <com/sun/star/util/XModifiable.hpp>
#include <cppuhelper/weakref.hxx>
#include <vector>

#include "platform/office/calc/a1_reference.h"
#include "platform/office/calc/excel_chart_objects.h"
#include "platform/office/calc/excel_codes.h"
#include "platform/office/calc/excel_range.h"
#include "platform/office/calc/xls_window.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

// The block a Range argument names: an A1 text, or a Range of this sheet.
CellBlock BlockOf(CalcSheet& sheet, const Variant& v) {
    if (v.isObject()) {
        auto* r = dynamic_cast<ExcelRange*>(&v.asObject());
        if (!r) throw AutomationError("Range: a " + v.asObject().typeName() + " is no range");
        // The underlying sheets are compared, not the CalcSheet wrappers: WorksheetObject makes a
        // new wrapper each time, so one sheet can have several.
        if (r->sheet().sheet() != sheet.sheet()) {
            throw AutomationError("Range: the range " + A1Address(r->block()) +
                                  " belongs to another sheet");
        }
        return r->block();
    }
    if (v.kind() != Variant::Kind::Text) {
        throw AutomationError("Range needs an A1 reference, not a " + v.kindName());
    }
    const std::string& a1 = v.asText();
    // The sheet's size goes along as the limit for the reference. The text is GBK and becomes
    // UTF-8 only for the error message.
    std::optional<CellBlock> block = ParseA1(a1, sheet.columnCount(), sheet.rowCount());
    if (!block)
        throw AutomationError("Range: \"" + text::GbkToUtf8(a1) + "\" is no cell reference");
    return *block;
}

// True the first time it is asked for a workbook that was loaded hidden and
// has not been changed since: the one moment its selected sheet is still the
// file's. Each workbook is asked about once.
bool FirstLookAfterHiddenLoad(CalcBook& book) {
    // Weak references, so that remembering a workbook does not keep its document alive after it is
    // closed.
    static std::vector<css::uno::WeakReference<frame::XModel>> seen;
    const Reference<frame::XModel>& model = book.model();
    // Entries of documents that are gone are dropped at each call, which keeps the list from
    // growing with every workbook opened.
    seen.erase(std::remove_if(seen.begin(), seen.end(),
                              [](const css::uno::WeakReference<frame::XModel>& w) {
                                  return !Reference<frame::XModel>(w).is();
                              }),
               seen.end());
    for (const auto& w : seen) {
        if (Reference<frame::XModel>(w) == model) return false;
    }
    // Recorded before the tests below, so a workbook that was loaded visibly or already changed
    // has used up its one look as well.
    seen.emplace_back(model);
    bool hidden = false;
    for (const beans::PropertyValue& arg : model->getArgs()) {
        if (arg.Name == "Hidden") arg.Value >>= hidden;
    }
    Reference<util::XModifiable> modifiable(model, UNO_QUERY);
    // A model that cannot report changes counts as unchanged.
    return hidden && !(modifiable.is() && modifiable->isModified());
}

}  // namespace

// The base class is initialised first, so bookPtr() is read while `sheet` still holds the pointer;
// only then is it moved into sheet_.
ExcelWorksheet::ExcelWorksheet(std::shared_ptr<CalcSheet> sheet)
    : CalcObject<ExcelWorksheet>(sheet->bookPtr()), sheet_(std::move(sheet)) {}

Variant ExcelWorksheet::range(const Args& args) {
    CellBlock block = BlockOf(*sheet_, RequiredArg(args, 0, "Range"));
    const Variant& second = ArgAt(args, 1);
    // A second argument that is empty or equal to the first leaves the block as it is. Otherwise
    // Range("A1", "C3") spans both and gives A1:C3.
    if (!second.isEmpty() && !(second == RequiredArg(args, 0, "Range"))) {
        block = Span(block, BlockOf(*sheet_, second));
    }
    return Variant::object(std::make_shared<ExcelRange>(sheet_, block));
}

Variant ExcelWorksheet::cells(const Args& args) {
    if (args.empty()) {
        // A block lists first column, first row, last column, last row, all from 0 and inclusive,
        // hence the -1. Without arguments Cells is the whole sheet.
        CellBlock all{0, 0, sheet_->columnCount() - 1, sheet_->rowCount() - 1};
        return Variant::object(std::make_shared<ExcelRange>(sheet_, all));
    }
    const std::int32_t row = RequiredArg(args, 0, "Cells").asInt32();
    const std::int32_t column = RequiredArg(args, 1, "Cells").asInt32();
    // Checked while the numbers still count from 1. Cells(2, 3) then becomes the block {2, 1, 2,
    // 1}, which is C2.
    if (row < 1 || column < 1 || row > sheet_->rowCount() || column > sheet_->columnCount()) {
        throw AutomationError("Cells(" + std::to_string(row) + ", " + std::to_string(column) +
                              ") lies outside the sheet");
    }
    CellBlock cell{column - 1, row - 1, column - 1, row - 1};
    return Variant::object(std::make_shared<ExcelRange>(sheet_, cell));
}

// A missing controller also gives a null view, so one test covers both a workbook without a window
// and a view of another kind.
void ExcelWorksheet::activate() {
    Reference<frame::XController> controller = book().model()->getCurrentController();
    Reference<sheet::XSpreadsheetView> view(controller, UNO_QUERY);
    if (!view.is()) throw AutomationError("Worksheet.Activate: the workbook has no window");
    view->setActiveSheet(sheet_->sheet());
}

const MemberTable<ExcelWorksheet>& ExcelWorksheet::members() {
    using W = ExcelWorksheet;
    static const auto table = [] {
        MemberTable<W> t;
        t.property("Name", [](W& w, const Args&) {
            return Variant::text(uno::ToGbk(
                Reference<container::XNamed>(w.sheet().sheet(), UNO_QUERY_THROW)->getName()));
        });
        t.property("Index", [](W& w, const Args&) {
            // The position comes from the sheet's own range address, which counts from 0; the
            // first sheet has Index 1.
            Reference<sheet::XCellRangeAddressable> a(w.sheet().sheet(), UNO_QUERY_THROW);
            return Variant::int32(a->getRangeAddress().Sheet + 1);
        });
        t.property("Range", [](W& w, const Args& args) { return w.range(args); });
        t.property("Cells", [](W& w, const Args& args) { return w.cells(args); });
        t.property("StandardWidth",
                   [](W& w, const Args&) { return Variant::real(w.sheet().excelStandardWidth()); });
        t.property("StandardHeight", [](W& w, const Args&) {
            return Variant::real(PointsOfTwips(w.sheet().standardRowTwips()));
        });
        t.property("ChartObjects", [](W& w, const Args& args) {
            auto charts = std::make_shared<ExcelChartObjects>(w.sheetPtr());
            // ChartObjects(index) is ChartObjects.Item(index).
            if (!ArgAt(args, 0).isEmpty()) return charts->item(ArgAt(args, 0));
            return Variant::object(charts);
        });
        t.method("Activate", [](W& w, const Args&) {
            w.activate();
            return Variant();
        });
        return t;
    }();
    return table;
}

// Wraps the sheet in a CalcSheet and a Worksheet made for this call, so two objects for one sheet
// are not the same object.
Variant WorksheetObject(const std::shared_ptr<CalcBook>& book,
                        const Reference<sheet::XSpreadsheet>& sheet) {
    return Variant::object(
        std::make_shared<ExcelWorksheet>(std::make_shared<CalcSheet>(book, sheet)));
}

Reference<sheet::XSpreadsheet> ActiveSheetOf(CalcBook& book) {
    Reference<container::XIndexAccess> sheets = book.sheets();
    if (sheets->getCount() == 0) throw AutomationError("the workbook has no sheet");
    Reference<frame::XController> controller = book.model()->getCurrentController();
    Reference<sheet::XSpreadsheetView> view(controller, UNO_QUERY);
    // Left before FirstLookAfterHiddenLoad is asked, so a workbook without a view keeps its one
    // look for the time it has one.
    if (!view.is()) return Reference<sheet::XSpreadsheet>(sheets->getByIndex(0), UNO_QUERY_THROW);
    if (FirstLookAfterHiddenLoad(book)) {
        // Loaded without a window, LibreOffice shows the first sheet; Excel
        // would show the one the file selects.
        std::optional<std::int32_t> tab = XlsSelectedSheet(uno::NativePath(book.model()->getURL()));
        // Tab 0 is already showing and needs no switch, and a number past the last sheet is
        // ignored. With three sheets only 1 and 2 switch the view.
        if (tab && *tab > 0 && *tab < sheets->getCount()) {
            view->setActiveSheet(
                Reference<sheet::XSpreadsheet>(sheets->getByIndex(*tab), UNO_QUERY_THROW));
        }
    }
    // Asked after the possible switch, so the answer is the sheet the view now shows.
    Reference<sheet::XSpreadsheet> active = view->getActiveSheet();
    if (active.is()) return active;
    return Reference<sheet::XSpreadsheet>(sheets->getByIndex(0), UNO_QUERY_THROW);
}

}  // namespace office::calc
