/*
 * Puts whole spreadsheet documents together by joining strings. Head() opens the document, and
 * Cells(), Formats() and Charts() each add their sheets to it and write the closing tags. Str(),
 * Num(), Empty() and Row() write the cells and rows; a cell's address follows purely from its
 * place in the text, so gaps have to be filled with empty cells. Nothing is escaped on the way, so
 * texts, formulas and attributes must be passed in as valid XML. A style name given to a cell or
 * row has to be defined in the same document.
 */
#pragma once
// Small workbooks with known properties, as Flat ODF spreadsheet text: the
// tests turn them into .xls with LibreOffice itself. The standard font is
// 宋体 12, as in a Chinese Excel workbook.

#include <string>

namespace calc_fixtures {

// Leaves office:document open, so the caller has to write the closing tag. The font is set twice
// because ODF keeps separate fonts for Western and Asian text. Cell styles that name Default as
// their parent fall back to these values for whatever they do not set.
inline std::string Head() {
    // The text starts right behind the parenthesis, because an XML declaration must be the very
    // first thing in a document; even a line break before it would make the XML invalid.
    return R"FODS(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" xmlns:chart="urn:oasis:names:tc:opendocument:xmlns:chart:1.0" xmlns:number="urn:oasis:names:tc:opendocument:xmlns:datastyle:1.0" xmlns:of="urn:oasis:names:tc:opendocument:xmlns:of:1.2" xmlns:css3t="http://www.w3.org/TR/css3-text/" xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0" xmlns:xlink="http://www.w3.org/1999/xlink" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:styles>
  <style:default-style style:family="table-cell">
   <style:text-properties fo:font-family="宋体" fo:font-size="12pt" style:font-family-asian="宋体" style:font-size-asian="12pt"/>
  </style:default-style>
  <style:style style:name="Default" style:family="table-cell"/>
 </office:styles>
)FODS";
}

// An empty style leaves the attribute out, and the cell then looks like Default. The text is
// inserted as it is, so & and < have to come as entities.
inline std::string Str(const std::string& style, const std::string& text) {
    return "<table:table-cell" +
           (style.empty() ? std::string() : " table:style-name=\"" + style + "\"") +
           " office:value-type=\"string\"><text:p>" + text + "</text:p></table:table-cell>";
}

// The number is taken as a string and so stands in the document exactly as written, with a point
// for the decimals whatever the locale. No display text is written; how the value looks follows
// from the cell's number format.
inline std::string Num(const std::string& style, const std::string& value) {
    return "<table:table-cell" +
           (style.empty() ? std::string() : " table:style-name=\"" + style + "\"") +
           " office:value-type=\"float\" office:value=\"" + value + "\"/>";
}

// It holds nothing but still takes up a column: Row(Empty() + Num("", "5")) puts the 5 into column
// B.
inline std::string Empty(const std::string& style = "") {
    return "<table:table-cell" +
           (style.empty() ? std::string() : " table:style-name=\"" + style + "\"") + "/>";
}

// The first cell is column A, and the rows of a sheet count from 1 in the order they are added. A
// blank row still needs a cell, hence the calls with a single empty one. The style here is a row
// style, which sets the height, and not one for the cells.
inline std::string Row(const std::string& cells, const std::string& style = "") {
    return "<table:table-row" +
           (style.empty() ? std::string() : " table:style-name=\"" + style + "\"") + ">" + cells +
           "</table:table-row>\n";
}

