#pragma once
// The PowerPoint object model over LibreOffice Impress. Registering it adds
// Slides and TemplateName to the Presentation objects of
// "powerpoint.application" (Presentations.Item / Open, ActivePresentation);
// everything below them (Slide, Shape, TextFrame, Font, ...) comes from
// there.
//
// Call it once at start-up, before the first application object is made
// (the member tables are not guarded against change while in use). Calling
// it again does nothing.

namespace office::impress {

void RegisterPowerPointModel();

}  // namespace office::impress
