#pragma once
// What the objects of one workbook share: the application and document they
// belong to, and what they would otherwise ask the office for again and again
// (the formula parser set to Excel's notation, number format codes, the
// default font and its digit width).
//
// Everything but the constructor runs inside a guarded call of the object
// that asks.

#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/sheet/XFormulaParser.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/util/XNumberFormats.hpp>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/office/uno/office_application.h"
#include "platform/office/uno/office_connection.h"

namespace office::calc {

class CalcBook {
public:
    CalcBook(std::shared_ptr<uno::OfficeApplication> app,
             std::shared_ptr<uno::OfficeConnection> connection,
             css::uno::Reference<css::frame::XModel> model);

    const std::shared_ptr<uno::OfficeConnection>& connection() const { return connection_; }
    const std::shared_ptr<uno::OfficeApplication>& application() const { return app_; }
    const css::uno::Reference<css::frame::XModel>& model() const { return model_; }
    // AutomationError once the application has quit.
    void checkUsable() const;

    css::uno::Reference<css::sheet::XSpreadsheetDocument> document() const;
    css::uno::Reference<css::container::XIndexAccess> sheets() const;

    // A formula parser that prints Excel's English function names and A1
    // references.
    css::uno::Reference<css::sheet::XFormulaParser> formulaParser();
    // Excel's code (GBK) of the number format `key`.
    std::string excelNumberFormat(std::int32_t key);

    struct Font {
        std::string name;  // UTF-8
        double points = 0;
        std::int32_t heightTwips = 0;
    };
    // The font of the Default cell style: the standard font of the workbook,
    // which its .xls file records first.
    const Font& defaultFont();
    // A digit's width of that font in twips as LibreOffice measures it for
    // its .xls column widths.
    std::int32_t digitTwips();
    // Excel's maximum digit width of that font in pixels.
    std::int32_t excelDigitWidth();

private:
    std::shared_ptr<uno::OfficeApplication> app_;
    std::shared_ptr<uno::OfficeConnection> connection_;
    css::uno::Reference<css::frame::XModel> model_;
    css::uno::Reference<css::sheet::XFormulaParser> parser_;
    css::uno::Reference<css::util::XNumberFormats> formats_;
    std::map<std::int32_t, std::string> formatCodes_;
    std::optional<Font> font_;
    std::int32_t digitTwips_ = 0;
};

}  // namespace office::calc
