/*
 * Walks a Writer text recursively and gives it in Word's form, as one string or as a list of
 * paragraphs. AppendText and CollectParagraphs make the same walk: tables cell by cell, then for
 * other elements the anchored frames followed by the paragraph itself. A change of order in one is
 * needed in the other, or text and paragraphs no longer match. The span functions work on part of
 * a single text, and ParagraphAt supplies the whole paragraph where only a position is known.
 */
#include "platform/office/writer/story_text.h"

#include <com/sun/star/container/XContentEnumerationAccess.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XParagraphCursor.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextFrame.hpp>
#include <com/sun/star/text/XTextRangeCompare.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <rtl/ustrbuf.hxx>

#include "platform/errors.h"
#include "platform/office/writer/uno_props.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

bool IsTable(const Reference<css::text::XTextContent>& c) {
    return Reference<css::text::XTextTable>(c, UNO_QUERY).is();
}

// An object that cannot be enumerated gives an empty list, just like one without elements, so
// callers need no check of their own.
std::vector<Reference<css::uno::XInterface>> Enumerate(
    const Reference<css::uno::XInterface>& object) {
    std::vector<Reference<css::uno::XInterface>> out;
    Reference<css::container::XEnumerationAccess> access(object, UNO_QUERY);
    if (!access.is()) return out;
    Reference<css::container::XEnumeration> e = access->createEnumeration();
    while (e->hasMoreElements()) {
        Reference<css::uno::XInterface> x(e->nextElement(), UNO_QUERY);
        if (x.is()) out.push_back(x);
    }
    return out;
}

// Cells come in the order of getCellNames. If rowEnds is given, it receives the count of cells up
// to the end of each row: A1, B1, A2 give 2 and 3. It may be null when rows do not matter.
std::vector<Reference<css::text::XText>> CellTexts(const Reference<css::text::XTextContent>& table,
                                                   std::vector<size_t>* rowEnds) {
    Reference<css::text::XTextTable> t(table, UNO_QUERY_THROW);
    const css::uno::Sequence<rtl::OUString> names = t->getCellNames();
    std::vector<Reference<css::text::XText>> cells;
    rtl::OUString lastRow;
    for (const rtl::OUString& name : names) {
        // The row number follows the column letters; a new one starts a row.
        sal_Int32 i = 0;
        while (i < name.getLength() && !(name[i] >= '0' && name[i] <= '9')) ++i;
        // For "B12" i stops at 1 and j at 3, which gives row "12". "A1.2.1" gives "1", because the
        // digits end at the first dot, so such a cell stays in the row of A1.
        sal_Int32 j = i;
        while (j < name.getLength() && name[j] >= '0' && name[j] <= '9') ++j;
        const rtl::OUString row = name.copy(i, j - i);
        // Runs before the new cell is added, so the size is the end of the row before. The check
        // for empty keeps the first cell from closing a row that never was.
        if (rowEnds && !cells.empty() && row != lastRow) rowEnds->push_back(cells.size());
        lastRow = row;
        cells.push_back(Reference<css::text::XText>(t->getCellByName(name), UNO_QUERY_THROW));
    }
    // No further name follows to close the last row.
    if (rowEnds && !cells.empty()) rowEnds->push_back(cells.size());
    return cells;
}

void AppendParagraph(rtl::OUStringBuffer& out, const Reference<css::text::XTextContent>& p) {
    Reference<css::text::XTextRange> r(p, UNO_QUERY_THROW);
    out.append(WordForm(r->getString()));
}

