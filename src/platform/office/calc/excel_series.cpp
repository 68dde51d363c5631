/*
 * Reads a chart series the way a macro sees it: as a SERIES formula, a name text and a plot order.
 * formula() and name() both sort the series' labelled sequences by role again on each call, so
 * they follow the chart's present state. The sequence that supplies the values also supplies the
 * label that names the series. Text stays UTF-8 until the member table turns it into GBK for the
 * Variant.
 */
#include "platform/office/calc/excel_series.h"

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/chart2/XAxis.hpp>
#include <com/sun/star/chart2/data/XDataSequence.hpp>
#include <com/sun/star/chart2/data/XDataSource.hpp>
#include <com/sun/star/chart2/data/XLabeledDataSequence.hpp>

#include "platform/office/calc/series_formula.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/variant.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::calc {

namespace {

using Labeled = Reference<chart2::data::XLabeledDataSequence>;

// A null sequence, or one without a property set, gives an empty role, which matches none of the
// roles PartsOf looks for.
std::string Role(const Reference<chart2::data::XDataSequence>& seq) {
    rtl::OUString role;
    Reference<beans::XPropertySet> p(seq, UNO_QUERY);
    if (p.is()) p->getPropertyValue("Role") >>= role;
    return uno::ToUtf8(role);
}

// A literal value as Excel writes it inside SERIES: a number in general
// form, a text in double quotes.
std::string Literal(const css::uno::Any& v) {
    // A number is tried first. An empty Any fails both extractions and comes out as a pair of
    // quotes.
    double d = 0;
    if (v >>= d) return office::FormatGeneral(d);
    rtl::OUString s;
    v >>= s;
    std::string t = uno::ToUtf8(s), q = "\"";
    // A quote within the text is doubled, so a"b is written "a""b".
    for (char c : t) q += c == '"' ? std::string("\"\"") : std::string(1, c);
    return q + "\"";
}

// Excel's form of a data sequence: its range, or its data written out when
// it has none ({1,2,3}; a single value without braces).
std::string SequenceText(const Reference<chart2::data::XDataSequence>& seq, bool single) {
    // An empty result stands for an argument left out: no sequence, or neither a range nor data. A
    // range wins over the data, so the formula keeps its link to the cells.
    if (!seq.is()) return std::string();
    const std::string range = uno::ToUtf8(seq->getSourceRangeRepresentation());
    if (!range.empty()) return ExcelChartRange(range);
    const css::uno::Sequence<css::uno::Any> data = seq->getData();
    if (data.getLength() == 0) return std::string();
    // A name is one argument, so of several values only the first is written.
    if (single) return Literal(data[0]);
    std::string out = "{";
    for (sal_Int32 i = 0; i < data.getLength(); ++i) out += (i ? "," : "") + Literal(data[i]);
    return out + "}";
}

// The labelled sequences a formula is made of; a part the series does not have stays null and has
// to be tested before use.
struct Parts {
    Labeled values, xValues, sizes;
};

// Picks the parts by role. Values with the role values-y win wherever they stand in the order,
// because their line overwrites a values-last found earlier, while values-last only fills a gap.
Parts PartsOf(const Reference<chart2::XDataSeries>& series) {
    Parts p;
    Labeled first;
    for (const Labeled& l :
         Reference<chart2::data::XDataSource>(series, UNO_QUERY_THROW)->getDataSequences()) {
        // Entries without values are passed over before the first one is remembered, so the
        // fallback below has values to show.
        if (!l.is() || !l->getValues().is()) continue;
        const std::string role = Role(l->getValues());
        if (!first.is()) first = l;
        if (role == "values-y") p.values = l;
        if (role == "values-x") p.xValues = l;
        if (role == "values-size") p.sizes = l;
        // A stock series: its closing values stand for it.
        if (role == "values-last" && !p.values.is()) p.values = l;
    }
    // With no known values role, the first usable sequence serves as the values; p.values stays
    // null only when the series has no usable sequence.
    if (!p.values.is()) p.values = first;
    return p;
}

}  // namespace

ExcelSeries::ExcelSeries(std::shared_ptr<CalcBook> book,
                         Reference<chart2::XCoordinateSystem> coordinates,
                         Reference<chart2::XDataSeries> series, std::int32_t order)
    : CalcObject<ExcelSeries>(std::move(book)),
      coordinates_(std::move(coordinates)),
      series_(std::move(series)),
      order_(order) {}

// Gathers the five arguments as text and leaves the assembly to SeriesFormula. X values of the
// series itself take precedence over the axis categories, which are read only when there are none;
// coordinates_ must be set for that.
std::string ExcelSeries::formula() {
    const Parts p = PartsOf(series_);
    const std::string name =
        p.values.is() ? SequenceText(p.values->getLabel(), true) : std::string();
    std::string categories;
    if (p.xValues.is()) {
        categories = SequenceText(p.xValues->getValues(), false);
    } else {
        // The categories belong to the category axis, not to the series.
        Reference<chart2::XAxis> axis = coordinates_->getAxisByDimension(0, 0);
        if (axis.is()) {
            Labeled c = axis->getScaleData().Categories;
            if (c.is()) categories = SequenceText(c->getValues(), false);
        }
    }
    const std::string values =
        p.values.is() ? SequenceText(p.values->getValues(), false) : std::string();
    const std::string sizes =
        p.sizes.is() ? SequenceText(p.sizes->getValues(), false) : std::string();
    return SeriesFormula(name, categories, values, order_, sizes);
}

// Takes the label's data, where formula() prefers its range: a name held in a cell gives the
// cell's text here and its reference there.
std::string ExcelSeries::name() {
    const Parts p = PartsOf(series_);
    if (!p.values.is() || !p.values->getLabel().is()) return std::string();
    const Reference<chart2::data::XDataSequence> label = p.values->getLabel();
    const css::uno::Sequence<css::uno::Any> data = label->getData();
    if (data.getLength() == 0) {
        // A name typed in comes as a quoted literal instead of a range.
        const std::string literal = uno::ToUtf8(label->getSourceRangeRepresentation());
        if (literal.size() >= 2 && literal.front() == '"' && literal.back() == '"') {
            std::string name;
            // The bounds leave out the outer quotes. Of a doubled quote the first is copied and
            // the second skipped: "a""b" gives a"b.
            for (size_t i = 1; i + 1 < literal.size(); ++i) {
                name += literal[i];
                if (literal[i] == '"' && literal[i + 1] == '"') ++i;
            }
            return name;
        }
    }
    std::string out;
    // A label of several cells is joined without a separator, so Q and 1 give Q1; values that are
    // neither text nor number add nothing.
    for (const css::uno::Any& v : data) {
        rtl::OUString s;
        double d = 0;
        if (v >>= s) {
            out += uno::ToUtf8(s);
        } else if (v >>= d) {
            out += office::FormatGeneral(d);
        }
    }
    return out;
}

const MemberTable<ExcelSeries>& ExcelSeries::members() {
    using S = ExcelSeries;
    // Built on the first call and shared by all series; the lambdas capture nothing and get the
    // object as their argument.
    static const auto table = [] {
        MemberTable<S> t;
        t.property("Formula",
                   [](S& s, const Args&) { return Variant::text(text::Utf8ToGbk(s.formula())); });
        t.property("Name",
                   [](S& s, const Args&) { return Variant::text(text::Utf8ToGbk(s.name())); });
        t.property("PlotOrder", [](S& s, const Args&) { return Variant::int32(s.order()); });
        return t;
    }();
    return table;
}

}  // namespace office::calc
