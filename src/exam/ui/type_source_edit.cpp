#include "exam/ui/type_source_edit.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>

TypeSourceEdit::TypeSourceEdit(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setUndoRedoEnabled(false);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    // Read-only edits without interaction would otherwise not take the focus;
    // the box stays in the tab order, where its keys are swallowed.
    setFocusPolicy(Qt::StrongFocus);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
}

void TypeSourceEdit::keyPressEvent(QKeyEvent* e) {
    if (onKeyDown) onKeyDown(e);
    e->accept();
}

void TypeSourceEdit::keyReleaseEvent(QKeyEvent* e) { e->accept(); }

// The mouse only gives the box the focus: no caret, no selection, no drag.
void TypeSourceEdit::mousePressEvent(QMouseEvent* e) {
    setFocus(Qt::MouseFocusReason);
    e->accept();
}
void TypeSourceEdit::mouseMoveEvent(QMouseEvent* e) { e->accept(); }
void TypeSourceEdit::mouseReleaseEvent(QMouseEvent* e) { e->accept(); }
void TypeSourceEdit::mouseDoubleClickEvent(QMouseEvent* e) { e->accept(); }

// No menu at all, whatever the policy: its entries would paste or copy.
void TypeSourceEdit::contextMenuEvent(QContextMenuEvent* e) { e->accept(); }

bool TypeSourceEdit::canInsertFromMimeData(const QMimeData*) const { return false; }
void TypeSourceEdit::insertFromMimeData(const QMimeData*) {}
QMimeData* TypeSourceEdit::createMimeDataFromSelection() const { return new QMimeData; }
