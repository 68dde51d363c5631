#pragma once
// Documents, Workbooks or Presentations of an application object.
//
// Members: Count; Item(i) from 1, or Item(name) by Name or FullName (without
// regard to case), also as the default member; Open(FileName, ...) with
// Office's own argument positions (ReadOnly is the third argument of Word's
// and Excel's Open, the second of PowerPoint's; the others are accepted and
// have no effect); Add(); and for Word and Excel Close(SaveChanges) of all
// of them.

#include <memory>
#include <string>

#include "platform/office/uno/office_app.h"
#include "platform/office/uno/uno_dispatch.h"

namespace office::uno {

class OfficeApplication;

class DocumentCollection : public UnoDispatch<DocumentCollection> {
public:
    explicit DocumentCollection(std::shared_ptr<OfficeApplication> app);

    // One table per application, open to the object models as the
    // application's tables are.
    static MemberTable<DocumentCollection>& members(OfficeApp app);
    const MemberTable<DocumentCollection>& table() const;
    std::string typeName() const override;

    OfficeApplication& application() const { return *app_; }

protected:
    void checkUsable() const override;

private:
    std::shared_ptr<OfficeApplication> app_;
};

}  // namespace office::uno
