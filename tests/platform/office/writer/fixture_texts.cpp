// The fixture documents of the Word object model tests, as Flat ODF texts
// with known formatting. Lengths are given in points or inches where Word
// keeps twips, so that the .doc holds them exactly.

#include <string>
#include <vector>

#include "writer_fixture.h"

namespace writer_test {

namespace {

// The common start of each fixture. The XML declaration has to be the very first characters, so
// the text begins right after the opening delimiter, with no line break as in the bodies below.
// The root element stays open; Doc closes it. A namespace prefix used by a body must be declared
// here, or the document is not well-formed. Paragraph text defaults to 12 points in Times New
// Roman for Latin and 宋体 for East Asian characters, which is what a body gets wherever it sets
// nothing else. DropFont is the character style that the drop caps in kParagraphs name.
const char* const kHead = R"xml(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
 xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
 xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
 xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
 xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
 xmlns:fo="urn:oasis:names:tc:opendocument:xmlns:xsl-fo-compatible:1.0"
 xmlns:xlink="http://www.w3.org/1999/xlink"
 xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0"
 xmlns:loext="urn:org:documentfoundation:names:experimental:office:xmlns:loext:1.0"
 office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:font-face-decls>
  <style:font-face style:name="Arial" svg:font-family="Arial"/>
  <style:font-face style:name="Arial Black" svg:font-family="'Arial Black'"/>
  <style:font-face style:name="Times New Roman" svg:font-family="'Times New Roman'"/>
  <style:font-face style:name="黑体" svg:font-family="黑体"/>
  <style:font-face style:name="宋体" svg:font-family="宋体"/>
  <style:font-face style:name="楷体_GB2312" svg:font-family="楷体_GB2312"/>
 </office:font-face-decls>
 <office:styles>
  <style:default-style style:family="paragraph"><style:text-properties style:font-name="Times New Roman"
   style:font-name-asian="宋体" fo:font-size="12pt" style:font-size-asian="12pt"/></style:default-style>
  <style:style style:name="DropFont" style:family="text"><style:text-properties style:font-name="Arial"
   style:font-name-asian="黑体" fo:font-size="36pt"/></style:style>
 </office:styles>
)xml";

// A 96 x 72 pixel picture at 96 dpi: 1 x 0.75 inch.
const char* const kPicture =
    "iVBORw0KGgoAAAANSUhEUgAAAGAAAABICAIAAACGBWc0AAAACXBIWXMAAA7EAAAOxAGVKw4bAAAAcklEQVR42u3QMQ0AAA"
    "gDsMmZfxXI"
    "wgE3R5MqaKblEAWCBAkSJEiQIEEIEiRIkCBBggQhSJAgQYIECRKEIEGCBAkSJEiQIAQJEiRIkCBBghAkSJAgQYIECUKQIE"
    "GCBAkSJEgQ"
    "ggQJEiRIkCBBCBIkSNAXC6jmibTdBpFuAAAAAElFTkSuQmCC";

// Wraps a body between the common head and the closing root tag. The body supplies whole elements
// such as automatic styles, master styles and office:body, and must close all that it opens.
// Nothing is parsed or checked here, so a slip in the XML shows only when the document is loaded.
std::string Doc(const std::string& body) {
    return std::string(kHead) + body + "</office:document>\n";
}

// Returns a copy of s with each occurrence of what replaced. The match is by exact case, so the
// marker PICTURE is found in kShapes but "Picture paragraph here" is left alone. The string is
// taken by value because it is changed in place. what must not be empty: an empty text is found at
// every position and the loop would not end.
std::string Replace(std::string s, const std::string& what, const std::string& with) {
    // The search goes on after the inserted text and not inside it, so a replacement that contains
    // the marker is not replaced again. With "aXb", "X" and "XX" the match is at 1 and the next
    // search starts at 3, which gives "aXXb". A text without the marker comes back unchanged.
    for (size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
        s.replace(at, what.size(), with);
    }
    return s;
}

// Character formatting, one kind per style: T1 is bold red 10.5 point Arial with 黑体, T2 italic
// with a single underline, T3 spaced by 2 points and scaled to 150 %, T4 shaded yellow, T5 navy
// with a double underline, T6 a wave underline, T7 an underline that skips blanks. "MixedBold"
// changes format inside the word, so a range over it has mixed values. For searches the body has
// "repeat" three times in lower case, five times when case is ignored, and the header once more.
// The last line holds real carets, the character that find texts use for codes.
const char* const kFonts = R"xml(
 <office:automatic-styles>
  <style:page-layout style:name="PL"><style:page-layout-properties fo:page-width="8.27in" fo:page-height="11.69in"
   fo:margin-top="1in" fo:margin-bottom="1in" fo:margin-left="1in" fo:margin-right="1in"/>
   <style:header-style><style:header-footer-properties fo:min-height="0.3in"/></style:header-style></style:page-layout>
  <style:style style:name="T1" style:family="text"><style:text-properties style:font-name="Arial"
   style:font-name-asian="黑体" fo:font-size="10.5pt" style:font-size-asian="10.5pt" fo:font-weight="bold"
   style:font-weight-asian="bold" fo:color="#ff0000"/></style:style>
  <style:style style:name="T2" style:family="text"><style:text-properties style:text-underline-style="solid"
   style:text-underline-width="auto" style:text-underline-color="font-color" fo:font-style="italic"
   style:font-style-asian="italic"/></style:style>
  <style:style style:name="T3" style:family="text"><style:text-properties fo:letter-spacing="2pt"
   style:text-scale="150%"/></style:style>
  <style:style style:name="T4" style:family="text"><style:text-properties fo:background-color="#ffff00"/></style:style>
  <style:style style:name="T5" style:family="text"><style:text-properties style:text-underline-style="solid"
   style:text-underline-type="double" style:text-underline-width="auto" style:text-underline-color="font-color"
   fo:color="#000080"/></style:style>
  <style:style style:name="T6" style:family="text"><style:text-properties style:text-underline-style="wave"
   style:text-underline-width="auto" style:text-underline-color="font-color" style:font-name-asian="楷体_GB2312"/></style:style>
  <style:style style:name="T7" style:family="text"><style:text-properties style:text-underline-style="solid"
   style:text-underline-width="auto" style:text-underline-color="font-color"
   style:text-underline-mode="skip-white-space"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="PL">
   <style:header><text:p>页眉 repeat HeaderOnly</text:p></style:header>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:p>普通文字Plain <text:span text:style-name="T1">红色黑体ArialBold</text:span> 后面</text:p>
  <text:p><text:span text:style-name="T2">斜体下划线ItalicUnder</text:span> 和 <text:span
   text:style-name="T3">加宽缩放Spaced</text:span></text:p>
  <text:p><text:span text:style-name="T4">黄色底纹Shaded</text:span> <text:span
   text:style-name="T5">双下划线DoubleNavy</text:span> <text:span text:style-name="T6">波浪楷体</text:span> <text:span
   text:style-name="T7">Words mode</text:span></text:p>
  <text:p>Mix<text:span text:style-name="T1">edBold</text:span> repeat Repeat REPEAT</text:p>
  <table:table table:name="Cells"><table:table-column/>
   <table:table-row><table:table-cell><text:p>cell repeat</text:p></table:table-cell></table:table-row>
  </table:table>
  <text:p>after repeat^ caret 1^2</text:p>
 </office:text></office:body>
)xml";

