/*
 * Gives Word's view of the document's sections as thin wrappers made on request. Asking the
 * collection for its first section has the context name the document's first page style and puts
 * that style in a new section object. The section passes the same style on to the header, footer
 * and page setup objects it makes, so they all describe one page style. No wrapper is kept here,
 * so two requests give two objects.
 */
#include "platform/office/writer/word_sections.h"

#include "platform/errors.h"
#include "platform/office/writer/word_header_footer.h"
#include "platform/office/writer/word_page_setup.h"

namespace office::writer {

WordSections::WordSections(std::shared_ptr<WordContext> context)
    : WordObject<WordSections>(std::move(context)) {}

const MemberTable<WordSections>& WordSections::members() {
    using S = WordSections;
    // Captures nothing, so the copies held by the static table depend on no particular collection.
    // The page style is looked up at the call, not when the collection was made.
    auto first = [](S& s) {
        return Variant::object(
            std::make_shared<WordSection>(s.context(), s.context()->firstPageStyle()));
    };
    static const MemberTable<S> table =
        MemberTable<S>()
            .property("Item",
                      [first](S& s, const Args& a) {
                          const std::int32_t i = RequiredArg(a, 0, "Item").asInt32();
                          // Indexes start at 1 as in Word. Zero, negative numbers and 2 upwards
                          // all raise the error instead of giving an empty result.
                          if (i != 1) {
                              throw AutomationError(
                                  "Sections.Item(" + std::to_string(i) +
                                  "): only the first section can be read from LibreOffice");
                          }
                          return first(s);
                      })
            .property("First", [first](S& s, const Args&) { return first(s); })
            .defaultMember("Item");
    return table;
}

WordSection::WordSection(std::shared_ptr<WordContext> context,
                         Reference<css::beans::XPropertySet> pageStyle)
    : WordObject<WordSection>(std::move(context)), style_(std::move(pageStyle)) {}

const MemberTable<WordSection>& WordSection::members() {
    using S = WordSection;
    static const MemberTable<S> table =
        MemberTable<S>()
            .property("Headers",
                      [](S& s, const Args&) {
                          // The last argument alone separates this from Footers: true asks for
                          // headers, false for footers.
                          return Variant::object(
                              std::make_shared<WordHeadersFooters>(s.context(), s.style_, true));
                      })
            .property("Footers",
                      [](S& s, const Args&) {
                          return Variant::object(
                              std::make_shared<WordHeadersFooters>(s.context(), s.style_, false));
                      })
            .property("PageSetup", [](S& s, const Args&) {
                return Variant::object(
                    std::make_shared<WordPageSetup>(s.context(), s.style_, nullptr));
            });
    return table;
}

}  // namespace office::writer
