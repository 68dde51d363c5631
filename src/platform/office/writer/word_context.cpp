/*
 * Gives the Word objects of one document a shared view of its body, tables and styles. The
 * constructor fixes the connection, application and document; the const lookups fill mutable
 * caches on first use and do not refresh them, while styles asked for by name are looked up on
 * each call. Both table lists are built from elements(): bodyTables() walks the body alone,
 * mainStoryTables() the cell texts too, and inMainStory() searches the latter.
 */
#include "platform/office/writer/word_context.h"

#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XNameAccess.hpp>
#include <com/sun/star/style/XStyleFamiliesSupplier.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextTable.hpp>

#include "platform/errors.h"
#include "platform/office/uno/office_application.h"
#include "platform/office/uno/office_document.h"
#include "platform/office/writer/uno_props.h"

using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::writer {

namespace {

// An unknown name gives null, because hasByName is asked before getByName, which would raise
// NoSuchElementException. The family name has no such test, so a wrong one does raise.
Reference<css::beans::XPropertySet> Style(const Reference<css::text::XTextDocument>& doc,
                                          const char* family, const rtl::OUString& name) {
    Reference<css::style::XStyleFamiliesSupplier> supplier(doc, UNO_QUERY_THROW);
    Reference<css::container::XNameAccess> families = supplier->getStyleFamilies();
    Reference<css::container::XNameAccess> styles(
        families->getByName(rtl::OUString::createFromAscii(family)), UNO_QUERY_THROW);
    if (!styles->hasByName(name)) return nullptr;
    return Reference<css::beans::XPropertySet>(styles->getByName(name), UNO_QUERY);
}

}  // namespace

WordContext::WordContext(uno::OfficeDocument& document)
    : connection_(document.connectionPtr()),
      app_(document.applicationPtr()),
      doc_(document.model(), UNO_QUERY) {
    // UNO_QUERY leaves the reference null instead of throwing when the model is no text document;
    // turning that into an error here lets the other methods use doc_ without a null test.
    if (!doc_.is()) throw AutomationError("the document is not a Writer text document");
}

void WordContext::checkUsable() const {
    if (app_ && app_->hasQuit()) throw AutomationError(app_->typeName() + " has quit");
}

Reference<css::text::XText> WordContext::body() const {
    if (!body_.is()) body_ = doc_->getText();
    return body_;
}

bool WordContext::inMainStory(const Reference<css::text::XTextRange>& range) const {
    return inMainStory(range, range->getText());
}

bool WordContext::inMainStory(const Reference<css::text::XTextRange>& range,
                              const Reference<css::text::XText>& t) const {
    // Equal UNO references mean the same object. Text directly in the body is settled here without
    // walking the tables, and a text that is no cell fails the next test.
    if (t == body()) return true;
    Reference<css::table::XCell> cell(t, UNO_QUERY);
    if (!cell.is()) return false;
    // A table in a header has cells too, so being in a cell is not enough: the enclosing table
    // must be one of the main story's.
    Reference<css::uno::XInterface> table(GetValue(range, "TextTable"), UNO_QUERY);
    if (!table.is()) return false;
    for (const auto& main : mainStoryTables()) {
        if (main == table) return true;
    }
    return false;
}

// Walks a stack of texts instead of recursing: each table found pushes its cells' texts, so deeper
// tables are reached in turn. The result is not in document order: with tables A and C in the body
// and B in a cell of A, it is A, C, B.
const std::vector<Reference<css::uno::XInterface>>& WordContext::mainStoryTables() const {
    if (tables_) return *tables_;
    std::vector<Reference<css::uno::XInterface>> found;
    std::vector<Reference<css::text::XText>> texts{body()};
    while (!texts.empty()) {
        // A copy, not a reference into the vector: pop_back and the push_back calls below would
        // leave a reference dangling.
        const Reference<css::text::XText> text = texts.back();
        texts.pop_back();
        for (const Reference<css::text::XTextContent>& e : elements(text)) {
            Reference<css::text::XTextTable> table(e, UNO_QUERY);
            if (!table.is()) continue;
            found.push_back(Reference<css::uno::XInterface>(table, UNO_QUERY));
            for (const rtl::OUString& name : table->getCellNames()) {
                texts.push_back(
                    Reference<css::text::XText>(table->getCellByName(name), UNO_QUERY_THROW));
            }
        }
    }
    // Stored only after the whole walk, so an exception on the way leaves no partial list cached.
    tables_ = std::move(found);
    return *tables_;
}

const std::vector<Reference<css::text::XTextTable>>& WordContext::bodyTables() const {
    if (!bodyTables_) {
        std::vector<Reference<css::text::XTextTable>> list;
        for (const Reference<css::text::XTextContent>& e : elements(body())) {
            Reference<css::text::XTextTable> t(e, UNO_QUERY);
            if (t.is()) list.push_back(t);
        }
        bodyTables_ = std::move(list);
    }
    return *bodyTables_;
}

Reference<css::beans::XPropertySet> WordContext::firstPageStyle() const {
    // About ten calls to the office to find; the style object then serves
    // every later read (its properties are read live).
    if (firstPageStyle_.is()) return firstPageStyle_;
    Reference<css::text::XTextCursor> start = body()->createTextCursor();
    start->gotoStart(false);
    const rtl::OUString name = AsString(GetValue(start, "PageStyleName"), "the first page style");
    Reference<css::beans::XPropertySet> style = pageStyle(name);
    if (!style.is()) throw AutomationError("the document's first page style is missing");
    // Cached only once the style is found; after a failure the next call looks again.
    firstPageStyle_ = style;
    return style;
}

Reference<css::beans::XPropertySet> WordContext::pageStyle(const rtl::OUString& name) const {
    return Style(doc_, "PageStyles", name);
}

Reference<css::beans::XPropertySet> WordContext::paragraphStyle(const rtl::OUString& name) const {
    return Style(doc_, "ParagraphStyles", name);
}

Reference<css::beans::XPropertySet> WordContext::characterStyle(const rtl::OUString& name) const {
    return Style(doc_, "CharacterStyles", name);
}

std::vector<Reference<css::text::XTextContent>> WordContext::elements(
    const Reference<css::text::XText>& text) const {
    std::vector<Reference<css::text::XTextContent>> out;
    Reference<css::container::XEnumerationAccess> access(text, UNO_QUERY_THROW);
    Reference<css::container::XEnumeration> e = access->createEnumeration();
    while (e->hasMoreElements()) {
        Reference<css::text::XTextContent> c(e->nextElement(), UNO_QUERY);
        if (c.is()) out.push_back(c);
    }
    return out;
}

}  // namespace office::writer
