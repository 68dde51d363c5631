#pragma once
// The application object that the Excel and PowerPoint graders read through:
// the examinee's running instance when there is one, else a new one, and how
// a grader lets go of it.

#include "platform/office/variant.h"

// An automation reference holds nothing when it is Empty or Null.
bool HoldsReference(const office::Variant& v);

// The running application of `progId` when there is one (it holds the file as
// the examinee left it), else a newly created one. Raises AutomationError when
// no automation provider is installed or the application cannot be created.
office::Variant AttachOrCreateApp(const char* progId);

// Makes a held application visible again and lets go of it, so that the
// examinee gets it back; `app` is Empty afterwards. Raises nothing: a failure
// here must not turn the end of grading into a crash.
void HandBackApp(office::Variant& app) noexcept;