// Fonts (column A), borders (columns C and E:F), fills (column H) on the sheet
// "格式".
inline std::string Cells() {
    // Draws the same line on all four sides. The last argument adds further attributes to the same
    // element, which the double line needs for its widths.
    auto border = [](const char* name, const char* line, const char* extra = "") {
        return std::string("<style:style style:name=\"") + name +
               "\" style:family=\"table-cell\" "
               "style:parent-style-name=\"Default\"><style:table-cell-properties fo:border=\"" +
               line + "\" " + extra + "/></style:style>\n";
    };
    // The number in an f or b style name is the row where the style is first used: f9 starts in
    // A9, and b13 is in C13. Inserting a row on the sheet breaks that match. f2 and f9 give
    // Western and Asian text different fonts and sizes, whereas f5 and f6 set just the Western
    // font, so Chinese text in them stays in 宋体 12.
    std::string s = Head() + R"FODS( <office:automatic-styles>
  <number:number-style style:name="N1"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
  <style:style style:name="f1" style:family="table-cell" style:parent-style-name="Default"><style:text-properties fo:font-family="Arial" fo:font-size="14pt" fo:font-weight="bold" fo:font-style="italic" fo:color="#ff0000"/></style:style>
  <style:style style:name="f2" style:family="table-cell" style:parent-style-name="Default"><style:text-properties fo:font-family="Times New Roman" fo:font-size="9pt" style:font-family-asian="黑体" style:font-size-asian="10.5pt" style:font-weight-asian="bold" fo:color="#0000ff" style:text-underline-style="solid" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
  <style:style style:name="f3" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N1"><style:text-properties fo:font-family="Times New Roman" fo:font-size="12pt" fo:text-shadow="1pt 1pt" style:text-underline-style="solid" style:text-underline-type="double" style:text-underline-width="auto" style:text-underline-color="font-color"/></style:style>
  <style:style style:name="f5" style:family="table-cell" style:parent-style-name="Default"><style:text-properties fo:font-family="Arial" fo:font-size="12pt"/></style:style>
  <style:style style:name="f6" style:family="table-cell" style:parent-style-name="Default"><style:text-properties fo:font-family="Times New Roman" fo:font-size="12pt"/></style:style>
  <style:style style:name="f9" style:family="table-cell" style:parent-style-name="Default"><style:text-properties fo:font-family="Arial" fo:font-size="11pt" style:font-family-asian="宋体" style:font-size-asian="16pt"/></style:style>
)FODS";
    // The first four are solid lines of growing width, two of them coloured; from b9 on the line
    // pattern changes as well.
    s += border("b1", "0.06pt solid #000000");
    s += border("b3", "0.74pt solid #ff0000");
    s += border("b5", "1.76pt solid #00b0f0");
    s += border("b7", "2.49pt solid #000000");
    s += border("b9", "0.74pt dashed #000000");
    s += border("b11", "0.74pt dotted #000000");
    s += border("b13", "1.76pt dashed #000000");
    s += border("b15", "0.74pt dash-dot #000000");
    s += border("b17", "1.76pt dash-dot #000000");
    s += border("b19", "0.74pt dash-dot-dot #000000");
    s += border("b21", "1.76pt dash-dot-dot #000000");
    // A double line needs its parts spelled out: inner line, gap, outer line. 0.0071 + 0.0209 +
    // 0.0071 = 0.0351 inch, which is about 2.5pt and so agrees with the total width in the border.
    s += border("b23", "2.49pt double-thin #000000",
                "style:border-line-width=\"0.0071in 0.0209in 0.0071in\"");
    s += border("b25", "1.76pt dotted #000000");
    // b27 gives each side its own setting: thick red at the top, thin blue at the bottom, dashed
    // at the right and nothing at the left. b29 has a diagonal from the top left and no side
    // lines.
    s +=
        R"FODS(  <style:style style:name="b27" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:border-top="2.49pt solid #ff0000" fo:border-bottom="0.74pt solid #0000ff" fo:border-left="none" fo:border-right="0.74pt dashed #000000"/></style:style>
  <style:style style:name="b29" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:diagonal-tl-br="0.74pt solid #000000"/></style:style>
  <style:style style:name="thin" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:border="0.74pt solid #000000"/></style:style>
  <style:style style:name="top" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:border-top="0.74pt solid #000000"/></style:style>
  <style:style style:name="yellow" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:background-color="#ffff00"/></style:style>
  <style:style style:name="sky" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:background-color="#00b0f0"/></style:style>
 </office:automatic-styles>
 <office:body><office:spreadsheet><table:table table:name="格式">
)FODS";
    // Column letters:   A           B        C            D        E             F             G H
    const std::string c = Empty();
    // E1:F2 becomes a block of four bordered cells that share their inner edges. In column H, rows
    // 1, 5 and 6 are yellow and row 3 is blue, while H2 and H4 have no fill, so there are single
    // filled cells as well as two adjoining ones.
    s += Row(Str("f1", "Hello") + c + Str("b1", "b") + c + Str("thin", "e") + Str("thin", "f") + c +
             Str("yellow", "h"));
    s += Row(Str("f2", "考生") + c + c + c + Str("thin", "e") + Str("thin", "f") + c + Empty());
    // With the format N1 the value has two decimals and digit grouping, as in 12,345.50.
    s += Row(Num("f3", "12345.5") + c + Str("b3", "b") + c + c + c + c + Str("sky", "h"));
    // E4 has a line at its top edge and nowhere else, in contrast to the fully bordered cells
    // above.
    s += Row(Str("", "plain") + c + c + c + Str("top", "e") + Str("", "f"));
    s += Row(Str("f5", "x") + c + Str("b5", "b") + c + Str("", "e") + Str("", "f") + c +
             Str("yellow", "h"));
    s += Row(Str("f6", "y") + c + c + c + c + c + c + Str("yellow", "h"));
    // A Chinese character in a style that sets only a Western font: Arial must not be taken for
    // the font of this text.
    s += Row(Str("f5", "同") + c + Str("b7", "b"));
    s += Row(Str("f5", "同"));
    // The four f9 rows try its two fonts, Arial 11 and 宋体 16, on different contents: Western text
    // first, Chinese text first, digits before a Chinese character, and a plain number.
    s += Row(Str("f9", "Abc中文") + c + Str("b9", "b"));
    s += Row(Str("f9", "中文Abc"));
    s += Row(Str("f9", "2024年") + c + Str("b11", "b"));
    s += Row(Num("f9", "7"));
    // Continues column C at row 13. The blank row after each bordered cell keeps neighbours apart;
    // cells that touch share an edge, and one cell's bottom line would then mix with the next
    // one's top line.
    for (const char* style : {"b13", "b15", "b17", "b19", "b21", "b23", "b25", "b27", "b29"}) {
        s += Row(c + c + Str(style, "b"));
        s += Row(c);
    }
    s += R"FODS(</table:table></office:spreadsheet></office:body>
