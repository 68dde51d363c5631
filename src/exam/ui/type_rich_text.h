#pragma once
// Moving the typing window's texts between a text edit and their stored form:
// rich text format (platform/text/rtf.h) when the data is rich text, plain GBK
// text otherwise, as a rich-text edit loads a stream.

#include <string>
#include <vector>

#include "platform/text/rtf.h"

class QTextDocument;
class QTextEdit;

// Replaces the edit's content with `data`. Rich text keeps its colours and
// underline; data that is not rich text, or rich text that does not read, is
// shown as plain text (so nothing stored is lost from view). Returns true when
// the data was read as rich text.
bool LoadStoredText(QTextEdit* edit, const std::string& data);

// The document's text as runs of one colour and underline each; a character
// without a colour of its own gives a run without colour. Paragraphs are
// separated by '\n'.
std::vector<text::RtfRun> DocumentRuns(const QTextDocument& doc);

// The document as rich text format in the edit's font size.
std::string DocumentRtf(const QTextEdit& edit);
