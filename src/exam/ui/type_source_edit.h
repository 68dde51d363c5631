#pragma once
// The source box of the typing window: shows the text to copy and nothing can
// be done with it. No selection (by mouse or keys), no context menu, no drag
// out of it and no drop into it; every key is handed to the window's handler
// and then dropped, so copy shortcuts have no effect either. The window still
// scrolls it along by moving its caret.

#include <QTextEdit>
#include <functional>

class TypeSourceEdit : public QTextEdit {
    Q_OBJECT

public:
    explicit TypeSourceEdit(QWidget* parent = nullptr);

    // Called for every key press before it is dropped.
    std::function<void(QKeyEvent*)> onKeyDown;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void keyReleaseEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    QMimeData* createMimeDataFromSelection() const override;
};