</office:document>
)FODS";
    return s;
}

// Formulas, number formats, alignment, merges, rotation, wrapping, sizes on
// the sheet "数据"; a second sheet "成绩 表".
inline std::string Formats() {
    // Here the number in a d style name is not the row: d7 is used in D6 and d11 in D10. Nred
    // covers the negative numbers and writes the minus sign itself, since its map sends values
    // from 0 upwards to NredP0. The column list leaves A:K at the default width, makes L 3cm wide,
    // skips M and makes N 5cm wide, so the two set widths lie beyond the cells with content.
    std::string s = Head() + R"FODS( <office:automatic-styles>
  <style:style style:name="co1" style:family="table-column"><style:table-column-properties style:column-width="3cm"/></style:style>
  <style:style style:name="co5" style:family="table-column"><style:table-column-properties style:column-width="5cm"/></style:style>
  <style:style style:name="ro30" style:family="table-row"><style:table-row-properties style:row-height="30pt" style:use-optimal-row-height="false"/></style:style>
  <style:style style:name="ro20" style:family="table-row"><style:table-row-properties style:row-height="20.25pt" style:use-optimal-row-height="false"/></style:style>
  <number:number-style style:name="N2"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <number:date-style style:name="Ndash"><number:year number:style="long"/><number:text>-</number:text><number:month number:style="long"/><number:text>-</number:text><number:day number:style="long"/></number:date-style>
  <number:date-style style:name="Nzh" number:language="zh" number:country="CN"><number:year number:style="long"/><number:text>年</number:text><number:month/><number:text>月</number:text><number:day/><number:text>日</number:text></number:date-style>
  <number:percentage-style style:name="Npct"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/><number:text>%</number:text></number:percentage-style>
  <number:text-style style:name="Ntext"><number:text-content/></number:text-style>
  <number:number-style style:name="Ngroup"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:grouping="true"/></number:number-style>
  <number:number-style style:name="Nsci"><number:scientific-number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1" number:min-exponent-digits="2"/></number:number-style>
  <number:time-style style:name="Ntime"><number:hours number:style="long"/><number:text>:</number:text><number:minutes number:style="long"/><number:text>:</number:text><number:seconds number:style="long"/></number:time-style>
  <number:number-style style:name="NredP0"><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/></number:number-style>
  <number:number-style style:name="Nred"><style:text-properties fo:color="#ff0000"/><number:text>-</number:text><number:number number:decimal-places="2" number:min-decimal-places="2" number:min-integer-digits="1"/><style:map style:condition="value()&gt;=0" style:apply-style-name="NredP0"/></number:number-style>
  <style:style style:name="d1" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="N2"/>
  <style:style style:name="d2" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Ndash"/>
  <style:style style:name="d3" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Nzh"/>
  <style:style style:name="d4" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Npct"/>
  <style:style style:name="d7" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Ntext"/>
  <style:style style:name="d8" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Ngroup"/>
  <style:style style:name="d9" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Nsci"/>
  <style:style style:name="d10" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Ntime"/>
  <style:style style:name="d11" style:family="table-cell" style:parent-style-name="Default" style:data-style-name="Nred"/>
  <style:style style:name="left" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:text-align-source="fix" style:repeat-content="false"/><style:paragraph-properties fo:text-align="start"/></style:style>
  <style:style style:name="center" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:text-align-source="fix" style:repeat-content="false"/><style:paragraph-properties fo:text-align="center"/></style:style>
  <style:style style:name="right" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:text-align-source="fix" style:repeat-content="false"/><style:paragraph-properties fo:text-align="end"/></style:style>
  <style:style style:name="justify" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:text-align-source="fix" style:repeat-content="false"/><style:paragraph-properties fo:text-align="justify"/></style:style>
  <style:style style:name="fill" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:text-align-source="fix" style:repeat-content="true"/><style:paragraph-properties fo:text-align="start"/></style:style>
  <style:style style:name="distributed" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:text-align-source="fix" style:repeat-content="false"/><style:paragraph-properties fo:text-align="justify" css3t:text-justify="distribute"/></style:style>
  <style:style style:name="vtop" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:vertical-align="top"/></style:style>
  <style:style style:name="vmiddle" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:vertical-align="middle"/></style:style>
  <style:style style:name="vbottom" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:vertical-align="bottom"/></style:style>
  <style:style style:name="vjustify" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:vertical-align="justify"/></style:style>
  <style:style style:name="vdistributed" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:vertical-align="justify" loext:vertical-justify="distribute"/></style:style>
  <style:style style:name="up" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:rotation-angle="90"/></style:style>
  <style:style style:name="r45" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:rotation-angle="45"/></style:style>
  <style:style style:name="r315" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:rotation-angle="315"/></style:style>
  <style:style style:name="stacked" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:direction="ttb"/></style:style>
  <style:style style:name="down" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties style:rotation-angle="270"/></style:style>
  <style:style style:name="wrap" style:family="table-cell" style:parent-style-name="Default"><style:table-cell-properties fo:wrap-option="wrap"/></style:style>
 </office:automatic-styles>
 <office:body><office:spreadsheet><table:table table:name="数据">
  <table:table-column table:number-columns-repeated="11"/>
  <table:table-column table:style-name="co1"/>
  <table:table-column/>
  <table:table-column table:style-name="co5"/>
)FODS";
    // The cell carries a formula and no stored result, so the value has to be calculated when the
    // document is loaded. References stand in brackets and arguments are separated by semicolons,
    // as OpenFormula requires. Since the formula sits inside an attribute, quotes and comparison
    // signs have to be written as entities.
    auto f = [](const std::string& formula) {
        return "<table:table-cell table:formula=\"" + formula + "\"/>";
    };
    const std::string c = Empty();
    // A: values, B: formulas, C: constants, D: number formats, E/F: alignment,
    // G:H merged, I next to it, J: rotation, K: wrapping.
    s += Row(Num("", "10") + f("of:=SUM([.A1:.A3])") + Num("", "42") + Num("d1", "1234.5") +
             Str("left", "l") + Str("vtop", "t") +
             "<table:table-cell table:number-columns-spanned=\"2\" table:number-rows-spanned=\"2\" "
             "office:value-type=\"string\"><text:p>合并</text:p></"
             "table:table-cell><table:covered-table-cell/>" +
             Str("", "i") + Str("up", "u") + Str("wrap", "一段很长的文字"));
    // The merged cell that starts in G1 reaches down to H2, so this row must write covered cells
    // for G2 and H2; without them, the text for I2 would slide to the left. The formula compares
    // A1, which is 10, with 1 and gives 大.
    s += Row(Num("", "20") + f("of:=IF([.A1]&gt;1;&quot;大&quot;;&quot;小&quot;)") +
             Str("", "text") +
             "<table:table-cell table:style-name=\"d2\" office:value-type=\"date\" "
             "office:date-value=\"2023-03-15\"/>" +
             Str("center", "c") + Str("vmiddle", "m") +
             "<table:covered-table-cell/><table:covered-table-cell/>" + Str("", "i") +
             Str("r45", "a") + Str("", "k"));
    // The average of 10, 20 and 30 is 20. D3 holds the same date as D2 in another format: its
    // month and day have no leading zeros, so it reads 2023年3月15日 instead of 2023-03-15.
    s += Row(Num("", "30") + f("of:=ROUND(AVERAGE([.A1:.A3]);2)") + c +
             "<table:table-cell table:style-name=\"d3\" office:value-type=\"date\" "
             "office:date-value=\"2023-03-15\"/>" +
             Str("right", "r") + Str("vbottom", "b") + c + c + c + Str("r315", "a"));
    // RANK counts from the largest value, so the 10 in A1 comes third. The formula mixes relative
    // and absolute references. The 0.256 is shown as 25.60%.
    s += Row(c + f("of:=RANK([.A1];[.$A$1:.$A$3])") + Num("", "3.5") +
             "<table:table-cell table:style-name=\"d4\" office:value-type=\"percentage\" "
             "office:value=\"0.256\"/>" +
             Str("justify", "j") + Str("", "d") + c + c + c + Str("stacked", "s"));
    // The other sheet's name has a blank and therefore needs quotes in the reference. Its B2 holds
    // 5, so the result is 10. D5 repeats the value of D1 without a number format, and the * in E5
    // is repeated across the width of the cell.
    s += Row(c + f("of:=[$'成绩 表'.B2]*2") + c + Num("", "1234.5") + Str("fill", "*") +
             Str("vjustify", "j") + c + c + c + Str("", "h"));
    // The formula returns the logical value FALSE, not a number. 0012 is stored as text, which
    // keeps its leading zeros.
    s += Row(c + f("of:=IF(TRUE();FALSE();1)") + c +
             "<table:table-cell table:style-name=\"d7\" "
             "office:value-type=\"string\"><text:p>0012</text:p></table:table-cell>" +
             Str("", "g") + Str("vdistributed", "v") + c + c + c + Str("down", "d"));
    // The ~ joins two ranges into one argument, so this sum equals the one in B1: 10 + 20 + 30 =
    // 60.
    s += Row(c + f("of:=SUM([.A1:.A2]~[.A3])") + c + Num("d8", "1234.5") +
             Str("distributed", "分散"));
    // Of the three values, 20 and 30 are above 15, so the count is 2. The number format shows
    // 1234.5 as 1.23E+03.
    s += Row(c + f("of:=COUNTIF([.A1:.A3];&quot;&gt;15&quot;)") + c + Num("d9", "1234.5"));
    // The time is given as a duration since midnight and shows as 13:05:09.
    s += Row(c + c + c +
             "<table:table-cell table:style-name=\"d10\" office:value-type=\"time\" "
             "office:time-value=\"PT13H05M09S\"/>");
    // The negative value takes the red branch of Nred. Rows 10 and 11 have fixed heights, 30pt and
    // 20.25pt, with the optimal height switched off so that they are not fitted to their content;
    // row 12 has the default height for comparison.
    s += Row(c + c + c + Num("d11", "-2.5"), "ro30");
    s += Row(c, "ro20");
    s += Row(c);
    s += R"FODS(</table:table><table:table table:name="成绩 表">
)FODS";
    // The blank first row puts the 5 into B2, the cell that B5 on the first sheet reads. Moving it
    // would change that result.
    s += Row(c);
    s += Row(c + Num("", "5"));
    s += R"FODS(</table:table></office:spreadsheet></office:body>
