/*
 * Shows a modal message and returns the answer. Both ShowMessage overloads meet in the QString
 * one, which passes the text unchanged to the installed answerer; only while none is installed
 * does it run a real QMessageBox, with line breaks adapted for the label.
 */
#include "platform/ui/message_box.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <utility>

#include "platform/text/gbk.h"
#include "platform/ui/stay_on_top.h"

namespace ui {

namespace {

// Starts out empty, which selects the real box; being function-local, it is constructed on first
// use.
MessageAnswerer& Answerer() {
    static MessageAnswerer answerer;
    return answerer;
}

// The exam's texts break lines with a bare carriage return; a label breaks
// them only at line feeds.
QString ForDisplay(QString text) {
    // Pairs must go first: "a\r\nb" becomes "a\nb", while replacing '\r' first would give
    // "a\n\nb".
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

MessageAnswer RealBox(const QString& text, const QString& caption, MessageButtons buttons) {
    QWidget* parent = QApplication::activeModalWidget();
    if (!parent) parent = QApplication::activeWindow();
    QMessageBox box(parent);
    box.setWindowTitle(caption);
    box.setTextFormat(Qt::PlainText);
    box.setText(ForDisplay(text));
    if (buttons == MessageButtons::YesNo) {
        box.setIcon(QMessageBox::Question);
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.button(QMessageBox::Yes)->setText(QStringLiteral("是(&Y)"));
        box.button(QMessageBox::No)->setText(QStringLiteral("否(&N)"));
        // Enter picks Yes, but Esc or closing the window yields No.
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
    } else {
        box.setIcon(QMessageBox::Information);
        box.setStandardButtons(QMessageBox::Ok);
        box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
        box.setEscapeButton(QMessageBox::Ok);
    }
    const int chosen = box.exec();
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    return chosen == QMessageBox::Yes ? MessageAnswer::Yes : MessageAnswer::No;
}

}  // namespace

MessageAnswer ShowMessage(const QString& text, const QString& caption, MessageButtons buttons) {
    // Lives until the return, so it spans the answerer's call or the box's whole run.
    StayOnTopSuspender ordinary;
    // A copy: the answerer may install another one while it runs.
    if (MessageAnswerer answerer = Answerer()) return answerer(text, caption, buttons);
    return RealBox(text, caption, buttons);
}

MessageAnswer ShowMessage(const std::string& textGbk, const std::string& captionGbk,
                          MessageButtons buttons) {
    return ShowMessage(text::GbkToQString(textGbk), text::GbkToQString(captionGbk), buttons);
}

// Hands back the previous answerer so that the caller can reinstall it; passing an empty one
// brings back the real box.
MessageAnswerer SetMessageAnswerer(MessageAnswerer answerer) {
    return std::exchange(Answerer(), std::move(answerer));
}

}  // namespace ui
