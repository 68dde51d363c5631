/*
 * Builds a fixed-size dialog of one text line and one button. The button ends it through done,
 * which does not pass through reject, so the empty reject can swallow Escape without blocking the
 * button. Each showing by the program places the window afresh.
 */
#include "exam/ui/frm_exit.h"

#include <QLabel>
#include <QPushButton>
#include <QShowEvent>

#include "exam/ui/main_form.h"
#include "platform/ui/fonts.h"
#include "platform/ui/window_placement.h"

namespace {

constexpr int kWidth = 460;
constexpr int kHeight = 130;

}  // namespace

TfrmExit::TfrmExit(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
    setObjectName(QStringLiteral("frmExit"));
    setWindowTitle(QStringLiteral("考试结束"));
    setFont(ui::ExamFont(13));
    setFixedSize(kWidth, kHeight);

    // The message's own blanks centre the short text; the label centres what
    // it is given, so both messages sit in the middle of the window.
    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setGeometry(16, 30, kWidth - 32, 26);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignVCenter);
    Label1->setFont(ui::ExamFont(16));

    Button1 = new QPushButton(QStringLiteral("确定"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    // Centred with 18 pixels left below: x is (460 - 75) / 2 = 192, y is 130 - 25 - 18 = 87.
    Button1->setGeometry((kWidth - 75) / 2, kHeight - 25 - 18, 75, 25);
    Button1->setDefault(true);
    connect(Button1, &QPushButton::clicked, this, &TfrmExit::Button1Click);
}

void TfrmExit::Button1Click() { done(kOk); }

void TfrmExit::reject() {}

void TfrmExit::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // Showings that come from the window system, such as a restore, keep the window where it is.
    if (event->spontaneous()) return;
    if (MainForm) {
        QRect frame = frameGeometry();
        frame.moveCenter(MainForm->frameGeometry().center());
        move(frame.topLeft());
    } else {
        ui::CentreOnDesktop(this);
    }
}
