#pragma once
// One open document of an application object: Document, Workbook or
// Presentation.
//
// Members: Name (the file name; the title of a document never saved), Path
// (its folder without a trailing "/", empty when never saved), FullName
// (Path + "/" + Name), Saved (no unsaved changes), Save (to its own file and
// format), Close(SaveChanges) (saves first only when SaveChanges is True or
// -1; omitted or any other value closes without saving, since nobody can be
// asked), and Application. Texts and paths are GBK.
//
// The object models reach the document underneath through model() and add
// their members (Content, Sheets, Slides, ...) to the tables at start-up.

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/office/uno/office_app.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::uno {

class OfficeApplication;

class OfficeDocument : public UnoDispatch<OfficeDocument> {
public:
    OfficeDocument(std::shared_ptr<OfficeApplication> app,
                   css::uno::Reference<css::frame::XModel> model);

    static MemberTable<OfficeDocument>& members(OfficeApp app);
    const MemberTable<OfficeDocument>& table() const;
    std::string typeName() const override;

    OfficeApp app() const;
    OfficeApplication& application() const { return *app_; }
    const std::shared_ptr<OfficeApplication>& applicationPtr() const { return app_; }
    const css::uno::Reference<css::frame::XModel>& model() const { return model_; }
    css::uno::Reference<css::lang::XComponent> component() const;

    // Inside a guarded call:
    // The document's file, empty when it has none yet.
    std::filesystem::path file() const;
    std::string name() const;  // GBK
    void save();
    void close(bool saveFirst);

    // What an object model keeps for this document object between member
    // calls (its caches of the document's structure); empty until it sets it.
    std::shared_ptr<void>& modelState() { return modelState_; }

protected:
    void checkUsable() const override;

private:
    std::shared_ptr<OfficeApplication> app_;
    css::uno::Reference<css::frame::XModel> model_;
    std::shared_ptr<void> modelState_;
};

// The SaveChanges argument of Close: True and -1 (wdSaveChanges) save; False,
// 0, -2 (wdPromptToSaveChanges: nobody can be asked) and omitted do not.
bool SaveChangesRequested(const Variant& saveChanges);

}  // namespace office::uno
