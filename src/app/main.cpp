// exam-client: the examinee's program. Start-up opens the system question bank,
// runs the login window modally and, only when the login ends with success,
// creates the exam windows and runs the message loop.

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <cstdio>
#include <exception>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/dm.h"
#include "core/settings.h"
#include "exam/ui/float_window.h"
#include "exam/ui/main_form.h"
#include "exam/ui/select_form.h"
#include "grading/office_setup.h"
#include "login/ui/login_form.h"
#include "platform/ui/exam_application.h"
#include "platform/ui/message_box.h"
#include "platform/office/ole.h"

namespace {

const QString kTitle = QStringLiteral("一级WINDOWS无纸化考试系统");

// A fault that stops the program before the login: said on the terminal and in
// a box, for whoever started it.
int Refuse(const QString& text) {
    std::fprintf(stderr, "exam-client: %s\n", text.toLocal8Bit().constData());
    ui::ShowMessage(text, kTitle);
    return 1;
}

// The settings, or a message saying what is wrong with them.
bool LoadSettings(int argc, char** argv, Settings& settings, QString& error) {
    try {
        std::vector<std::string> rest;
        settings = Settings::load(argc, argv, &rest);
        if (rest.size() > 1) {
            error = QStringLiteral("考试系统的设置有误：\nunknown option %1")
                        .arg(QString::fromStdString(rest[1]));
            return false;
        }
        return true;
    } catch (const std::exception& e) {
        error = QStringLiteral("考试系统的设置有误：\n") + QString::fromUtf8(e.what());
        return false;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Qt takes its own options (-platform ...) out of argv here.
    ui::ExamApplication app(argc, argv);
    QApplication::setApplicationDisplayName(kTitle);

    Settings settings;
    QString settingsError;
    if (!LoadSettings(argc, argv, settings, settingsError)) return Refuse(settingsError);

    // The data module belongs to the application and goes before it.
    Tdm module(std::move(settings), &app);
    dm = &module;
    try {
        dm->OpenSystemBank();
    } catch (const std::exception& e) {
        return Refuse(QStringLiteral("无法打开系统题库，考试系统不能启动。\n") +
                      QString::fromUtf8(e.what()));
    }

    // The exam's office session outlives the windows that use it, and is
    // handed back before the data module goes, whichever way main() ends.
    std::shared_ptr<office::uno::OfficeSession> officeSession;
    struct ProviderReset {
        ~ProviderReset() { office::SetOleProvider(nullptr); }
    } providerReset;
    // Declared after the data module, so the windows go before it does.
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TSelectForm> selectForm;
    std::unique_ptr<TFloatWindow> floatWindow;
    try {
        TLoginForm LoginForm;
        if (LoginForm.exec() != TLoginForm::kEntered) return 0;
    } catch (...) {
        // A failure of the login itself ends the run without a word.
        return 1;
    }
    try {
        // Nothing starts yet: the office is started when a task document is
        // opened or a section is graded.
        officeSession = InstallOfficeSession(dm->settings(), dm->TicketNo);
    } catch (const std::exception& e) {
        return Refuse(QStringLiteral("考试系统的设置有误：\n") + QString::fromUtf8(e.what()));
    }
    try {
        mainForm = std::make_unique<TMainForm>();
        MainForm = mainForm.get();
        selectForm = std::make_unique<TSelectForm>();
        SelectForm = selectForm.get();
        floatWindow = std::make_unique<TFloatWindow>();
        FloatWindow = floatWindow.get();
    } catch (...) {
        // A window that cannot be made ends the run without a word.
        return 1;
    }

    // A desktop without a window manager does not maximise: start at the
    // size of the screen so that the window is whole there too.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        MainForm->setGeometry(screen->availableGeometry());
    MainForm->showMaximized();
    const int rc = app.exec();
    FloatWindow = nullptr;
    SelectForm = nullptr;
    MainForm = nullptr;
    return rc;
}
