/*
 * Acts as the Word, Excel or PowerPoint application object on top of a LibreOffice connection.
 * Scripts reach it through a member table per application, whose entries call the methods here.
 * Open documents are not stored: models() asks the connection for them each time, and document()
 * wraps a model in a new OfficeDocument. open() and add() record their model in lastOpened_, which
 * active() prefers to LibreOffice's own current component. quit() closes the documents before it
 * gives up the connection, since closing them still needs the link.
 */
#include "platform/office/uno/office_application.h"

#include <array>
#include <com/sun/star/awt/XWindow.hpp>
#include <com/sun/star/document/MacroExecMode.hpp>
#include <com/sun/star/document/UpdateDocMode.hpp>
#include <com/sun/star/frame/XComponentLoader.hpp>
#include <com/sun/star/frame/XController.hpp>
#include <com/sun/star/frame/XFrame.hpp>
#include <com/sun/star/util/XCloseable.hpp>

#include "platform/office/uno/document_collection.h"
#include "platform/office/uno/office_document.h"
#include "platform/office/uno/uno_convert.h"

using namespace css;
using css::uno::Reference;
using css::uno::UNO_QUERY;
using css::uno::UNO_QUERY_THROW;

namespace office::uno {

namespace {

// LibreOffice makes a new, empty document when one of these URLs is loaded like a file.
const char* Factory(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "private:factory/swriter";
        case OfficeApp::Excel:
            return "private:factory/scalc";
        case OfficeApp::PowerPoint:
            return "private:factory/simpress";
    }
    return "";
}

// Each of the three lookups can come back empty, and a model without a view or window is then left
// alone.
void ShowWindowOf(const Reference<frame::XModel>& model) {
    Reference<frame::XController> controller = model->getCurrentController();
    if (!controller.is()) return;
    Reference<frame::XFrame> frame = controller->getFrame();
    if (!frame.is()) return;
    Reference<awt::XWindow> window = frame->getContainerWindow();
    if (window.is()) window->setVisible(true);
}

std::string ActiveName(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "ActiveDocument";
        case OfficeApp::Excel:
            return "ActiveWorkbook";
        case OfficeApp::PowerPoint:
            return "ActivePresentation";
    }
    return "";
}

void AddApplicationMembers(MemberTable<OfficeApplication>& t, OfficeApp app) {
    using A = OfficeApplication;
    // app is captured by value because the lambda lives on in the static table after this call
    // returns.
    t.property("Name", [app](A&, const Args&) { return Variant::text(ApplicationTitle(app)); });
    t.property(
        "Visible",
        [app](A& a, const Args&) {
            // PowerPoint's Visible is an MsoTriState: -1 or 0.
            if (app == OfficeApp::PowerPoint) return Variant::int32(a.visible() ? -1 : 0);
            return Variant::boolean(a.visible());
        },
        [](A& a, const Variant& v, const Args&) { a.setVisible(v.asBool()); });
    t.method("Quit", [](A& a, const Args&) {
        a.quit();
        return Variant();
    });
    t.property(CollectionName(app), [](A& a, const Args&) {
        // Each read makes a new collection that co-owns the application, so the application itself
        // must be held by a shared_ptr.
        return Variant::object(std::make_shared<DocumentCollection>(a.shared_from_this()));
    });
    t.property(ActiveName(app), [](A& a, const Args&) { return Variant::object(a.active()); });
}

}  // namespace

OfficeApplication::OfficeApplication(OfficeApp app, std::shared_ptr<OfficeConnection> connection)
    : UnoDispatch<OfficeApplication>(std::move(connection)), app_(app) {}

MemberTable<OfficeApplication>& OfficeApplication::members(OfficeApp app) {
    // Built once, on first use, and indexed by the enum value. The tables are handed out
    // non-const, so a member added later goes into the same shared table.
    static std::array<MemberTable<OfficeApplication>, 3> tables = [] {
        std::array<MemberTable<OfficeApplication>, 3> t;
        for (OfficeApp a : {OfficeApp::Word, OfficeApp::Excel, OfficeApp::PowerPoint}) {
            AddApplicationMembers(t[static_cast<size_t>(a)], a);
        }
        return t;
    }();
    return tables[static_cast<size_t>(app)];
}

std::string OfficeApplication::typeName() const {
    return std::string(AppName(app_)) + ".Application";
}

void OfficeApplication::setVisible(bool visible) {
    // Stored even when no window is shown now, since loadProperties reads it for the next load.
    // Setting false only stores the flag and hides no window already open.
    visible_ = visible;
    if (!visible || connection().headless()) return;
    for (const Reference<frame::XModel>& m : models()) ShowWindowOf(m);
}

std::vector<Reference<frame::XModel>> OfficeApplication::models() const {
    return connection().documents(app_);
}

