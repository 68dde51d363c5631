#pragma once
// The LibreOffice objects behind automation values, for the object models
// (code inside platform/office/uno only: nothing above this layer sees UNO).

#include <com/sun/star/frame/XModel.hpp>
#include <com/sun/star/lang/XComponent.hpp>
#include <memory>

#include "platform/office/uno/office_connection.h"
#include "platform/office/uno/office_document.h"
#include "platform/office/variant.h"

namespace office::uno {

// The document object of a Document / Workbook / Presentation value;
// AutomationError for any other value.
OfficeDocument& DocumentObject(const Variant& document);
// The document underneath.
css::uno::Reference<css::frame::XModel> DocumentModel(const Variant& document);
css::uno::Reference<css::lang::XComponent> DocumentComponent(const Variant& document);
// The office connection of any LibreOffice-backed object value (to make
// further objects on it); AutomationError for other values.
std::shared_ptr<OfficeConnection> ConnectionOf(const Variant& object);

}  // namespace office::uno