</office:document>
)FODS";
    return s;
}

// One embedded chart: class, plot-area and series chart properties, title,
// axis titles, legend position ("" for none). Data: the sheet's A1:C4.
inline std::string ChartFrame(const std::string& sheet, const std::string& cls,
                              const std::string& plot, const std::string& series,
                              const std::string& title, const std::string& xTitle,
                              const std::string& yTitle, const std::string& legend,
                              const std::string& seriesGraphic = "", const std::string& y = "2cm") {
    // Serves the chart title and both axis titles. An empty text writes no element at all, so the
    // chart has no title rather than a blank one.
    auto t = [](const std::string& text) {
        return text.empty() ? std::string()
                            : "<chart:title><text:p>" + text + "</text:p></chart:title>";
    };
    // Cell addresses need quotes around a sheet name with a blank: My Sheet gives 'My Sheet'.A1,
    // while col gives col.A1.
    const std::string q = sheet.find(' ') == std::string::npos ? sheet : "'" + sheet + "'";
    // The chart is a complete document inside the frame with styles of its own, so the names pa
    // and se can be the same in every chart. Both series share se. The style arguments are pasted
    // in as attributes and must be empty or written like chart:stacked="true". The chart holds
    // addresses and no numbers: A2:A4 are the categories, B2:B4 and C2:C4 the values, and B1 and
    // C1 the series names.
    return R"(<draw:frame svg:width="8cm" svg:height="6cm" svg:x="5cm" svg:y=")" + y +
           R"("><draw:object>
