#pragma once
// The box the examinee types into. Text gets in only by typing: through keys
// or an input method's committed text. Every way of pasting that a Linux
// desktop offers is closed: the paste shortcuts (the window's key handler
// drops them, and the box would insert nothing anyway), the context menu,
// dropping text into the box (also moving text inside it by dragging), and
// the middle-click paste of the primary selection. Undo is off: it would take
// back the window's colouring step by step, not the typing.

#include <QTextEdit>
#include <functional>

class TypeTargetEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit TypeTargetEdit(QWidget* parent = nullptr);

    // Key handlers of the window, called before the box handles the key. A
    // true result from onKeyDown drops the key.
    std::function<bool(QKeyEvent*)> onKeyDown;
    std::function<void(QKeyEvent*)> onKeyUp;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};
