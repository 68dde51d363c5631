/*
 * Hangs Word's document members on the table that the Word application's Document objects use.
 * Each entry gets the document's shared context through ContextOf and builds a new object around
 * it, so two reads of Tables give two objects over one context.
 */
#include "platform/office/writer/word_object_model.h"

#include <mutex>

#include "platform/office/uno/office_document.h"
#include "platform/office/writer/word_context.h"
#include "platform/office/writer/word_page_setup.h"
#include "platform/office/writer/word_paragraphs.h"
#include "platform/office/writer/word_range.h"
#include "platform/office/writer/word_sections.h"
#include "platform/office/writer/word_shapes.h"
#include "platform/office/writer/word_tables.h"

namespace office::writer {

namespace {

using uno::OfficeDocument;

// One context per document object, so that what it asked the office once
// (the body, the main story's tables, the search descriptor) serves every
// member reached from that object.
std::shared_ptr<WordContext> ContextOf(OfficeDocument& d) {
    // A reference into the document, so the assignment below stores the context there for later
    // calls. The slot is typed void, and the cast back holds only while nothing but a WordContext
    // is put in it.
    std::shared_ptr<void>& state = d.modelState();
    if (!state) state = std::make_shared<WordContext>(d);
    return std::static_pointer_cast<WordContext>(state);
}

void AddMembers(MemberTable<OfficeDocument>& t) {
    using D = OfficeDocument;
    t.property("Content", [](D& d, const Args&) {
        return Variant::object(WordRange::MainStory(ContextOf(d)));
    });
    t.property("Paragraphs", [](D& d, const Args&) {
        auto context = ContextOf(d);
        return Variant::object(
            std::make_shared<WordParagraphs>(context, WordRange::MainStory(context)));
    });
    t.property("Tables", [](D& d, const Args&) {
        return Variant::object(std::make_shared<WordTables>(ContextOf(d)));
    });
    t.property("Shapes", [](D& d, const Args&) {
        return Variant::object(std::make_shared<WordShapes>(ContextOf(d)));
    });
    t.property("PageSetup", [](D& d, const Args&) {
        // The null section means columns come from the first page style, even where the text opens
        // inside a section with columns of its own.
        auto context = ContextOf(d);
        return Variant::object(
            std::make_shared<WordPageSetup>(context, context->firstPageStyle(), nullptr));
    });
    t.property("Sections", [](D& d, const Args&) {
        return Variant::object(std::make_shared<WordSections>(ContextOf(d)));
    });
}

}  // namespace

void InstallWordObjectModel() {
    // Concurrent first calls wait for the one that runs; if it throws, the flag stays unset and
    // the next call tries again.
    static std::once_flag once;
    std::call_once(once, [] { AddMembers(OfficeDocument::members(uno::OfficeApp::Word)); });
}

}  // namespace office::writer
