#pragma once
// The three Office applications that the exam drives, and their program
// identifiers.

#include <optional>
#include <string_view>

namespace office::uno {

enum class OfficeApp { Word, Excel, PowerPoint };

// "word.application", "excel.application", "powerpoint.application", in any
// letter case; nothing for another identifier.
std::optional<OfficeApp> AppFromProgId(std::string_view progId);

// "Word", "Excel", "PowerPoint": for messages.
const char* AppName(OfficeApp app);
// The application's document collection: "Documents", "Workbooks", "Presentations".
const char* CollectionName(OfficeApp app);
// One document of it: "Document", "Workbook", "Presentation".
const char* DocumentTypeName(OfficeApp app);
// The application's Name as Office gives it: "Microsoft Word", ...
const char* ApplicationTitle(OfficeApp app);
// The LibreOffice document service that stands for that kind of document.
const char* DocumentService(OfficeApp app);

}  // namespace office::uno
