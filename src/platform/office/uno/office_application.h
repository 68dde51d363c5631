#pragma once
// The application object of "word.application", "excel.application" or
// "powerpoint.application": one kind of document in the exam's shared office.
//
// Members: Name; Visible (get and put; PowerPoint's is a tri-state Long);
// Quit, which closes this application's documents without saving (and only
// those: the other applications' documents stay) and lets go of the office;
// the document collection (Documents / Workbooks / Presentations); the active
// document (ActiveDocument / ActiveWorkbook / ActivePresentation: the one
// this object opened last while it is open, else the office's current one of
// this kind, else the first open one, else Nothing).
//
// Documents are loaded hidden while the application is invisible (a new
// application object is, as Office's automation servers are) and always
// when the office runs headless. Putting Visible to true shows this kind's
// hidden documents; putting it to false only affects later loads (the
// examinee's open windows are left as they are).

#include <com/sun/star/beans/PropertyValue.hpp>
#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/uno/Sequence.hxx>
#include <cppuhelper/weakref.hxx>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/uno/office_app.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::uno {

class OfficeDocument;
class DocumentCollection;

class OfficeApplication : public UnoDispatch<OfficeApplication>,
                          public std::enable_shared_from_this<OfficeApplication> {
public:
    OfficeApplication(OfficeApp app, std::shared_ptr<OfficeConnection> connection);

    // The members of each application's object. An object model adds its own
    // at start-up, before the first application object is made (the tables
    // are not guarded against concurrent change).
    static MemberTable<OfficeApplication>& members(OfficeApp app);
    const MemberTable<OfficeApplication>& table() const { return members(app_); }
    std::string typeName() const override;

    OfficeApp app() const { return app_; }
    bool hasQuit() const { return quit_; }
    bool visible() const { return visible_; }

    // The following run inside a guarded call (a member of this object or of
    // its documents).
    void setVisible(bool visible);
    // This application's open documents.
    std::vector<css::uno::Reference<css::frame::XModel>> models() const;
    std::shared_ptr<OfficeDocument> document(const css::uno::Reference<css::frame::XModel>& model);
    // Loads `file` (or gives the document already open from it). AutomationError
    // when the file is missing, LibreOffice cannot load it, or it is another
    // application's kind of document.
    std::shared_ptr<OfficeDocument> open(const std::filesystem::path& file, bool readOnly);
    // A new untitled document.
    std::shared_ptr<OfficeDocument> add();
    // The active document, or null.
    std::shared_ptr<OfficeDocument> active();
    void quit();

private:
    css::uno::Sequence<css::beans::PropertyValue> loadProperties(bool readOnly) const;

    OfficeApp app_;
    bool visible_ = false;
    bool quit_ = false;
    css::uno::WeakReference<css::frame::XModel> lastOpened_;
};

}  // namespace office::uno
