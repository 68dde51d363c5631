#pragma once
// The application object of the exam client. An error that leaves an event
// handler is shown in one message box (its what() text, under the
// application's title) and the program goes on with the next event.

#include <QApplication>

namespace ui {

class ExamApplication : public QApplication {
    Q_OBJECT

public:
    ExamApplication(int& argc, char** argv);

    bool notify(QObject* receiver, QEvent* event) override;

    // Delivers the event through `app`'s ordinary QApplication::notify; an
    // exception coming out of it is shown and the event counts as not handled.
    // notify() runs on this; tests call it directly under their own application
    // object.
    static bool DeliverGuarded(QApplication& app, QObject* receiver, QEvent* event);

    // The box shown for an error that left a handler: the text, the
    // application's display name as caption, an OK button.
    static void ShowHandlerError(const QString& message);
};

}  // namespace ui