<office:document office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.chart">
<office:automatic-styles>
<style:style style:name="pa" style:family="chart"><style:chart-properties )" +
           plot + R"(/></style:style>
<style:style style:name="se" style:family="chart"><style:chart-properties )" +
           series + R"(/><style:graphic-properties )" + seriesGraphic + R"(/></style:style>
</office:automatic-styles>
<office:body><office:chart><chart:chart svg:width="8cm" svg:height="6cm" chart:class=")" +
           cls + R"(">)" + t(title) +
           (legend.empty() ? std::string()
                           : "<chart:legend chart:legend-position=\"" + legend + "\"/>") +
           R"(<chart:plot-area chart:style-name="pa" table:cell-range-address=")" + q + ".A1:" + q +
           R"(.C4" chart:data-source-has-labels="both">
<chart:axis chart:dimension="x" chart:name="primary-x"><chart:categories table:cell-range-address=")" +
           q + ".A2:" + q + R"(.A4"/>)" + t(xTitle) + R"(</chart:axis>
<chart:axis chart:dimension="y" chart:name="primary-y">)" +
           t(yTitle) + R"(</chart:axis>
<chart:series chart:style-name="se" chart:values-cell-range-address=")" +
           q + ".B2:" + q + R"(.B4" chart:label-cell-address=")" + q +
           R"(.B1"/>
