/*
 * Answers calls on an application's set of open documents by passing them to the OfficeApplication
 * it shares. It keeps no list of its own: Count, Item and Close ask for the open models anew, so
 * documents opened or closed in between are taken into account. Paths are GBK on the script's side
 * and are converted where they meet a file path. The member tables, one per application, are built
 * together on first use.
 */
#include "platform/office/uno/document_collection.h"

#include <array>

#include "platform/office/uno/office_application.h"
#include "platform/office/uno/office_document.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using css::uno::Reference;

namespace office::uno {

namespace {

// Office's own wording for an index beyond the collection.
[[noreturn]] void NoSuchItem(OfficeApp app, const std::string& which) {
    throw AutomationError(std::string(CollectionName(app)) + ".Item(" + which +
                          "): the requested member of the collection does not exist");
}

Variant Item(DocumentCollection& c, const Args& args) {
    OfficeApplication& app = c.application();
    const Variant& index = RequiredArg(args, 0, "Item");
    std::vector<Reference<css::frame::XModel>> open = app.models();
    if (index.kind() == Variant::Kind::Text) {
        for (const auto& m : open) {
            // The first match in the order of the models wins. A document without a file can be
            // found by its name only.
            std::shared_ptr<OfficeDocument> d = app.document(m);
            std::filesystem::path f = d->file();
            if (SameMember(d->name(), index.asText()) ||
                (!f.empty() && SameMember(text::Utf8ToGbk(f.string()), index.asText()))) {
                return Variant::object(d);
            }
        }
        NoSuchItem(app.app(), "\"" + index.asText() + "\"");
    }
    std::int32_t i = index.asInt32();
    // With two documents open, 1 and 2 reach open[0] and open[1], while 0 and 3 raise the error.
    if (i < 1 || static_cast<size_t>(i) > open.size()) NoSuchItem(app.app(), std::to_string(i));
    return Variant::object(app.document(open[static_cast<size_t>(i - 1)]));
}

Variant Open(DocumentCollection& c, const Args& args) {
    OfficeApplication& app = c.application();
    const Variant& name = RequiredArg(args, 0, "Open");
    // ReadOnly: Word's and Excel's third argument, PowerPoint's second.
    const Variant& readOnly = ArgAt(args, app.app() == OfficeApp::PowerPoint ? 1 : 2);
    std::filesystem::path file(text::GbkToUtf8(VarToStr(name)));
    // The argument is read as a flag only when it was given; left out, the file is not opened
    // read-only.
    return Variant::object(app.open(file, !readOnly.isEmpty() && readOnly.asBool()));
}

void AddCollectionMembers(MemberTable<DocumentCollection>& t, OfficeApp app) {
    using C = DocumentCollection;
    t.property("Count", [](C& c, const Args&) {
        return Variant::int32(static_cast<std::int32_t>(c.application().models().size()));
    });
    t.property("Item", Item);
    t.defaultMember("Item");
    t.method("Open", Open);
    t.method("Add", [](C& c, const Args&) { return Variant::object(c.application().add()); });
    if (app != OfficeApp::PowerPoint) {
        t.method("Close", [](C& c, const Args& args) {
            bool save = SaveChangesRequested(ArgAt(args, 0));
            // models() returns a vector of its own, so closing documents does not disturb the
            // loop.
            for (const auto& m : c.application().models()) c.application().document(m)->close(save);
            return Variant();
        });
    }
}

}  // namespace

// The base is initialised before app_, so the connection is taken from app before app is moved
// from.
DocumentCollection::DocumentCollection(std::shared_ptr<OfficeApplication> app)
    : UnoDispatch<DocumentCollection>(app->connectionPtr()), app_(std::move(app)) {}

MemberTable<DocumentCollection>& DocumentCollection::members(OfficeApp app) {
    static std::array<MemberTable<DocumentCollection>, 3> tables = [] {
        std::array<MemberTable<DocumentCollection>, 3> t;
        for (OfficeApp a : {OfficeApp::Word, OfficeApp::Excel, OfficeApp::PowerPoint}) {
            // The enum value is the array index: Word 0, Excel 1, PowerPoint 2. A further
            // application needs a larger array and a place in this loop.
            AddCollectionMembers(t[static_cast<size_t>(a)], a);
        }
        return t;
    }();
    return tables[static_cast<size_t>(app)];
}

const MemberTable<DocumentCollection>& DocumentCollection::table() const {
    return members(app_->app());
}

std::string DocumentCollection::typeName() const { return CollectionName(app_->app()); }

void DocumentCollection::checkUsable() const {
    // A script can still hold the collection after Quit, because app_ keeps the application object
    // alive.
    if (app_->hasQuit()) throw AutomationError(app_->typeName() + " has quit");
}

}  // namespace office::uno
