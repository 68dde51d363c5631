#pragma once
// What every Word object of one document shares: the office connection, the
// application (to refuse calls after Quit, as the document objects do) and
// the Writer document underneath, with the few questions about its structure
// that many members ask.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <com/sun/star/util/XSearchDescriptor.hpp>
#include <memory>
#include <optional>
#include <vector>

#include "platform/office/uno/office_connection.h"

namespace office::uno {
class OfficeApplication;
class OfficeDocument;
}  // namespace office::uno

namespace office::writer {

namespace css = ::com::sun::star;
using css::uno::Reference;

// The document's search descriptor with the settings last sent to the
// office: searches reuse it and send only what changed.
struct DocumentSearch {
    Reference<css::util::XSearchDescriptor> descriptor;
    bool sent = false;  // the fields below are the descriptor's settings
    rtl::OUString text;
    bool matchCase = false;
    bool wholeWord = false;
    bool regex = false;
};

class WordContext {
public:
    // AutomationError when the document is not a Writer text document.
    explicit WordContext(uno::OfficeDocument& document);

    const std::shared_ptr<uno::OfficeConnection>& connection() const { return connection_; }
    // AutomationError once the application has quit.
    void checkUsable() const;

    const Reference<css::text::XTextDocument>& document() const { return doc_; }
    // The main text (the body); header, footer, frame and cell texts are others.
    Reference<css::text::XText> body() const;

    // Whether a range lies in Word's main story: in the body, or in a cell of
    // a table that lies, however deeply nested, in the body. `text` is the
    // range's text when the caller has it already (saves asking the office).
    bool inMainStory(const Reference<css::text::XTextRange>& range) const;
    bool inMainStory(const Reference<css::text::XTextRange>& range,
                     const Reference<css::text::XText>& text) const;
    // The tables of the main story, nested ones too (found once; Writer
    // gives a table's place but not the text it is in).
    const std::vector<Reference<css::uno::XInterface>>& mainStoryTables() const;
    // The tables placed directly in the body, in order (found once: walking
    // the body costs a few calls to the office per paragraph).
    const std::vector<Reference<css::text::XTextTable>>& bodyTables() const;

    // The page style of the document's first section: that of its first
    // paragraph (or of the table it begins with).
    Reference<css::beans::XPropertySet> firstPageStyle() const;
    Reference<css::beans::XPropertySet> pageStyle(const rtl::OUString& name) const;
    // The paragraph style of that (programmatic) name, or null.
    Reference<css::beans::XPropertySet> paragraphStyle(const rtl::OUString& name) const;
    Reference<css::beans::XPropertySet> characterStyle(const rtl::OUString& name) const;

    // The top-level paragraphs and tables of a text, in order.
    std::vector<Reference<css::text::XTextContent>> elements(
        const Reference<css::text::XText>& text) const;

    DocumentSearch& search() const { return search_; }

private:
    std::shared_ptr<uno::OfficeConnection> connection_;
    std::shared_ptr<uno::OfficeApplication> app_;
    Reference<css::text::XTextDocument> doc_;
    mutable std::optional<std::vector<Reference<css::uno::XInterface>>> tables_;
    // A document's body is one object for its whole life; asked for once.
    mutable Reference<css::text::XText> body_;
    mutable DocumentSearch search_;
    mutable Reference<css::beans::XPropertySet> firstPageStyle_;
    mutable std::optional<std::vector<Reference<css::text::XTextTable>>> bodyTables_;
};

}  // namespace office::writer
