#include "exam/ui/type_target_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

TypeTargetEdit::TypeTargetEdit(QWidget* parent) : QTextEdit(parent) {
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setTabChangesFocus(true);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setAttribute(Qt::WA_InputMethodEnabled, true);
}

void TypeTargetEdit::keyPressEvent(QKeyEvent* e) {
    if (onKeyDown && onKeyDown(e)) {
        e->accept();
        return;
    }
    // Shift+Enter would insert a line separator, which has no place in the
    // compared text: it starts a new paragraph like Enter.
    if ((e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) &&
        (e->modifiers() & Qt::ShiftModifier)) {
        QKeyEvent plain(e->type(), e->key(), e->modifiers() & ~Qt::ShiftModifier, e->text(),
                        e->isAutoRepeat(), static_cast<ushort>(e->count()));
        QTextEdit::keyPressEvent(&plain);
        e->setAccepted(plain.isAccepted());
        return;
    }
    QTextEdit::keyPressEvent(e);
}

void TypeTargetEdit::keyReleaseEvent(QKeyEvent* e) {
    QTextEdit::keyReleaseEvent(e);
    if (onKeyUp) onKeyUp(e);
}

// The middle button pastes the primary selection on X11: it is refused here
// before the edit sees it (insertFromMimeData would refuse it as well).
void TypeTargetEdit::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QTextEdit::mousePressEvent(e);
}

void TypeTargetEdit::mouseReleaseEvent(QMouseEvent* e) {
    if (e->button() == Qt::MiddleButton) {
        e->accept();
        return;
    }
    QTextEdit::mouseReleaseEvent(e);
}

// No menu at all, whatever the policy: its entries would paste or copy.
void TypeTargetEdit::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

bool TypeTargetEdit::canInsertFromMimeData(const QMimeData*) const { return false; }
void TypeTargetEdit::insertFromMimeData(const QMimeData*) {}
