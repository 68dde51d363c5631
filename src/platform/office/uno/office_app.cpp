/*
 * Maps program identifiers to the OfficeApp enum, and the enum to the fixed names that go with
 * each application. The functions hold no state, and the names are string literals, so the
 * returned pointers stay valid. A value outside the enum falls past each switch to a placeholder.
 */
#include "platform/office/uno/office_app.h"

#include "platform/office/dispatch.h"

namespace office::uno {

std::optional<OfficeApp> AppFromProgId(std::string_view progId) {
    if (SameMember(progId, "word.application")) return OfficeApp::Word;
    if (SameMember(progId, "excel.application")) return OfficeApp::Excel;
    if (SameMember(progId, "powerpoint.application")) return OfficeApp::PowerPoint;
    return std::nullopt;
}

// The application object builds its type name from this, so Word becomes "Word.Application".
const char* AppName(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "Word";
        case OfficeApp::Excel:
            return "Excel";
        case OfficeApp::PowerPoint:
            return "PowerPoint";
    }
    return "?";
}

// Also registered as a member name in the application's table, so a change here alters what
// scripts can reach and not just the messages.
const char* CollectionName(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "Documents";
        case OfficeApp::Excel:
            return "Workbooks";
        case OfficeApp::PowerPoint:
            return "Presentations";
    }
    return "?";
}

const char* DocumentTypeName(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "Document";
        case OfficeApp::Excel:
            return "Workbook";
        case OfficeApp::PowerPoint:
            return "Presentation";
    }
    return "?";
}

const char* ApplicationTitle(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "Microsoft Word";
        case OfficeApp::Excel:
            return "Microsoft Excel";
        case OfficeApp::PowerPoint:
            return "Microsoft PowerPoint";
    }
    return "?";
}

// A value outside the enum gives an empty string here, not the "?" of the display names.
const char* DocumentService(OfficeApp app) {
    switch (app) {
        case OfficeApp::Word:
            return "com.sun.star.text.TextDocument";
        case OfficeApp::Excel:
            return "com.sun.star.sheet.SpreadsheetDocument";
        case OfficeApp::PowerPoint:
            return "com.sun.star.presentation.PresentationDocument";
    }
    return "";
}

}  // namespace office::uno