// Paragraph formatting, with an ASCII word of its own in each text to tell the paragraphs apart.
// The four kinds of line spacing are percentages (150 % of a 12 point line is 18), exactly 20
// points, at least 15 points and the default. Hanging indents are a left margin of 21 with a first
// line of -21. The drop caps differ in lines and distance, 3 with 14.2 points and 2 with none. The
// borders run from full boxes to a top line alone and a double line. The table puts two cells
// between body paragraphs, so paragraph order and counts have to take cells into account.
const char* const kParagraphs = R"xml(
 <office:automatic-styles>
  <style:style style:name="P1" style:family="paragraph"><style:paragraph-properties fo:text-align="center"
   fo:margin-left="42pt" fo:margin-right="21pt" fo:margin-top="12pt" fo:margin-bottom="6pt" fo:text-indent="21pt"
   fo:line-height="150%"/></style:style>
  <style:style style:name="P2" style:family="paragraph"><style:paragraph-properties fo:text-align="end"
   fo:line-height="200%" fo:margin-left="21pt" fo:text-indent="-21pt"/></style:style>
  <style:style style:name="P3" style:family="paragraph"><style:paragraph-properties fo:text-align="justify"
   fo:line-height="20pt"/></style:style>
  <style:style style:name="P4" style:family="paragraph"><style:paragraph-properties
   style:line-height-at-least="15pt"/></style:style>
  <style:style style:name="P5" style:family="paragraph"><style:paragraph-properties fo:line-height="125%">
   <style:drop-cap style:lines="3" style:length="1" style:distance="14.2pt" style:style-name="DropFont"/>
   </style:paragraph-properties></style:style>
  <style:style style:name="P6" style:family="paragraph"><style:paragraph-properties fo:border="0.5pt solid #ff0000"
   fo:padding="4pt"/></style:style>
  <style:style style:name="P7" style:family="paragraph"><style:paragraph-properties fo:border="1.5pt solid #0000ff"
   fo:padding="1pt"/></style:style>
  <style:style style:name="P8" style:family="paragraph"><style:paragraph-properties
   fo:border-top="0.5pt solid #000000"/></style:style>
  <style:style style:name="P9" style:family="paragraph"><style:paragraph-properties
   fo:border="1.5pt double #00ff00"/></style:style>
  <style:style style:name="P10" style:family="paragraph"><style:paragraph-properties fo:line-height="300%">
   <style:drop-cap style:lines="2" style:length="1" style:distance="0pt" style:style-name="DropFont"/>
   </style:paragraph-properties></style:style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:p text:style-name="P1">居中段落CenterPara</text:p>
  <text:p text:style-name="P2">右对齐悬挂RightHanging</text:p>
  <text:p text:style-name="P3">两端对齐固定JustifyExact</text:p>
  <text:p text:style-name="P4">最小行距AtLeast</text:p>
  <text:p text:style-name="P5">首字下沉DropCapPara 文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字文字</text:p>
  <text:p text:style-name="P10">Latin drop LatinDrop text text text text text text text text text text text text text text text text</text:p>
  <text:p text:style-name="P6">红框段落RedBox</text:p>
  <text:p text:style-name="P7">蓝框段落BlueBox</text:p>
  <text:p text:style-name="P8">上框段落TopOnly</text:p>
  <text:p text:style-name="P9">绿双框GreenDouble</text:p>
  <text:p>段落甲AlphaPara</text:p>
  <text:p>段落乙BetaPara</text:p>
  <text:p>BeforeTable</text:p>
  <table:table table:name="Order"><table:table-column table:number-columns-repeated="2"/>
   <table:table-row><table:table-cell><text:p>CellFirst</text:p></table:table-cell>
    <table:table-cell><text:p>CellSecond</text:p></table:table-cell></table:table-row>
  </table:table>
  <text:p>AfterTable</text:p>
  <text:p>普通段落LastOne</text:p>
 </office:text></office:body>
)xml";

