#pragma once
// A test's stand-in for the person in front of the message boxes: while it
// lives it answers every box, records what was shown and, on request, runs an
// action at the moment the box would be on screen (to look at the other
// windows then).

#include <QString>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/message_box.h"

namespace ui {

class MessageRecorder {
public:
    struct Message {
        QString text;  // as given, carriage returns kept
        QString caption;
        MessageButtons buttons;
    };

    // Installs itself as the answerer; the destructor puts back the previous one.
    MessageRecorder();
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder&) = delete;
    MessageRecorder& operator=(const MessageRecorder&) = delete;

    // Answers for the coming Yes/No boxes, used in order; when none is left,
    // the default answer (No unless set) is given. OK boxes are answered OK and
    // use up nothing.
    void queueAnswer(MessageAnswer answer);
    void setDefaultAnswer(MessageAnswer answer);
    // Runs for every box before it is answered.
    void setAction(std::function<void(const Message&)> action);

    const std::vector<Message>& messages() const { return messages_; }
    // Texts only, in order.
    std::vector<QString> texts() const;
    void clear() { messages_.clear(); }

private:
    MessageAnswer answer(const QString& text, const QString& caption, MessageButtons buttons);

    MessageAnswerer previous_;
    std::deque<MessageAnswer> queued_;
    MessageAnswer default_ = MessageAnswer::No;
    std::function<void(const Message&)> action_;
    std::vector<Message> messages_;
};

}  // namespace ui
