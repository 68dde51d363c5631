/*
 * Gives access to a LibreOffice spreadsheet document through UNO and answers Excel-style questions
 * about it: English formula names, number format codes and digit widths. The parser, the format
 * codes, the default font and the measured digit are fetched at first use and then kept in
 * members, so later changes to them in the document are not noticed. The width methods build on
 * each other: defaultFont feeds digitTwips, and excelDigitWidth uses both.
 */
#include "platform/office/calc/calc_book.h"

#include <algorithm>
#include <cmath>
#include <com/sun/star/awt/FontDescriptor.hpp>
#include <com/sun/star/awt/XDevice.hpp>
#include <com/sun/star/awt/XFont.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/AddressConvention.hpp>
#include <com/sun/star/sheet/FormulaLanguage.hpp>
#include <com/sun/star/sheet/FormulaMapGroup.hpp>
#include <com/sun/star/sheet/FormulaOpCodeMapEntry.hpp>
#include <com/sun/star/sheet/XFormulaOpCodeMapper.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/util/NumberFormat.hpp>
#include <com/sun/star/util/XNumberFormatsSupplier.hpp>

#include "platform/errors.h"
#include "platform/office/calc/column_width.h"
#include "platform/office/calc/number_format.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

CalcBook::CalcBook(std::shared_ptr<uno::OfficeApplication> app,
                   std::shared_ptr<uno::OfficeConnection> connection,
                   Reference<frame::XModel> model)
    : app_(std::move(app)), connection_(std::move(connection)), model_(std::move(model)) {}

// Without an application object there is nothing to have quit, and the check passes.
void CalcBook::checkUsable() const {
    if (app_ && app_->hasQuit()) throw AutomationError(app_->typeName() + " has quit");
}

Reference<sheet::XSpreadsheetDocument> CalcBook::document() const {
    // UNO_QUERY gives an empty reference when the model lacks the interface, so a document of
    // another type ends in a readable error here.
    Reference<sheet::XSpreadsheetDocument> doc(model_, UNO_QUERY);
    if (!doc.is()) throw AutomationError("the workbook is no spreadsheet");
    return doc;
}

Reference<container::XIndexAccess> CalcBook::sheets() const {
    return Reference<container::XIndexAccess>(document()->getSheets(), UNO_QUERY_THROW);
}

// Builds a parser that reads and writes formulas with Excel's A1 addresses and English names. It
// is stored only after both properties are set, so a failure on the way leaves nothing half
// configured and the next call starts anew.
Reference<sheet::XFormulaParser> CalcBook::formulaParser() {
    if (parser_.is()) return parser_;
    Reference<lang::XMultiServiceFactory> factory(model_, UNO_QUERY_THROW);
    Reference<sheet::XFormulaParser> parser(
        factory->createInstance("com.sun.star.sheet.FormulaParser"), UNO_QUERY_THROW);
    Reference<sheet::XFormulaOpCodeMapper> mapper(
        factory->createInstance("com.sun.star.sheet.FormulaOpCodeMapper"), UNO_QUERY_THROW);
    // The special entries (operators, separators, TRUE/FALSE) first, then
    // every function, both in Excel's English names.
    const css::uno::Sequence<sheet::FormulaOpCodeMapEntry> special = mapper->getAvailableMappings(
        sheet::FormulaLanguage::XL_ENGLISH, sheet::FormulaMapGroup::SPECIAL);
    const css::uno::Sequence<sheet::FormulaOpCodeMapEntry> functions = mapper->getAvailableMappings(
        sheet::FormulaLanguage::XL_ENGLISH, sheet::FormulaMapGroup::ALL_EXCEPT_SPECIAL);
    // OpCodeMap takes a single sequence, so the two groups are copied one after the other into one
    // of their joint length.
    css::uno::Sequence<sheet::FormulaOpCodeMapEntry> all(special.getLength() +
                                                         functions.getLength());
    std::copy(special.begin(), special.end(), all.getArray());
    std::copy(functions.begin(), functions.end(), all.getArray() + special.getLength());
    Reference<beans::XPropertySet> props(parser, UNO_QUERY_THROW);
    props->setPropertyValue("FormulaConvention", css::uno::Any(sheet::AddressConvention::XL_A1));
    props->setPropertyValue("OpCodeMap", css::uno::Any(all));
    parser_ = parser;
    return parser_;
}

