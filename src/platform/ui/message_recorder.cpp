/*
 * Puts a recorder in the place of the real message boxes for as long as it lives: construction
 * swaps in its own lambda and keeps the answerer this displaces, destruction swaps that one back.
 * Recorders that overlap must therefore end in the reverse order of their creation.
 */
#include "platform/ui/message_recorder.h"

#include <utility>

namespace ui {

MessageRecorder::MessageRecorder() {
    previous_ = SetMessageAnswerer(
        [this](const QString& text, const QString& caption, MessageButtons buttons) {
            return answer(text, caption, buttons);
        });
}

MessageRecorder::~MessageRecorder() { SetMessageAnswerer(std::move(previous_)); }

void MessageRecorder::queueAnswer(MessageAnswer answer) { queued_.push_back(answer); }

void MessageRecorder::setDefaultAnswer(MessageAnswer answer) { default_ = answer; }

void MessageRecorder::setAction(std::function<void(const Message&)> action) {
    action_ = std::move(action);
}

std::vector<QString> MessageRecorder::texts() const {
    std::vector<QString> out;
    for (const Message& m : messages_) out.push_back(m.text);
    return out;
}

MessageAnswer MessageRecorder::answer(const QString& text, const QString& caption,
                                      MessageButtons buttons) {
    // Recorded before the action runs, so that the action already finds this box as the last of
    // messages().
    messages_.push_back({text, caption, buttons});
    if (action_) action_(messages_.back());
    if (buttons == MessageButtons::Ok) return MessageAnswer::Ok;
    if (queued_.empty()) return default_;
    MessageAnswer a = queued_.front();
    queued_.pop_front();
    return a;
}

}  // namespace ui
