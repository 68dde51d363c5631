#pragma once
// Excel's ChartTitle and AxisTitle: a chart's or an axis's title.
//
// Members: Caption and Text, the title's text (its formatted parts joined).

#include <com/sun/star/chart2/XTitle.hpp>
#include <memory>
#include <string>

#include "platform/office/calc/calc_object.h"

namespace office::calc {

class ExcelChartTitle : public CalcObject<ExcelChartTitle> {
public:
    // `kind` is the type name: "ChartTitle" or "AxisTitle".
    ExcelChartTitle(std::shared_ptr<CalcBook> book, css::uno::Reference<css::chart2::XTitle> title,
                    std::string kind);

    static const MemberTable<ExcelChartTitle>& members();
    std::string typeName() const override { return kind_; }

    // The text (GBK), inside a guarded call.
    std::string caption();

private:
    css::uno::Reference<css::chart2::XTitle> title_;
    std::string kind_;
};

}  // namespace office::calc