// Appends to out, so the recursion builds one string in reading order. A one-row table with the
// cells "x" and "y" gives "x\r\ay\r\a\r\a": each cell's paragraph mark and cell mark, then the
// mark of the row.
void AppendText(const WordContext& context, rtl::OUStringBuffer& out,
                const Reference<css::text::XText>& text, bool withFrames) {
    const std::vector<Reference<css::text::XTextContent>> elements = context.elements(text);
    for (size_t k = 0; k < elements.size(); ++k) {
        const Reference<css::text::XTextContent>& e = elements[k];
        if (IsTable(e)) {
            std::vector<size_t> rowEnds;
            const std::vector<Reference<css::text::XText>> cells = CellTexts(e, &rowEnds);
            size_t row = 0;
            for (size_t c = 0; c < cells.size(); ++c) {
                AppendText(context, out, cells[c], withFrames);
                out.appendAscii("\a");
                // rowEnds holds counts, so cell c is the last of its row when c + 1 equals the
                // entry.
                if (row < rowEnds.size() && c + 1 == rowEnds[row]) {
                    out.appendAscii("\r");
                    out.appendAscii("\a");
                    ++row;
                }
            }
            continue;
        }
        if (withFrames) {
            for (const Reference<css::text::XTextContent>& frame : FramesAnchoredIn(e)) {
                Reference<css::text::XTextFrame> f(frame, UNO_QUERY);
                // Passing false stops after one level: frames anchored inside this frame are not
                // followed.
                if (f.is()) AppendText(context, out, f->getText(), false);
            }
        }
        // In a cell the cell mark follows the last paragraph mark.
        AppendParagraph(out, e);
        out.appendAscii("\r");
    }
}

// Makes one entry for each paragraph whose text AppendText writes. The "\r" that ends a table row
// has no entry, so with tables the story's text holds more "\r" than this list has paragraphs.
void CollectParagraphs(const WordContext& context,
                       std::vector<Reference<css::text::XTextContent>>& out,
                       const Reference<css::text::XText>& text, bool withFrames) {
    for (const Reference<css::text::XTextContent>& e : context.elements(text)) {
        if (IsTable(e)) {
            for (const Reference<css::text::XText>& cell : CellTexts(e, nullptr)) {
                CollectParagraphs(context, out, cell, withFrames);
            }
            continue;
        }
        if (withFrames) {
            for (const Reference<css::text::XTextContent>& frame : FramesAnchoredIn(e)) {
                Reference<css::text::XTextFrame> f(frame, UNO_QUERY);
                // One level of frames only, as in AppendText.
                if (f.is()) CollectParagraphs(context, out, f->getText(), false);
            }
        }
        out.push_back(e);
    }
}

}  // namespace

// One character replaces one, so lengths and offsets stay the same as in Writer's text.
rtl::OUString WordForm(const rtl::OUString& s) { return s.replace(u'\n', u'\v'); }

std::vector<Reference<css::text::XTextContent>> FramesAnchoredIn(
    const Reference<css::text::XTextContent>& paragraph) {
    std::vector<Reference<css::text::XTextContent>> frames;
    for (const Reference<css::uno::XInterface>& portion : Enumerate(paragraph)) {
        // A paragraph is made of portions; those of type "Frame" stand for anchored content, and
        // the others are passed over.
        if (AsString(GetValue(portion, "TextPortionType"), "the portion type") != "Frame") continue;
        Reference<css::container::XContentEnumerationAccess> contents(portion, UNO_QUERY);
        if (!contents.is()) continue;
        Reference<css::container::XEnumeration> e =
            contents->createContentEnumeration("com.sun.star.text.TextContent");
        while (e->hasMoreElements()) {
            Reference<css::text::XTextContent> c(e->nextElement(), UNO_QUERY);
            // The enumeration can also give pictures and embedded objects, which the service check
            // leaves out.
            if (c.is() && Supports(c, "com.sun.star.text.TextFrame")) frames.push_back(c);
        }
    }
    return frames;
}

rtl::OUString StoryText(const WordContext& context, const Reference<css::text::XText>& text,
                        bool withFrames) {
    rtl::OUStringBuffer out;
    AppendText(context, out, text, withFrames);
    return out.makeStringAndClear();
}

std::vector<Reference<css::text::XTextContent>> StoryParagraphs(
    const WordContext& context, const Reference<css::text::XText>& text, bool withFrames) {
    std::vector<Reference<css::text::XTextContent>> out;
    CollectParagraphs(context, out, text, withFrames);
    return out;
}

