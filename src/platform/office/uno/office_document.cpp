/*
 * Turns a UNO document model into an automation object whose members are looked up by name. The
 * member lambdas are thin: they convert arguments and results, and the work is done by the public
 * methods below. One member table per application kind is filled once and then shared by all
 * documents of that kind, with table() choosing by the owning application. Name and folder are
 * worked out from the model's current URL at each call, so they need no updating after the
 * document gets another file.
 */
#include "platform/office/uno/office_document.h"

#include <array>
#include <com/sun/star/frame/XStorable.hpp>
#include <com/sun/star/frame/XTitle.hpp>
#include <com/sun/star/util/XCloseable.hpp>
#include <com/sun/star/util/XModifiable.hpp>

#include "platform/office/uno/office_application.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/text/gbk.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::uno {

namespace {

std::string Folder(const OfficeDocument& d) {
    std::filesystem::path f = d.file();
    return f.empty() ? std::string() : text::Utf8ToGbk(f.parent_path().string());
}

void AddDocumentMembers(MemberTable<OfficeDocument>& t) {
    using D = OfficeDocument;
    t.property("Name", [](D& d, const Args&) { return Variant::text(d.name()); });
    t.property("Path", [](D& d, const Args&) { return Variant::text(Folder(d)); });
    t.property("FullName", [](D& d, const Args&) {
        // An empty folder means there is no file yet, so the title stands alone. A file
        // /work/a.docx gives folder /work and FullName /work/a.docx.
        std::string folder = Folder(d);
        return Variant::text(folder.empty() ? d.name() : folder + "/" + d.name());
    });
    t.property("Saved", [](D& d, const Args&) {
        Reference<util::XModifiable> m(d.model(), UNO_QUERY);
        return Variant::boolean(!m.is() || !m->isModified());
    });
    t.method("Save", [](D& d, const Args&) {
        d.save();
        return Variant();
    });
    t.method("Close", [](D& d, const Args& args) {
        d.close(SaveChangesRequested(ArgAt(args, 0)));
        return Variant();
    });
    t.property("Application",
               [](D& d, const Args&) { return Variant::object(d.applicationPtr()); });
}

}  // namespace

bool SaveChangesRequested(const Variant& v) {
    if (v.kind() == Variant::Kind::Boolean) return v.asBool();
    // Other numbers, 1 included, count as no.
    if (v.isNumber()) return v.asInt32() == -1;
    return false;
}

OfficeDocument::OfficeDocument(std::shared_ptr<OfficeApplication> app,
                               Reference<frame::XModel> model)
    : UnoDispatch<OfficeDocument>(app->connectionPtr()),
      app_(std::move(app)),
      model_(std::move(model)) {}

MemberTable<OfficeDocument>& OfficeDocument::members(OfficeApp app) {
    // Built on the first call. The index is the OfficeApp value itself, so the array size has to
    // cover the enum.
    static std::array<MemberTable<OfficeDocument>, 3> tables = [] {
        std::array<MemberTable<OfficeDocument>, 3> t;
        for (auto& table : t) AddDocumentMembers(table);
        return t;
    }();
    return tables[static_cast<size_t>(app)];
}

const MemberTable<OfficeDocument>& OfficeDocument::table() const { return members(app_->app()); }

std::string OfficeDocument::typeName() const { return DocumentTypeName(app_->app()); }

OfficeApp OfficeDocument::app() const { return app_->app(); }

Reference<lang::XComponent> OfficeDocument::component() const {
    return Reference<lang::XComponent>(model_, UNO_QUERY);
}

std::filesystem::path OfficeDocument::file() const { return NativePath(model_->getURL()); }

std::string OfficeDocument::name() const {
    std::filesystem::path f = file();
    if (!f.empty()) return text::Utf8ToGbk(f.filename().string());
    Reference<frame::XTitle> title(model_, UNO_QUERY);
    return title.is() ? ToGbk(title->getTitle()) : std::string();
}

void OfficeDocument::save() {
    Reference<frame::XStorable> storable(model_, UNO_QUERY_THROW);
    if (!storable->hasLocation()) {
        throw AutomationError(typeName() + ".Save: the document has no file yet");
    }
    if (storable->isReadonly()) {
        throw AutomationError(typeName() + ".Save: " + file().string() + " was opened read-only");
    }
    storable->store();
}

void OfficeDocument::close(bool saveFirst) {
    if (saveFirst) {
        Reference<util::XModifiable> m(model_, UNO_QUERY);
        // A model that cannot tell whether it was modified is saved as well. If save() throws, the
        // close below is not reached and the document stays open.
        if (!m.is() || m->isModified()) save();
    }
    // True hands over ownership: whoever vetoes the close becomes responsible for closing the
    // document later.
    Reference<util::XCloseable>(model_, UNO_QUERY_THROW)->close(true);
}

void OfficeDocument::checkUsable() const {
    if (app_->hasQuit()) throw AutomationError(app_->typeName() + " has quit");
}

}  // namespace office::uno
