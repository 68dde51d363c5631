/*
 * Converts between stored rich text and the formatted content of a text edit, with a list of runs
 * as the form in between. Loading parses the data into runs and inserts them one after another;
 * saving walks the document's blocks and fragments back into runs and hands them to the RTF
 * writer. Of the character formatting only foreground colour and underline make the trip, and text
 * is GBK in the runs but QString in the document.
 */
#include "exam/ui/type_rich_text.h"

#include <QBrush>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

QTextCharFormat FormatOf(const text::RtfRun& run) {
    QTextCharFormat f;
    if (run.color) f.setForeground(QColor(run.color->red, run.color->green, run.color->blue));
    f.setFontUnderline(run.underline);
    return f;
}

// Extends the last run when colour and underline match, so fragments that differ in nothing a run
// can hold are joined: blue "ab" then blue "c" gives one run "abc".
void AppendRun(std::vector<text::RtfRun>& runs, std::string gbk,
               const std::optional<text::RtfColor>& color, bool underline) {
    if (gbk.empty()) return;
    if (!runs.empty() && runs.back().color == color && runs.back().underline == underline)
        runs.back().text += gbk;
    else
        runs.push_back({std::move(gbk), color, underline});
}

}  // namespace

bool LoadStoredText(QTextEdit* edit, const std::string& data) {
    if (text::IsRtf(data)) {
        std::vector<text::RtfRun> runs;
        bool read = true;
        try {
            runs = text::ReadRtf(data);
        } catch (const ConversionError&) {
            read = false;
        }
        if (read) {
            edit->clear();
            QTextCursor c(edit->document());
            c.beginEditBlock();
            // insertText() turns each '\n' in a run into a new paragraph, the reverse of what
            // DocumentRuns() does.
            for (const text::RtfRun& r : runs)
                c.insertText(text::GbkToQString(r.text), FormatOf(r));
            c.endEditBlock();
            return true;
        }
    }
    edit->setPlainText(text::GbkToQString(data));
    return false;
}

std::vector<text::RtfRun> DocumentRuns(const QTextDocument& doc) {
    std::vector<text::RtfRun> runs;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // Breaks go between blocks only: paragraphs "a", empty, "b" give "a\n\nb", and an empty
        // document gives no runs.
        if (b != doc.begin()) {
            // The break takes the formatting of the run before it, so that it
            // joins that run instead of starting one of its own.
            if (runs.empty())
                runs.push_back({"\n", std::nullopt, false});
            else
                runs.back().text += '\n';
        }
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            QTextFragment frag = it.fragment();
            if (!frag.isValid()) continue;
            QTextCharFormat f = frag.charFormat();
            std::optional<text::RtfColor> color;
            if (f.hasProperty(QTextFormat::ForegroundBrush) &&
                f.foreground().style() != Qt::NoBrush) {
                QColor c = f.foreground().color();
                color = text::RtfColor{static_cast<std::uint8_t>(c.red()),
                                       static_cast<std::uint8_t>(c.green()),
                                       static_cast<std::uint8_t>(c.blue())};
            }
            AppendRun(runs, text::QStringToGbk(frag.text()), color, f.fontUnderline());
        }
    }
    return runs;
}

std::string DocumentRtf(const QTextEdit& edit) {
    text::RtfWriteOptions options;
    // Half points at 96 dots per inch: 16 pixels are 12 points.
    int pixels = edit.font().pixelSize();
    // pixelSize() is -1 for a font sized in points, which the other branch doubles. Integer
    // division rounds down, so 15 pixels give 22 half points.
    if (pixels > 0)
        options.fontHalfPoints = pixels * 3 / 2;
    else if (edit.font().pointSizeF() > 0)
        options.fontHalfPoints = qRound(edit.font().pointSizeF() * 2);
    return text::WriteRtf(DocumentRuns(*edit.document()), options);
}