// Page size, margins and columns. The sheet is JIS B5, and the side margins leave 18.2 - 3.17 -
// 2.2 = 12.83 cm for the text, which is 7274 twips. The relative widths of section Three add up to
// that same number, 1950 + 2900 + 2424, so each unit is one twip. With the indents taken off, its
// columns are 90, 125 and 108.7 points wide with gaps of 15 and 25 points. If a margin or the
// paper changes, these widths must be worked out again. Paragraphs outside the sections leave
// single-column text before and after them.
const char* const kPage = R"xml(
 <office:automatic-styles>
  <style:page-layout style:name="PL"><style:page-layout-properties fo:page-width="18.2cm" fo:page-height="25.7cm"
   fo:margin-top="72pt" fo:margin-bottom="54pt" fo:margin-left="3.17cm" fo:margin-right="2.2cm"/></style:page-layout>
  <style:style style:name="Two" style:family="section"><style:section-properties><style:columns fo:column-count="2"
   fo:column-gap="0.75cm"/></style:section-properties></style:style>
  <style:style style:name="Three" style:family="section"><style:section-properties><style:columns
   fo:column-count="3"><style:column-sep style:width="0.02cm" style:color="#000000" style:height="100%"/>
   <style:column style:rel-width="1950*" fo:start-indent="0pt" fo:end-indent="7.5pt"/>
   <style:column style:rel-width="2900*" fo:start-indent="7.5pt" fo:end-indent="12.5pt"/>
   <style:column style:rel-width="2424*" fo:start-indent="12.5pt" fo:end-indent="0pt"/>
   </style:columns></style:section-properties></style:style>
 </office:automatic-styles>
 <office:master-styles><style:master-page style:name="Standard" style:page-layout-name="PL"/></office:master-styles>
 <office:body><office:text>
  <text:p>第一节正文FirstSection</text:p>
  <text:section text:style-name="Two" text:name="S2"><text:p>两栏正文TwoColumns</text:p></text:section>
  <text:section text:style-name="Three" text:name="S3"><text:p>三栏正文ThreeColumns</text:p></text:section>
  <text:p>最后LastPara</text:p>
 </office:text></office:body>
)xml";