<chart:series chart:style-name="se" chart:values-cell-range-address=")" +
           q + ".C2:" + q + R"(.C4" chart:label-cell-address=")" + q +
           R"(.C1"/>
</chart:plot-area></chart:chart></office:chart></office:body></office:document>
</draw:object></draw:frame>
)";
}

// Fills A1:C4, the range that ChartFrame() has built in, with the corner A1 left empty. A row or
// column added here would not be plotted unless the addresses there change too.
inline std::string ChartData() {
    return Row(Empty() + Str("", "语文") + Str("", "数学")) +
           Row(Str("", "张三") + Num("", "80") + Num("", "90")) +
           Row(Str("", "李四") + Num("", "70") + Num("", "85")) +
           Row(Str("", "王五") + Num("", "60") + Num("", "75"));
}

// Describes one sheet of Charts(). The last three fields are finished XML attributes, or empty for
// the defaults of the chart type.
struct ChartCase {
    // Names the sheet, goes into the data addresses, and is also what Charts() compares to choose
    // some legends and one title; renaming bar, colpct, col3d or pie changes those as well.
    const char* sheet;
    // Columns and horizontal bars have the same class; chart:vertical in the plot attributes makes
    // the difference.
    const char* cls;
    const char* plot;
    const char* series;
    // Only scatter uses this: it switches off the connecting line so that the symbols alone
    // remain, while scatterline is the same chart with its line.
    const char* graphic;
};

