#include "grading/ui/process_manager.h"

#include <QApplication>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <algorithm>

#include "grading/ui/frm_in_process.h"

TfrmInProcess* TProcessManager::ShowProgress(const std::string& text, int min, int max,
                                             int position) {
    auto* window = new TfrmInProcess();
    // The application owns the window: whatever is left of it goes with the
    // application, even when a caller never closes it.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, window, &QObject::deleteLater);

    // Pending events run inside these setters; a handler may close the window.
    QPointer<TfrmInProcess> alive(window);
    window->setInfoText(text);
    if (!alive) return nullptr;
    window->setMin(min);
    window->setMax(std::max(max, min));
    window->setPosition(position);
    if (!alive) return nullptr;
    window->btnCancel->setEnabled(false);
    window->show();
    QCoreApplication::processEvents();
    return alive.data();
}

void TProcessManager::StepProgress(TfrmInProcess* window, const std::string& text, int step) {
    if (!window) return;
    QPointer<TfrmInProcess> alive(window);
    if (!text.empty()) {
        window->setInfoText(text);
        if (!alive) return;
    }
    if (!window->btnCancel->isEnabled()) window->btnCancel->setEnabled(true);
    window->stepBy(step);
    QCoreApplication::processEvents();
}

void TProcessManager::CloseProgress(TfrmInProcess* window) {
    if (!window) return;
    window->btnCancel->setEnabled(false);
    delete window;
}