// Returns the code in GBK and caches it in that form by format key, so each key is converted once.
std::string CalcBook::excelNumberFormat(std::int32_t key) {
    auto it = formatCodes_.find(key);
    if (it != formatCodes_.end()) return it->second;
    if (!formats_.is()) {
        Reference<util::XNumberFormatsSupplier> supplier(model_, UNO_QUERY_THROW);
        formats_ = supplier->getNumberFormats();
    }
    Reference<beans::XPropertySet> format = formats_->getByKey(key);
    rtl::OUString code;
    // These defaults stand when a property holds another type, because >>= then leaves its target
    // alone.
    sal_Int16 type = 0;
    bool standard = false;
    format->getPropertyValue("FormatString") >>= code;
    format->getPropertyValue("Type") >>= type;
    format->getPropertyValue("StandardFormat") >>= standard;
    // The standard format of plain numbers is General in every locale.
    const bool general =
        standard && (type & ~util::NumberFormat::DEFINED) == util::NumberFormat::NUMBER;
    std::string excel = text::Utf8ToGbk(ExcelNumberFormat(uno::ToUtf8(code), general));
    formatCodes_.emplace(key, excel);
    return excel;
}

const CalcBook::Font& CalcBook::defaultFont() {
    if (font_) return *font_;
    Reference<style::XStyleFamiliesSupplier> families(model_, UNO_QUERY_THROW);
    Reference<container::XNameAccess> cellStyles(
        families->getStyleFamilies()->getByName("CellStyles"), UNO_QUERY_THROW);
    Reference<beans::XPropertySet> style(cellStyles->getByName("Default"), UNO_QUERY_THROW);
    rtl::OUString name;
    float height = 0;
    style->getPropertyValue("CharFontName") >>= name;
    style->getPropertyValue("CharHeight") >>= height;
    Font f;
    f.name = uno::ToUtf8(name);
    // A twip is a twentieth of a point: 10.5 points become 210. Computing points back from the
    // rounded twips keeps both fields in step, so 10.52 also ends as 210 and 10.5.
    f.heightTwips = static_cast<std::int32_t>(std::lround(height * 20.0));
    f.points = f.heightTwips / 20.0;
    font_ = f;
    return *font_;
}

// A value of 0 in digitTwips_ means not measured yet.
std::int32_t CalcBook::digitTwips() {
    if (digitTwips_ > 0) return digitTwips_;
    const Font& f = defaultFont();
    // The document's reference device works in twips; the widest digit of
    // the font at its height is what the .xls export divides widths by.
    Reference<beans::XPropertySet> props(model_, UNO_QUERY_THROW);
    Reference<awt::XDevice> device(props->getPropertyValue("ReferenceDevice"), UNO_QUERY_THROW);
    awt::FontDescriptor descriptor;
    descriptor.Name = uno::FromUtf8(f.name);
    // The height goes in as twips, the device's unit, so the widths below come back in twips too.
    descriptor.Height = static_cast<sal_Int16>(f.heightTwips);
    Reference<awt::XFont> font = device->getFont(descriptor);
    if (!font.is()) throw AutomationError("the office measures no font \"" + f.name + "\"");
    const css::uno::Sequence<sal_Int16> widths = font->getCharWidths('0', '9');
    std::int32_t widest = 0;
    for (sal_Int16 w : widths) widest = std::max<std::int32_t>(widest, w);
    // Should the office measure nothing, an estimate: 11/20 of the height.
    digitTwips_ = widest > 0 ? widest : 11 * f.heightTwips / 20;
    return digitTwips_;
}

// Gives the width in pixels, first from the table lookup by font name and size, and measures only
// when that yields nothing.
std::int32_t CalcBook::excelDigitWidth() {
    const Font& f = defaultFont();
    std::int32_t mdw = ExcelDigitWidth(f.name, f.points);
    // A font Excel's table lacks: the office's own digit at 96 dpi.
    if (mdw <= 0) mdw = std::max<std::int32_t>(1, (digitTwips() + 7) / 15);
    return mdw;
}

}  // namespace office::calc