// One sheet per chart type; the first also carries titles and a legend at
// the bottom, "two" holds two charts, "My Sheet" a name that needs quotes.
inline const ChartCase kChartCases[] = {
    {"col", "chart:bar", "", "", ""},
    {"colstack", "chart:bar", "chart:stacked=\"true\"", "", ""},
    {"colpct", "chart:bar", "chart:percentage=\"true\"", "", ""},
    {"bar", "chart:bar", "chart:vertical=\"true\"", "", ""},
    {"col3d", "chart:bar", "chart:three-dimensional=\"true\"", "", ""},
    {"line", "chart:line", "", "chart:symbol-type=\"none\"", ""},
    {"linesym", "chart:line", "", "chart:symbol-type=\"automatic\"", ""},
    {"linestack", "chart:line", "chart:stacked=\"true\"", "chart:symbol-type=\"none\"", ""},
    {"pie", "chart:circle", "", "", ""},
    {"pie3d", "chart:circle", "chart:three-dimensional=\"true\"", "", ""},
    {"ring", "chart:ring", "", "", ""},
    {"area", "chart:area", "", "", ""},
    {"areastack", "chart:area", "chart:stacked=\"true\"", "", ""},
    {"scatter", "chart:scatter", "", "chart:symbol-type=\"automatic\"", "draw:stroke=\"none\""},
    {"scatterline", "chart:scatter", "", "chart:symbol-type=\"automatic\"", ""},
    {"radar", "chart:radar", "", "chart:symbol-type=\"none\"", ""},
    {"filledradar", "chart:filled-radar", "", "", ""},
};

inline std::string Charts() {
    // No automatic styles are needed out here, because each chart brings its own and the data
    // cells use the default.
    std::string s = Head() + " <office:body><office:spreadsheet>\n";
    // Goes by position and not by name: whichever case stands first in kChartCases gets the titles
    // and the bottom legend.
    bool first = true;
    for (const ChartCase& c : kChartCases) {
        // Between them the sheets cover every side: bottom for the first, top for bar, left
        // (start) for colpct, and right (end) for the others. The empty text for col3d leaves the
        // legend out.
        const std::string legend = first                              ? "bottom"
                                   : std::string(c.sheet) == "bar"    ? "top"
                                   : std::string(c.sheet) == "colpct" ? "start"
                                   : std::string(c.sheet) == "col3d"  ? ""
                                                                      : "end";
        // The shapes have to come before the rows, as the ODF schema fixes the order inside a
        // table. The sheet name is passed on to ChartFrame() so that the chart reads the data of
        // its own sheet.
        s += std::string("<table:table table:name=\"") + c.sheet + "\"><table:shapes>" +
             ChartFrame(c.sheet, c.cls, c.plot, c.series,
                        first                           ? "成绩图"
                        : std::string(c.sheet) == "pie" ? "饼图"
                                                        : "",
                        first ? "姓名" : "", first ? "分数" : "", legend, c.graphic) +
             "</table:shapes>" + ChartData() + "</table:table>\n";
        first = false;
    }
    // Both charts plot the same data. Each is 6cm high, so the one placed at 1cm ends at 7cm and
    // does not touch the one at 8cm. They differ in type, and only the second has a title, so they
    // can be told apart if their order changes.
    s += "<table:table table:name=\"two\"><table:shapes>" +
         ChartFrame("two", "chart:line", "", "", "", "", "", "end", "", "1cm") +
         ChartFrame("two", "chart:bar", "", "", "第二个", "", "", "end", "", "8cm") +
         "</table:shapes>" + ChartData() + "</table:table>\n";
    // The table name itself is written without quotes; ChartFrame() adds them in the addresses.
    s += "<table:table table:name=\"My Sheet\"><table:shapes>" +
         ChartFrame("My Sheet", "chart:bar", "", "", "", "", "", "end") + "</table:shapes>" +
         ChartData() + "</table:table>\n";
    // The same data without a chart, for the case where a sheet has none to find.
    s += "<table:table table:name=\"none\">" + ChartData() + "</table:table>\n";
    s += "</office:spreadsheet></office:body>\n</office:document>\n";
    return s;
}

}  // namespace calc_fixtures