// The cursor at marks where the current paragraph's share begins. For a span from "lo" in "Hello"
// to "Wo" in the next paragraph "World", the first round adds "lo" and "\r", and the second finds
// the paragraph ending after the span and adds only "Wo".
rtl::OUString SpanText(const Reference<css::text::XTextRange>& span) {
    // Paragraph by paragraph: Writer joins paragraphs and line breaks alike.
    const Reference<css::text::XText> text = span->getText();
    const Reference<css::text::XTextRange> end = span->getEnd();
    Reference<css::text::XTextCursor> at = text->createTextCursorByRange(span->getStart());
    rtl::OUStringBuffer out;
    for (;;) {
        Reference<css::text::XTextCursor> part = text->createTextCursorByRange(at->getStart());
        Reference<css::text::XParagraphCursor>(part, UNO_QUERY_THROW)->gotoEndOfParagraph(true);
        const Reference<css::text::XTextRangeCompare> compare(text, UNO_QUERY_THROW);
        // compareRegionEnds gives -1 when the paragraph ends after the span.
        if (compare->compareRegionEnds(Up<css::text::XTextRange>(part), end) <= 0) {
            // The cursor has already run to the paragraph's end, so a fresh one is drawn from the
            // start of this share to the end of the span.
            part = text->createTextCursorByRange(at->getStart());
            part->gotoRange(end, true);
            out.append(WordForm(part->getString()));
            break;
        }
        out.append(WordForm(part->getString()));
        out.appendAscii("\r");
        Reference<css::text::XParagraphCursor> next(at, UNO_QUERY_THROW);
        // Moves to the start of the next paragraph without selecting. It gives false when there is
        // none, which ends the loop.
        if (!next->gotoNextParagraph(false)) break;
    }
    return out.makeStringAndClear();
}

std::vector<Reference<css::text::XTextContent>> SpanParagraphs(
    const Reference<css::text::XTextRange>& span) {
    // The enumeration gives the paragraphs a span touches as objects of
    // that part only; their paragraph properties are the whole paragraph's.
    std::vector<Reference<css::text::XTextContent>> out;
    for (const Reference<css::uno::XInterface>& part : Enumerate(span)) {
        Reference<css::text::XTextContent> c(part, UNO_QUERY);
        // Tables are left out, and the paragraphs in their cells are not added in their place.
        if (c.is() && !IsTable(c)) out.push_back(c);
    }
    // The result is never empty: without a paragraph of its own, the span gives the one at its
    // start, or ParagraphAt throws.
    if (out.empty()) out.push_back(ParagraphAt(span->getStart()));
    return out;
}

// Only the start of the given range counts. The cursor is stretched over the full paragraph before
// it is enumerated, because an enumeration gives objects for just the part it covers.
Reference<css::text::XTextContent> ParagraphAt(const Reference<css::text::XTextRange>& position) {
    Reference<css::text::XText> text = position->getText();
    Reference<css::text::XTextCursor> c = text->createTextCursorByRange(position->getStart());
    Reference<css::text::XParagraphCursor> p(c, UNO_QUERY_THROW);
    p->gotoStartOfParagraph(false);
    p->gotoEndOfParagraph(true);
    for (const Reference<css::uno::XInterface>& part : Enumerate(c)) {
        Reference<css::text::XTextContent> paragraph(part, UNO_QUERY);
        if (paragraph.is() && !IsTable(paragraph)) return paragraph;
    }
    throw AutomationError("the range lies in no paragraph");
}

// The first move selects nothing and the second drags the selection along; both flags are needed
// to cover the text from start to end.
Reference<css::text::XTextCursor> WholeText(const Reference<css::text::XText>& text) {
    Reference<css::text::XTextCursor> c = text->createTextCursor();
    c->gotoStart(false);
    c->gotoEnd(true);
    return c;
}

}  // namespace office::writer
