/*
 * Checks that the Chinese font names 宋体 and 黑体 survive being saved to the old binary Office
 * formats and loaded again by a real LibreOffice. Each round trip creates an application object,
 * fills a new document through UNO, stores it with an explicit export filter, closes it, opens the
 * file and reads the Asian font names back. The test runs this with the font aliases of the
 * fixture's config, then runs the workbook part again without them to show that they matter. That
 * second half is skipped where the system's fontconfig already supplies a substitute.
 */
#include <gtest/gtest.h>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/ControlCharacter.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <cstdio>
#include <string>

#include "office_fixture.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/uno/uno_access.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using css::uno::Reference;
using css::uno::UNO_QUERY_THROW;
using office::Variant;
using office::uno::FromUtf8;
using office::uno::OfficeSession;
using office::uno::ToUtf8;

namespace {

// The index doubles as row or paragraph number, so the names read back are expected in this order.
const char* kFonts[] = {"宋体", "黑体"};

// The cell in the first column of the first sheet, with rows counted from zero. UNO_QUERY_THROW
// raises an exception at the failing step if an interface is missing, instead of leaving a null
// reference to be used later.
Reference<css::beans::XPropertySet> Cell(const Variant& workbook, int row) {
    Reference<css::sheet::XSpreadsheetDocument> doc(office::uno::DocumentModel(workbook),
                                                    UNO_QUERY_THROW);
    Reference<css::container::XIndexAccess> sheets(doc->getSheets(), UNO_QUERY_THROW);
    Reference<css::sheet::XSpreadsheet> sheet(sheets->getByIndex(0), UNO_QUERY_THROW);
    return Reference<css::beans::XPropertySet>(sheet->getCellByPosition(0, row), UNO_QUERY_THROW);
}

// Writes Chinese text set in 宋体 and 黑体 into a new workbook, saves it as
// .xls through the office, opens the file again and gives the Asian font
// names that came back.
std::vector<std::string> RoundTrip(OfficeSession& session, const std::filesystem::path& xls) {
    Variant excel = Variant::object(session.create("excel.application"));
    Variant books = excel.get("Workbooks");
    Variant book = books.call("Add");
    for (int row = 0; row < 2; ++row) {
        Reference<css::beans::XPropertySet> cell = Cell(book, row);
        Reference<css::text::XText>(cell, UNO_QUERY_THROW)
            ->setString(FromUtf8(std::string(kFonts[row]) + "考生"));
        cell->setPropertyValue("CharFontName", css::uno::Any(FromUtf8(kFonts[row])));
        // Western and Asian text have separate font properties in UNO. Chinese characters are
        // drawn with the Asian one, and that is the one read back.
        cell->setPropertyValue("CharFontNameAsian", css::uno::Any(FromUtf8(kFonts[row])));
    }
    // storeToURL writes a copy and leaves the open document as it was. The filter name decides the
    // format, not the file's extension.
    Reference<css::frame::XStorable>(office::uno::DocumentModel(book), UNO_QUERY_THROW)
        ->storeToURL(
            office::uno::FileUrl(xls),
            office::uno::Properties({{"FilterName", css::uno::Any(FromUtf8("MS Excel 97"))}}));
    book.call("Close", {Variant::boolean(false)});

    // Paths are handed over as GBK text, while xls.string() is UTF-8 here.
    Variant again = books.call("Open", {Variant::text(::text::Utf8ToGbk(xls.string()))});
    std::vector<std::string> names;
    for (int row = 0; row < 2; ++row) {
        rtl::OUString name;
        // The extraction leaves the name empty if the property holds no string, which then fails
        // the caller's comparison.
        Cell(again, row)->getPropertyValue("CharFontNameAsian") >>= name;
        names.push_back(ToUtf8(name));
    }
    excel.call("Quit");
    return names;
}

// The same through Word and a .doc file: one paragraph in each font.
std::vector<std::string> RoundTripDoc(OfficeSession& session, const std::filesystem::path& doc) {
    Variant word = Variant::object(session.create("word.application"));
    Variant docs = word.get("Documents");
    Variant made = docs.call("Add");
    Reference<css::text::XTextDocument> textDoc(office::uno::DocumentModel(made), UNO_QUERY_THROW);
    Reference<css::text::XText> body = textDoc->getText();
    Reference<css::text::XTextCursor> cursor = body->createTextCursor();
    // Refers to the same object as the cursor, so it moves along with it and each insertion lands
    // at the cursor's current place.
    Reference<css::text::XTextRange> at(cursor.get());
    for (int i = 0; i < 2; ++i) {
        // The break goes only between the paragraphs. One before the first text would leave an
        // empty paragraph, and its font name would be read back as an extra entry.
        if (i > 0)
            body->insertControlCharacter(at, css::text::ControlCharacter::PARAGRAPH_BREAK, false);
        body->insertString(at, FromUtf8(std::string(kFonts[i]) + "考生"), false);
        // After the insertion the cursor stands behind the new text; going back with true selects
        // up to there, so the fonts are set on this paragraph alone.
        Reference<css::text::XParagraphCursor>(cursor, UNO_QUERY_THROW)->gotoStartOfParagraph(true);
        Reference<css::beans::XPropertySet> props(cursor, UNO_QUERY_THROW);
        props->setPropertyValue("CharFontName", css::uno::Any(FromUtf8(kFonts[i])));
        props->setPropertyValue("CharFontNameAsian", css::uno::Any(FromUtf8(kFonts[i])));
        // Drops the selection and stands at the end of the text, where the next round puts its
        // paragraph break.
        cursor->collapseToEnd();
    }
    Reference<css::frame::XStorable>(textDoc, UNO_QUERY_THROW)
        ->storeToURL(
            office::uno::FileUrl(doc),
            office::uno::Properties({{"FilterName", css::uno::Any(FromUtf8("MS Word 97"))}}));
    made.call("Close", {Variant::int32(0)});

    Variant again = docs.call("Open", {Variant::text(::text::Utf8ToGbk(doc.string()))});
    Reference<css::text::XTextDocument> reread(office::uno::DocumentModel(again), UNO_QUERY_THROW);
    Reference<css::container::XEnumeration> paragraphs =
        Reference<css::container::XEnumerationAccess>(reread->getText(), UNO_QUERY_THROW)
            ->createEnumeration();
    std::vector<std::string> names;
    while (paragraphs->hasMoreElements()) {
        rtl::OUString name;
        Reference<css::beans::XPropertySet>(paragraphs->nextElement(), UNO_QUERY_THROW)
            ->getPropertyValue("CharFontNameAsian") >>= name;
        names.push_back(ToUtf8(name));
    }
    word.call("Quit");
    return names;
}

// What the system's own fontconfig answers for 宋体.
std::string SystemMatch() {
    // FONTCONFIG_FILE is removed for the command so that the answer comes from the system's
    // configuration. If the command cannot run, the result is empty and the caller goes on as if
    // there were no system aliases.
    std::string out;
    if (FILE* p = popen("env -u FONTCONFIG_FILE fc-match -f '%{family}' 宋体 2>/dev/null", "r")) {
        char buf[256];
        while (size_t n = fread(buf, 1, sizeof buf, p)) out.append(buf, n);
        pclose(p);
    }
    return out;
}

}  // namespace