// Header, footer and page numbering on Letter paper. A margin of 0.5 inch and a header of at least
// 0.5 inch put the body 1 inch from the top edge, and the same holds at the bottom. The header is
// aligned to the end. The footer has two paragraphs, a centred one with a page number field
// between two characters and one aligned to the start. The style First names the master page and
// the page number 3 together, so numbering starts at 3 with the first paragraph. The field's
// stored text is 3 as well, in step with that start.
const char* const kHeader = R"xml(
 <office:automatic-styles>
  <style:page-layout style:name="PL"><style:page-layout-properties fo:page-width="8.5in" fo:page-height="11in"
   style:print-orientation="portrait" fo:margin-top="0.5in" fo:margin-bottom="0.5in" fo:margin-left="1in"
   fo:margin-right="1in"/>
   <style:header-style><style:header-footer-properties fo:min-height="0.5in"/></style:header-style>
   <style:footer-style><style:header-footer-properties fo:min-height="0.5in"/></style:footer-style>
  </style:page-layout>
  <style:style style:name="HP" style:family="paragraph"><style:paragraph-properties fo:text-align="end"/></style:style>
  <style:style style:name="FP" style:family="paragraph"><style:paragraph-properties fo:text-align="center"/></style:style>
  <style:style style:name="FQ" style:family="paragraph"><style:paragraph-properties fo:text-align="start"/></style:style>
  <style:style style:name="First" style:family="paragraph" style:master-page-name="Standard"><style:paragraph-properties
   style:page-number="3"/></style:style>
 </office:automatic-styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="PL">
   <style:header><text:p text:style-name="HP">页眉文字HeaderText</text:p></style:header>
   <style:footer><text:p text:style-name="FP">第<text:page-number text:select-page="current">3</text:page-number>页</text:p>
    <text:p text:style-name="FQ">页脚第二段</text:p></style:footer>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:p text:style-name="First">正文从第三页起BodyStarts</text:p>
 </office:text></office:body>
)xml";

