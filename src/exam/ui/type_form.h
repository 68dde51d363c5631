#pragma once
// The typing test window: the source text above, the examinee's text below,
// each typed character coloured blue when it matches the source at the same
// byte position and red when it does not, the covered part of the source
// underlined, and a 15-minute typing clock of its own. A new window is made
// for each visit; it can be left only through its exit action, which stores
// the typed text (as rich text, colours included), the typing time left and
// the typing score record.
//
// Positions are GBK byte positions, as the exam counts texts: a Chinese
// character is two positions. The edits count QString units; the window maps
// between the two with a text::GbkLayout of each text.

#include <QColor>
#include <QDialog>
#include <QTimer>
#include <cstddef>
#include <string>

#include "platform/text/gbk_layout.h"

class QLabel;
class QLineEdit;
class QPushButton;
class QTextEdit;
class TypeSourceEdit;
class TypeTargetEdit;

class TTypeForm : public QDialog {
    Q_OBJECT

public:
    enum class TextStyle { None, Underline };

    explicit TTypeForm(QWidget* parent = nullptr);
    ~TTypeForm() override;

    // Controls, named as on the form.
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    TypeSourceEdit* SourceRich = nullptr;
    TypeTargetEdit* targetRich = nullptr;
    QLineEdit* Edit1 = nullptr;
    QPushButton* ExitBitBtn = nullptr;
    QTimer Timer1;  // the typing clock: 1000 ms, started by FormShow

    // Leading positions of the typed text that have been compared and coloured.
    int ComparedPos = 0;
    // Typing time left, in seconds.
    int TypeRemainSeconds = 0;

    // -1 once the exit action has run: the only state in which the window
    // may close.
    int modalResult() const { return modalResult_; }

    // Handlers. FormShow runs when the window is first shown; the others are
    // connected to their controls and may be called directly.
    void FormShow();
    void Timer1Timer();
    void targetRichChange();
    // Returns true when the key is to be dropped.
    bool targetRichKeyDown(QKeyEvent* e);
    void targetRichKeyUp(QKeyEvent* e);
    void SourceRichKeyDown(QKeyEvent* e);
    void FormKeyDown(QKeyEvent* e);
    bool FormCloseQuery();
    // The exit action: also run by the typing clock at its limit and by the
    // exam clock at time-out.
    void ExitBitBtnClick();

    // Gives `length` positions of `edit` from `start` the colour and style.
    // A range that starts or ends inside a two-byte character takes in the
    // whole character.
    void ColorRange(QTextEdit* edit, std::size_t start, TextStyle style, const QColor& color,
                    std::size_t length);

    // The colours of the window.
    static QColor RightColor() { return QColor(0, 0, 255); }
    static QColor WrongColor() { return QColor(255, 0, 0); }
    QColor WindowTextColor() const;

    // Escape and every other way of rejecting the dialog are refused.
    void reject() override;

protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildControls();
    void applyFormat(QTextEdit* edit, qsizetype from, qsizetype to, TextStyle style,
                     const QColor& color);
    // Scrolls the source box so that the line holding QString index `index`
    // is in view.
    void scrollSourceTo(qsizetype index);
    // Underlines the source up to QString index `end` (and no further), as
    // an extra selection of the source box: the text's own formats, and so
    // its layout, stay as they are.
    void underlineSourceTo(qsizetype end);
    const text::GbkLayout& layoutOf(const QTextEdit* edit) const;
    std::size_t caretBytePos();
    void storeAndScore();

    int modalResult_ = 0;
    bool shown_ = false;
    bool inChange_ = false;  // our own formatting changes also signal a change
    bool exited_ = false;
    text::GbkLayout sourceLayout_;
    text::GbkLayout targetLayout_;
    // True while the source's characters have the window-text colour and no
    // style, and the underline of [0, sourceUnderlineEnd_) (QString indices)
    // is drawn over them. False when it was loaded with formatting of its
    // own, until the first full reset; till then it is underlined through its
    // character formats.
    bool sourcePlain_ = false;
    qsizetype sourceUnderlineEnd_ = 0;
};

// The typing window of the current visit; null when none is open.
extern TTypeForm* TypeForm;