class FontTest : public OfficeTest {};

TEST_F(FontTest, ChineseFontNamesSurviveSavingAndReloadingWithTheAliases) {
    OfficeSession session(config("fonts"));
    std::vector<std::string> names = RoundTrip(session, tmp / "fonts.xls");
    EXPECT_EQ(names, (std::vector<std::string>{"宋体", "黑体"}));
    // Writer keeps the names of a .doc either way (seen here); Calc's .xls
    // round trip below is where they are lost without the aliases.
    EXPECT_EQ(RoundTripDoc(session, tmp / "fonts.doc"), (std::vector<std::string>{"宋体", "黑体"}));

    // Without them the names are lost, unless this machine has such aliases
    // installed system-wide: then there is nothing to show.
    std::string system = SystemMatch();
    if (system.find("WenQuanYi") != std::string::npos || system.find("CJK") != std::string::npos) {
        std::printf("[ note ] the system fontconfig already maps 宋体 to %s\n", system.c_str());
        return;
    }
    // The new name gives a pipe and profile of its own, so this session cannot attach to the first
    // one's office, which may still be running with the aliases.
    office::uno::OfficeConfig plain = config("plain-fonts");
    plain.fontAliases.clear();
    OfficeSession without(plain);
    std::vector<std::string> lost = RoundTrip(without, tmp / "plain.xls");
    // Only the difference is checked, because the substitute depends on the fonts of the machine.
    EXPECT_NE(lost[0], "宋体");
    EXPECT_NE(lost[1], "黑体");
    std::printf("[ note ] without the aliases they came back as %s, %s\n", lost[0].c_str(),
                lost[1].c_str());
}
