#include "platform/ui/exam_application.h"

#include <exception>

#include "platform/ui/message_box.h"

namespace ui {

ExamApplication::ExamApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool ExamApplication::notify(QObject* receiver, QEvent* event) {
    return DeliverGuarded(*this, receiver, event);
}

bool ExamApplication::DeliverGuarded(QApplication& app, QObject* receiver, QEvent* event) {
    // The box is shown after the handler's frames are gone, outside the catch
    // block, so that nothing of the failed handler is still running under it.
    QString message;
    try {
        return app.QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        message = QString::fromUtf8(e.what());
    } catch (...) {
        message = QStringLiteral("未知错误");
    }
    ShowHandlerError(message);
    return false;
}

void ExamApplication::ShowHandlerError(const QString& message) {
    QString caption = QApplication::applicationDisplayName();
    ShowMessage(message.isEmpty() ? QStringLiteral("未知错误") : message, caption,
                MessageButtons::Ok);
}

}  // namespace ui
