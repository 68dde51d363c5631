#pragma once
// Word's object model over LibreOffice Writer, for the documents of the
// "word.application" object of the exam's office session (office::uno).
//
// InstallWordObjectModel adds Word's document members to that application's
// Document objects, so that Documents.Open / Item / ActiveDocument give a
// document with them:
//
//   Content     Range over the main story (Text, Find, Font, Shading,
//               ParagraphFormat, Paragraphs, PageSetup, Words)
//   Paragraphs  the main story's paragraphs
//   Tables      the top-level tables of the main story
//   Shapes      its floating objects in z-order
//   PageSetup   of the first section
//   Sections    the first section, with its headers and footers
//
// Values have Word's variant types (Long, Single, String), units (points,
// snapped to twips where Word keeps twips) and codes; a numeric value that
// is mixed over a range is wdUndefined (9999999) and a mixed name the empty
// text. A property LibreOffice keeps no trace of either has Word's value
// for an untouched object, where there is a sound one, or raises
// AutomationError.
//
// Call it once at start-up, before the first application object is made
// (the member tables are not guarded against concurrent change); further
// calls do nothing.

namespace office::writer {

void InstallWordObjectModel();

}  // namespace office::writer
