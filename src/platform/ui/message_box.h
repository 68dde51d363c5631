#pragma once
// The exam's message boxes: a text, a caption and either an OK button or Yes
// and No buttons. Every box first makes the stay-on-top windows ordinary, so
// that the box is seen above them, and puts them back on top when it closes.
//
// Tests answer boxes without a person by installing an answerer (see
// MessageRecorder); the stay-on-top handling still runs around it.

#include <QString>
#include <functional>
#include <string>

namespace ui {

enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

// Shows the box modally and returns the button chosen. A carriage return in
// the text (alone or before a line feed) starts a new line, as the exam's
// texts expect. Closing a Yes/No box without choosing answers No.
MessageAnswer ShowMessage(const QString& text, const QString& caption,
                          MessageButtons buttons = MessageButtons::Ok);
// The same with GBK texts, as the exam code holds them.
MessageAnswer ShowMessage(const std::string& textGbk, const std::string& captionGbk,
                          MessageButtons buttons = MessageButtons::Ok);

// Called instead of showing a box: receives the text exactly as given
// (carriage returns kept), the caption and the buttons; returns the answer.
using MessageAnswerer =
    std::function<MessageAnswer(const QString& text, const QString& caption, MessageButtons)>;

// Installs an answerer (an empty one brings back the real boxes) and returns
// the one it replaces.
MessageAnswerer SetMessageAnswerer(MessageAnswerer answerer);

}  // namespace ui
