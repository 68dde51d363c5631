/*
 * Turns the text of an Impress shape into pieces, each with its string, the property values asked
 * for and flags for the scripts found in it. ReadParagraphs and ReadRuns walk the UNO
 * enumerations, and ReadWhole spans the text with one cursor; all three build pieces through
 * Piece, so text, values and flags come from the same range. A caller can try ReadWhole first and
 * turn to the finer readers when it gives nothing. PowerPointText joins paragraph pieces already
 * read and makes no calls to the office.
 */
#include "platform/office/impress/text_runs.h"

#include <string>

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/beans/XPropertyState.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/text/XTextRange.hpp>

#include "platform/office/impress/ppt_codes.h"

using css::uno::Any;
using css::uno::Reference;
using css::uno::UNO_QUERY;

namespace office::impress {

namespace {

void Classify(TextPiece& p) {
    const rtl::OUString& s = p.text;
    for (sal_Int32 i = 0; i < s.getLength();) {
        // iterateCodePoints moves i forward itself, and a surrogate pair is judged as one
        // character.
        const char32_t c = s.iterateCodePoints(&i);
        // Tested first because East Asian code points also lie above 0xC0 and would otherwise be
        // marked western.
        if (IsAsianChar(c)) {
            p.asian = true;
        } else if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') ||
                   c >= 0xC0) {
            p.western = true;
        }
    }
}

TextPiece Piece(const Reference<css::text::XTextRange>& range, const Names& names) {
    TextPiece p;
    p.text = range->getString();
    // A range without XPropertySet gives a null reference here, which ReadValues answers with one
    // void value per name.
    p.values = ReadValues(Reference<css::beans::XPropertySet>(range, UNO_QUERY), names);
    Classify(p);
    return p;
}

template <class F>
void ForEachParagraph(const Reference<css::text::XText>& text, F&& f) {
    Reference<css::container::XEnumerationAccess> access(text, UNO_QUERY);
    if (!access.is()) return;
    Reference<css::container::XEnumeration> e = access->createEnumeration();
    while (e.is() && e->hasMoreElements()) {
        Reference<css::text::XTextRange> para(e->nextElement(), UNO_QUERY);
        if (para.is()) f(para);
    }
}

}  // namespace

std::vector<TextPiece> ReadParagraphs(const Reference<css::text::XText>& text, const Names& names) {
    std::vector<TextPiece> out;
    ForEachParagraph(text, [&](const Reference<css::text::XTextRange>& para) {
        out.push_back(Piece(para, names));
    });
    return out;
}

std::vector<TextPiece> ReadRuns(const Reference<css::text::XText>& text, const Names& names) {
    std::vector<TextPiece> out;
    ForEachParagraph(text, [&](const Reference<css::text::XTextRange>& para) {
        Reference<css::container::XEnumerationAccess> access(para, UNO_QUERY);
        if (!access.is()) return;
        Reference<css::container::XEnumeration> e = access->createEnumeration();
        while (e.is() && e->hasMoreElements()) {
            Reference<css::text::XTextRange> portion(e->nextElement(), UNO_QUERY);
            if (!portion.is()) continue;
            TextPiece p = Piece(portion, names);
            if (!p.text.isEmpty()) out.push_back(std::move(p));
        }
    });
    return out;
}

std::optional<TextPiece> ReadWhole(const Reference<css::text::XText>& text, const Names& names) {
    if (!text.is()) return std::nullopt;
    Reference<css::text::XTextCursor> c = text->createTextCursor();
    // Collapses the cursor at the start and then extends it to the end, so that the states and
    // values below cover the whole text.
    c->gotoStart(false);
    c->gotoEnd(true);
    Reference<css::beans::XPropertyState> states(c, UNO_QUERY);
    if (!states.is()) return std::nullopt;
    css::uno::Sequence<rtl::OUString> seq(static_cast<sal_Int32>(names.size()));
    for (std::size_t i = 0; i < names.size(); ++i) seq.getArray()[i] = names[i];
    const css::uno::Sequence<css::beans::PropertyState> s = states->getPropertyStates(seq);
    if (s.getLength() != seq.getLength()) return std::nullopt;
    // Runs of 12 and 18 points in one text make CharHeight ambiguous: no single value could stand
    // for the whole.
    for (css::beans::PropertyState state : s) {
        if (state == css::beans::PropertyState_AMBIGUOUS_VALUE) return std::nullopt;
    }
    TextPiece p = Piece(Reference<css::text::XTextRange>(c.get()), names);
    if (p.text.isEmpty()) return std::nullopt;
    return p;
}

rtl::OUString PowerPointText(const std::vector<TextPiece>& paragraphs) {
    std::u16string out;
    for (std::size_t i = 0; i < paragraphs.size(); ++i) {
        if (i > 0) out += u'\r';
        const rtl::OUString& s = paragraphs[i].text;
        // The pieces "a\nb" and "c" come out as a, VT, b, CR, c.
        for (sal_Int32 k = 0; k < s.getLength(); ++k) out += s[k] == u'\n' ? u'\x0b' : s[k];
    }
    return rtl::OUString(reinterpret_cast<const sal_Unicode*>(out.data()), static_cast<sal_Int32>(out.size()));
}

}  // namespace office::impress