// Three tables with paragraphs between them to keep them apart. T1 is 300 points wide, 75 + 125 +
// 100, with blue double lines outside and thin red ones inside. An inner edge is given by one cell
// only, as its right or bottom border, and the neighbour says none; a change to one side must keep
// that pairing. Its cell B1 holds a nested table, so counts differ with and without nesting. T2
// has the same black border on all cells. In T3 the first cell spans two columns and a covered
// cell fills the gap, so its rows have two and three cells.
const char* const kTables = R"xml(
 <office:automatic-styles>
  <style:style style:name="Tab1" style:family="table"><style:table-properties style:width="300pt" table:align="left"/></style:style>
  <style:style style:name="Tab1.A" style:family="table-column"><style:table-column-properties style:column-width="75pt"/></style:style>
  <style:style style:name="Tab1.B" style:family="table-column"><style:table-column-properties style:column-width="125pt"/></style:style>
  <style:style style:name="Tab1.C" style:family="table-column"><style:table-column-properties style:column-width="100pt"/></style:style>
  <style:style style:name="TL" style:family="table-cell"><style:table-cell-properties fo:border-left="1.5pt double #0000ff"
   fo:border-top="1.5pt double #0000ff" fo:border-right="0.5pt solid #ff0000" fo:border-bottom="0.5pt solid #ff0000"/></style:style>
  <style:style style:name="TM" style:family="table-cell"><style:table-cell-properties fo:border-left="none"
   fo:border-top="1.5pt double #0000ff" fo:border-right="0.5pt solid #ff0000" fo:border-bottom="0.5pt solid #ff0000"/></style:style>
  <style:style style:name="TR" style:family="table-cell"><style:table-cell-properties fo:border-left="none"
   fo:border-top="1.5pt double #0000ff" fo:border-right="1.5pt double #0000ff" fo:border-bottom="0.5pt solid #ff0000"/></style:style>
  <style:style style:name="BL" style:family="table-cell"><style:table-cell-properties fo:border-left="1.5pt double #0000ff"
   fo:border-top="none" fo:border-right="0.5pt solid #ff0000" fo:border-bottom="1.5pt double #0000ff"/></style:style>
  <style:style style:name="BM" style:family="table-cell"><style:table-cell-properties fo:border-left="none"
   fo:border-top="none" fo:border-right="0.5pt solid #ff0000" fo:border-bottom="1.5pt double #0000ff"/></style:style>
  <style:style style:name="BR" style:family="table-cell"><style:table-cell-properties fo:border-left="none"
   fo:border-top="none" fo:border-right="1.5pt double #0000ff" fo:border-bottom="1.5pt double #0000ff"/></style:style>
  <style:style style:name="Tab2" style:family="table"><style:table-properties style:width="3in" table:align="left"/></style:style>
  <style:style style:name="Tab2.A" style:family="table-column"><style:table-column-properties style:column-width="1.5in"/></style:style>
  <style:style style:name="D" style:family="table-cell"><style:table-cell-properties fo:border="1.5pt solid #000000"/></style:style>
  <style:style style:name="Tab3" style:family="table"><style:table-properties style:width="3in" table:align="left"/></style:style>
  <style:style style:name="Tab3.A" style:family="table-column"><style:table-column-properties style:column-width="1in"/></style:style>
 </office:automatic-styles>
 <office:body><office:text>
  <text:p>表格前BeforeTable</text:p>
  <table:table table:name="T1" table:style-name="Tab1">
   <table:table-column table:style-name="Tab1.A"/><table:table-column table:style-name="Tab1.B"/><table:table-column table:style-name="Tab1.C"/>
   <table:table-row><table:table-cell table:style-name="TL"><text:p>甲A1</text:p></table:table-cell>
    <table:table-cell table:style-name="TM"><text:p>乙B1</text:p>
     <table:table table:name="Inner"><table:table-column/><table:table-row><table:table-cell><text:p>内层Inner</text:p></table:table-cell></table:table-row></table:table>
    </table:table-cell><table:table-cell table:style-name="TR"><text:p>丙C1</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell table:style-name="BL"><text:p>丁A2</text:p></table:table-cell>
    <table:table-cell table:style-name="BM"><text:p>戊B2</text:p></table:table-cell>
    <table:table-cell table:style-name="BR"><text:p>己C2</text:p></table:table-cell></table:table-row>
  </table:table>
  <text:p>表格间Between</text:p>
  <table:table table:name="T2" table:style-name="Tab2"><table:table-column table:style-name="Tab2.A" table:number-columns-repeated="2"/>
   <table:table-row><table:table-cell table:style-name="D"><text:p>x</text:p></table:table-cell><table:table-cell table:style-name="D"><text:p>y</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell table:style-name="D"><text:p>z</text:p></table:table-cell><table:table-cell table:style-name="D"><text:p>w</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell table:style-name="D"><text:p>u</text:p></table:table-cell><table:table-cell table:style-name="D"><text:p>v</text:p></table:table-cell></table:table-row>
  </table:table>
  <text:p>合并表Merged</text:p>
  <table:table table:name="T3" table:style-name="Tab3"><table:table-column table:style-name="Tab3.A" table:number-columns-repeated="3"/>
   <table:table-row><table:table-cell table:number-columns-spanned="2"><text:p>wide</text:p></table:table-cell>
    <table:covered-table-cell/><table:table-cell><text:p>r</text:p></table:table-cell></table:table-row>
   <table:table-row><table:table-cell><text:p>a</text:p></table:table-cell><table:table-cell><text:p>b</text:p></table:table-cell>
    <table:table-cell><text:p>c</text:p></table:table-cell></table:table-row>
  </table:table>
  <text:p>表格后AfterTable</text:p>
 </office:text></office:body>
)xml";