std::shared_ptr<OfficeDocument> OfficeApplication::document(const Reference<frame::XModel>& model) {
    return std::make_shared<OfficeDocument>(shared_from_this(), model);
}

// Hidden is false only when the connection is not headless and visible_ is true; the other
// combinations load without showing a window.
css::uno::Sequence<beans::PropertyValue> OfficeApplication::loadProperties(bool readOnly) const {
    // Loads for the graders: never a macro run, never a link updated, and no
    // interaction handler, so that a question fails the load instead of
    // waiting for an answer nobody gives.
    return Properties({
        {"Hidden", css::uno::Any(connection().headless() || !visible_)},
        {"ReadOnly", css::uno::Any(readOnly)},
        {"MacroExecutionMode", css::uno::Any(document::MacroExecMode::NEVER_EXECUTE)},
        {"UpdateDocMode", css::uno::Any(document::UpdateDocMode::NO_UPDATE)},
    });
}

std::shared_ptr<OfficeDocument> OfficeApplication::open(const std::filesystem::path& file,
                                                        bool readOnly) {
    const std::string shown = file.string();
    if (file.empty() || !file.is_absolute()) {
        throw AutomationError(std::string(CollectionName(app_)) +
                              ".Open needs a full path, not \"" + shown + "\"");
    }
    std::error_code ec;
    // With an error code the check returns false on a failed lookup instead of throwing a
    // filesystem exception, so that case also ends as an AutomationError.
    if (!std::filesystem::is_regular_file(file, ec)) {
        throw AutomationError(std::string(CollectionName(app_)) + ".Open: the file " + shown +
                              " does not exist");
    }
    // Folds dot segments by text alone, without following links: /a/b/../c.docx becomes /a/c.docx.
    // Both the comparison and the load use this form.
    const std::filesystem::path wanted = file.lexically_normal();
    for (const Reference<frame::XModel>& m : models()) {
        // A file already open is not loaded again: its model is returned as it was loaded, and
        // readOnly applies to a fresh load only.
        if (NativePath(m->getURL()) == wanted) {
            lastOpened_ = m;
            return document(m);
        }
    }
    Reference<frame::XComponentLoader> loader(connection().desktop(), UNO_QUERY_THROW);
    Reference<lang::XComponent> component =
        loader->loadComponentFromURL(FileUrl(wanted), "_blank", 0, loadProperties(readOnly));
    Reference<frame::XModel> model(component, UNO_QUERY);
    if (!model.is()) {
        throw AutomationError(std::string(CollectionName(app_)) +
                              ".Open: LibreOffice could not open " + shown);
    }
    // The kind is known only after loading. A workbook passed to Word's Open is closed again
    // before the error, or it would stay open in LibreOffice.
    if (KindOf(model) != app_) {
        Reference<util::XCloseable> closeable(model, UNO_QUERY);
        if (closeable.is()) closeable->close(true);
        throw AutomationError(std::string(CollectionName(app_)) + ".Open: " + shown + " is not a " +
                              AppName(app_) + " document");
    }
    lastOpened_ = model;
    return document(model);
}

std::shared_ptr<OfficeDocument> OfficeApplication::add() {
    Reference<frame::XComponentLoader> loader(connection().desktop(), UNO_QUERY_THROW);
    Reference<lang::XComponent> component = loader->loadComponentFromURL(
        rtl::OUString::createFromAscii(Factory(app_)), "_blank", 0, loadProperties(false));
    Reference<frame::XModel> model(component, UNO_QUERY);
    if (!model.is()) {
        throw AutomationError(std::string(CollectionName(app_)) +
                              ".Add: LibreOffice made no document");
    }
    lastOpened_ = model;
    return document(model);
}

std::shared_ptr<OfficeDocument> OfficeApplication::active() {
    std::vector<Reference<frame::XModel>> open = models();
    if (open.empty()) return nullptr;
    Reference<frame::XModel> last(lastOpened_);
    if (last.is()) {
        // The last opened model counts only while it is still in the list, since it may have been
        // closed meanwhile.
        for (const Reference<frame::XModel>& m : open) {
            if (m == last) return document(m);
        }
    }
    // The current component may belong to another application or be no document at all, hence the
    // kind check; failing that, the first open document stands in.
    Reference<frame::XModel> current(connection().desktop()->getCurrentComponent(), UNO_QUERY);
    if (current.is() && KindOf(current) == app_) return document(current);
    return document(open.front());
}

void OfficeApplication::quit() {
    // Unsaved changes are dropped, as close() neither saves nor asks.
    for (const Reference<frame::XModel>& m : models()) {
        Reference<util::XCloseable> closeable(m, UNO_QUERY);
        if (closeable.is()) closeable->close(true);
    }
    quit_ = true;
    // The caller's guarded call keeps the connection until it returns; then
    // the office ends unless someone else still holds it or has documents open.
    releaseConnection();
}

}  // namespace office::uno