// Drawing objects of several kinds, most anchored to a paragraph of their own. The z-index differs
// from text order on purpose of neither being derivable from the other: Rect1 is third in the text
// but lowest at 0. The picture is 1 x 0.75 inch by nature, so Pic1 shows it at twice its size and
// Inline1 at half. Its clip takes 0.1 inch from one side. Rect1 has 70 % opacity, so 30 %
// transparency. Turned1 is rotated by 0.5236 radians, or 30 degrees. HeadShape sits in the header,
// apart from the body's shapes. PICTURE marks where the image data goes.
const char* const kShapes = R"xml(
 <office:automatic-styles>
  <style:page-layout style:name="PL"><style:page-layout-properties fo:page-width="8.27in" fo:page-height="11.69in"
   fo:margin-top="1in" fo:margin-bottom="1in" fo:margin-left="1in" fo:margin-right="1in"/>
   <style:header-style><style:header-footer-properties fo:min-height="0.3in"/></style:header-style></style:page-layout>
  <style:style style:name="box" style:family="graphic"><style:graphic-properties style:wrap="parallel"
   style:number-wrapped-paragraphs="no-limit" fo:margin-left="9pt" fo:margin-right="9pt" fo:margin-top="0pt"
   fo:margin-bottom="0pt" fo:padding-left="7.2pt" fo:padding-right="7.2pt" fo:padding-top="3.6pt"
   fo:padding-bottom="3.6pt" fo:border="none" style:horizontal-pos="from-left" style:horizontal-rel="paragraph"
   style:vertical-pos="from-top" style:vertical-rel="paragraph" draw:fill="solid" draw:fill-color="#ffff00"/></style:style>
  <style:style style:name="pic" style:family="graphic"><style:graphic-properties style:wrap="none"
   style:horizontal-pos="center" style:horizontal-rel="paragraph" style:vertical-pos="from-top"
   style:vertical-rel="page" fo:clip="rect(0in, 0in, 0in, 0.1in)" draw:color-mode="greyscale"/></style:style>
  <style:style style:name="rect" style:family="graphic"><style:graphic-properties draw:fill="solid"
   draw:fill-color="#99ccff" draw:opacity="70%" draw:stroke="solid" svg:stroke-color="#ff0000" svg:stroke-width="2pt"
   style:wrap="run-through" style:run-through="background" style:horizontal-pos="from-left" style:horizontal-rel="page"
   style:vertical-pos="from-top" style:vertical-rel="page" draw:auto-grow-height="false" draw:auto-grow-width="false"/></style:style>
  <style:style style:name="ell" style:family="graphic"><style:graphic-properties draw:fill="none" draw:stroke="dash"
   draw:stroke-dash="LongDash" svg:stroke-color="#00ff00" svg:stroke-width="1.5pt" style:wrap="run-through"
   style:run-through="foreground" style:horizontal-pos="from-left" style:horizontal-rel="paragraph"
   style:vertical-pos="from-top" style:vertical-rel="paragraph"/></style:style>
  <style:style style:name="line" style:family="graphic"><style:graphic-properties draw:stroke="solid"
   svg:stroke-color="#0000ff" svg:stroke-width="3pt" style:wrap="none" style:horizontal-pos="from-left"
   style:horizontal-rel="paragraph" style:vertical-pos="from-top" style:vertical-rel="paragraph"/></style:style>
  <style:style style:name="art" style:family="graphic"><style:graphic-properties draw:fill="solid"
   draw:fill-color="#0000ff" style:wrap="none" style:horizontal-pos="from-left" style:horizontal-rel="paragraph"
   style:vertical-pos="from-top" style:vertical-rel="paragraph" draw:auto-grow-height="false"/>
   <style:text-properties style:font-name="Arial Black" style:font-name-asian="Arial Black" fo:font-size="36pt"
   style:font-size-asian="36pt" fo:font-weight="bold" style:font-weight-asian="bold" fo:font-style="italic"
   style:font-style-asian="italic"/></style:style>
  <style:style style:name="turned" style:family="graphic"><style:graphic-properties draw:fill="gradient"
   draw:fill-gradient-name="RedYellow" style:wrap="parallel" style:horizontal-pos="from-left"
   style:horizontal-rel="paragraph" style:vertical-pos="from-top" style:vertical-rel="paragraph"
   draw:auto-grow-height="false" draw:auto-grow-width="false"/></style:style>
  <style:style style:name="inline" style:family="graphic"><style:graphic-properties style:vertical-pos="top"
   style:vertical-rel="baseline"/></style:style>
  <style:style style:name="head" style:family="graphic"><style:graphic-properties draw:fill="solid"
   draw:fill-color="#00ff00" style:wrap="none" style:horizontal-pos="from-left" style:horizontal-rel="paragraph"
   style:vertical-pos="from-top" style:vertical-rel="paragraph"/></style:style>
 </office:automatic-styles>
 <office:styles>
  <draw:stroke-dash draw:name="LongDash" draw:style="rect" draw:dots1="1" draw:dots1-length="0.4cm" draw:distance="0.3cm"/>
  <draw:gradient draw:name="RedYellow" draw:style="linear" draw:start-color="#ff0000" draw:end-color="#ffff00"
   draw:angle="0" draw:border="0%"/>
 </office:styles>
 <office:master-styles>
  <style:master-page style:name="Standard" style:page-layout-name="PL">
   <style:header><text:p>页眉 Header<draw:custom-shape draw:style-name="head" draw:name="HeadShape" text:anchor-type="paragraph"
    svg:x="3in" svg:y="0in" svg:width="0.5in" svg:height="0.2in"><draw:enhanced-geometry svg:viewBox="0 0 21600 21600"
    draw:type="rectangle"/></draw:custom-shape></text:p></style:header>
  </style:master-page>
 </office:master-styles>
 <office:body><office:text>
  <text:p>AnchorOne first paragraph<draw:frame draw:style-name="box" draw:name="Box1" text:anchor-type="paragraph"
   svg:x="1in" svg:y="0.5in" svg:width="2in" draw:z-index="1"><draw:text-box fo:min-height="1in"><text:p>文本框BoxText</text:p>
   <text:p>Second line</text:p></draw:text-box></draw:frame></text:p>
  <text:p>Picture paragraph here<draw:frame draw:style-name="pic" draw:name="Pic1" text:anchor-type="paragraph"
   svg:y="2in" svg:width="2in" svg:height="1.5in" draw:z-index="2"><draw:image><office:binary-data>PICTURE</office:binary-data>
   </draw:image></draw:frame></text:p>
  <text:p>Shapes paragraph<draw:custom-shape draw:style-name="rect" draw:name="Rect1" text:anchor-type="paragraph"
   svg:x="1in" svg:y="5in" svg:width="2in" svg:height="1in" draw:z-index="0"><draw:enhanced-geometry
   svg:viewBox="0 0 21600 21600" draw:type="rectangle"/></draw:custom-shape><draw:custom-shape draw:style-name="ell"
   draw:name="Ell1" text:anchor-type="paragraph" svg:x="4in" svg:y="0.5in" svg:width="1.5in" svg:height="1in"
   draw:z-index="3"><draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:type="ellipse"/></draw:custom-shape></text:p>
  <text:p>Line paragraph<draw:line draw:style-name="line" draw:name="Line1" text:anchor-type="paragraph" svg:x1="1in"
   svg:y1="1in" svg:x2="4in" svg:y2="1in" draw:z-index="4"/></text:p>
  <text:p>WordArt paragraph<draw:custom-shape draw:style-name="art" draw:name="Art1" text:anchor-type="paragraph"
   svg:x="1in" svg:y="0.5in" svg:width="3in" svg:height="1in" draw:z-index="5"><text:p>艺术字Art</text:p>
   <draw:enhanced-geometry svg:viewBox="0 0 21600 21600" draw:text-areas="0 0 21600 21600" draw:text-path="true"
   draw:text-path-mode="shape" draw:text-path-scale="shape" draw:text-path-same-letter-heights="false"
   draw:type="fontwork-wave" draw:modifiers="2809 10800"/></draw:custom-shape></text:p>
  <text:p>Turned paragraph<draw:custom-shape draw:style-name="turned" draw:name="Turned1" text:anchor-type="paragraph"
   svg:width="2in" svg:height="1in" draw:transform="rotate (-0.523598775598299) translate (2in 4in)"
   draw:z-index="6"><text:p>矩形文字RectText</text:p><draw:enhanced-geometry svg:viewBox="0 0 21600 21600"
   draw:type="round-rectangle"/></draw:custom-shape></text:p>
  <text:p>Inline picture <draw:frame draw:style-name="inline" draw:name="Inline1" text:anchor-type="as-char"
   svg:width="0.5in" svg:height="0.375in"><draw:image><office:binary-data>PICTURE</office:binary-data></draw:image>
   </draw:frame> end</text:p>
 </office:text></office:body>
)xml";

}  // namespace

// Hands out all fixtures as pairs of a short name and a complete Flat ODF text. The list is built
// at the first call and kept until the program ends, so later calls cost nothing and references to
// its entries stay valid. It is const because the callers share it; a test that needs a variant
// has to change a copy.
const std::vector<FlatText>& FixtureTexts() {
    // A new fixture needs its body constant above and an entry here. Only the shapes text goes
    // through Replace, because it alone contains the picture marker; both pictures in it get the
    // same base64 data. Replacing before Doc adds the head keeps the search to the body. Another
    // body with pictures would need the same call, or the word PICTURE would stand where image
    // data is expected.
    static const std::vector<FlatText> texts = {
        {"fonts", Doc(kFonts)},   {"paragraphs", Doc(kParagraphs)},
        {"page", Doc(kPage)},     {"header", Doc(kHeader)},
        {"tables", Doc(kTables)}, {"shapes", Doc(Replace(kShapes, "PICTURE", kPicture))},
    };
    return texts;
}

}  // namespace writer_test
