#include "exam/ui/type_form.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QShowEvent>
#include <QStyle>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextLayout>
#include <algorithm>
#include <cmath>
#include <exception>

#include "core/dm.h"
#include "exam/type_compare.h"
#include "exam/type_score.h"
#include "exam/ui/main_form.h"
#include "exam/ui/type_rich_text.h"
#include "exam/ui/type_source_edit.h"
#include "exam/ui/type_target_edit.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "platform/ui/exam_application.h"
#include "platform/ui/message_box.h"
#include "platform/ui/window_placement.h"
#include "scoring/score_record.h"

TTypeForm* TypeForm = nullptr;

namespace {

// The typing section's number among the score records.
constexpr int kTypingSection = 2;

QFont SongFont(int pixelSize) {
    QFont f;
    f.setFamilies({QStringLiteral("SimSun"), QStringLiteral("宋体"), QStringLiteral("NSimSun"),
                   QStringLiteral("WenQuanYi Zen Hei"), QStringLiteral("Noto Sans CJK SC"),
                   QStringLiteral("Noto Serif CJK SC")});
    f.setPixelSize(pixelSize);
    return f;
}

void SetTextColor(QWidget* w, QPalette::ColorRole role, const QColor& c) {
    QPalette p = w->palette();
    p.setColor(role, c);
    w->setPalette(p);
}

void RefuseMissingDataModule() {
    if (!dm) throw ExamError("the data module is not there");
}

// The typing question: the first row of 考生试题 whose st_no starts with C.
void OpenTypingQuestion() {
    RefuseMissingDataModule();
    dm->FilterQuery.close();
    dm->FilterQuery.setParam("v_stno", db::Value::text("C%"));
    dm->FilterQuery.open();
    dm->FilterQuery.first();
}

}  // namespace

TTypeForm::TTypeForm(QWidget* parent) : QDialog(parent) {
    TypeForm = this;
    setWindowTitle(QStringLiteral("一级Windows无纸化考试－打字测试"));
    // A title bar without system menu and close box.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(710, 471);
    buildControls();

    Timer1.setInterval(1000);
    connect(&Timer1, &QTimer::timeout, this, &TTypeForm::Timer1Timer);
    connect(targetRich, &QTextEdit::textChanged, this, &TTypeForm::targetRichChange);
    targetRich->onKeyDown = [this](QKeyEvent* e) { return targetRichKeyDown(e); };
    targetRich->onKeyUp = [this](QKeyEvent* e) { targetRichKeyUp(e); };
    SourceRich->onKeyDown = [this](QKeyEvent* e) {
        SourceRichKeyDown(e);
        return true;
    };
    connect(ExitBitBtn, &QPushButton::clicked, this, &TTypeForm::ExitBitBtnClick);
}

TTypeForm::~TTypeForm() {
    Timer1.stop();
    if (TypeForm == this) TypeForm = nullptr;
}

void TTypeForm::buildControls() {
    const QFont song = SongFont(16);

    Label1 = new QLabel(QStringLiteral("打字时间为15分钟，如时间未用完，退出后可再次进入修改!"
                                       "                                    "),
                        this);
    Label1->setFont(song);
    SetTextColor(Label1, QPalette::WindowText, QColor(0, 0, 255));
    Label1->setGeometry(12, 8, 686, 22);

    SourceRich = new TypeSourceEdit(this);
    SourceRich->setFont(song);
    SourceRich->document()->setDefaultFont(song);
    SetTextColor(SourceRich, QPalette::Base, SourceRich->palette().color(QPalette::Button));
    SourceRich->setGeometry(12, 34, 686, 190);

    Label3 = new QLabel(
        QStringLiteral("请在下面的编辑框中录入上面的文字，蓝色表示正确，红色表示错误。"), this);
    Label3->setFont(song);
    SetTextColor(Label3, QPalette::WindowText, QColor(0, 0, 255));
    Label3->setGeometry(12, 230, 686, 22);

    targetRich = new TypeTargetEdit(this);
    targetRich->setFont(song);
    targetRich->document()->setDefaultFont(song);
    targetRich->setGeometry(12, 256, 686, 166);

    Edit1 = new QLineEdit(this);
    QFont clockFont = SongFont(16);
    Edit1->setFont(clockFont);
    SetTextColor(Edit1, QPalette::Text, QColor(255, 0, 0));
    // A display, not a place to type: it is rewritten every second.
    Edit1->setReadOnly(true);
    Edit1->setFocusPolicy(Qt::NoFocus);
    Edit1->setGeometry(12, 432, 220, 28);

    ExitBitBtn = new QPushButton(style()->standardIcon(QStyle::SP_DialogCloseButton),
                                 QStringLiteral("退出打字题"), this);
    ExitBitBtn->setFont(SongFont(14));
    // Enter in another control must not leave the test.
    ExitBitBtn->setAutoDefault(false);
    ExitBitBtn->setDefault(false);
    ExitBitBtn->setGeometry(566, 430, 132, 32);

    setTabOrder(SourceRich, targetRich);
    setTabOrder(targetRich, ExitBitBtn);
}

QColor TTypeForm::WindowTextColor() const { return SourceRich->palette().color(QPalette::Text); }

const text::GbkLayout& TTypeForm::layoutOf(const QTextEdit* edit) const {
    return edit == SourceRich ? sourceLayout_ : targetLayout_;
}

void TTypeForm::showEvent(QShowEvent* e) {
    QDialog::showEvent(e);
    if (e->spontaneous() || shown_) return;
    shown_ = true;
    ui::CentreOnDesktop(this);
    try {
        FormShow();
    } catch (const std::exception& ex) {
        ui::ExamApplication::ShowHandlerError(QString::fromUtf8(ex.what()));
    }
}

void TTypeForm::FormShow() {
    OpenTypingQuestion();
    std::string source = dm->FilterQuery.fieldText("st_lr");
    std::string typed = dm->FilterQuery.fieldText("st_hj");
    std::string secondsLeft = dm->FilterQuery.fieldText("st_da");

    {
        // Loading is no typing: the change handler stays out of it.
        QScopedValueRollback<bool> guard(inChange_, true);
        // A plain source shows the default text colour without style, which
        // is the state the change handler keeps it in; a source stored as rich
        // text keeps its own formatting until the first full reset.
        sourcePlain_ = !LoadStoredText(SourceRich, source);
        sourceUnderlineEnd_ = 0;
        sourceLayout_ = text::GbkLayout::fromQString(SourceRich->toPlainText());
        LoadStoredText(targetRich, typed);
        targetLayout_ = text::GbkLayout::fromQString(targetRich->toPlainText());
        QTextCursor end = targetRich->textCursor();
        end.movePosition(QTextCursor::End);
        targetRich->setTextCursor(end);
    }

    TypeRemainSeconds = typing::StoredTypingSeconds(secondsLeft);
    ComparedPos = 0;
    Timer1.start();
    targetRich->setFocus(Qt::OtherFocusReason);
}

void TTypeForm::Timer1Timer() {
    --TypeRemainSeconds;
    if (TypeRemainSeconds < 0 && TypeRemainSeconds > -5) {
        ExitBitBtnClick();
        ui::ShowMessage(text::Utf8ToGbk("打字时间已用完，系统自动返回主界面！"),
                        text::Utf8ToGbk("提示："));
    }
    Edit1->setText(text::GbkToQString(typing::CountdownText(TypeRemainSeconds)));
}

std::size_t TTypeForm::caretBytePos() {
    targetLayout_ = text::GbkLayout::fromQString(targetRich->toPlainText());
    return targetLayout_.bytePos(targetRich->textCursor().position());
}

void TTypeForm::targetRichChange() {
    if (inChange_) return;
    QScopedValueRollback<bool> guard(inChange_, true);

    // Characters still being composed are committed now, so that what is
    // compared is what the examinee sees in the box.
    if (QInputMethod* im = QGuiApplication::inputMethod()) im->commit();

    const std::size_t p = caretBytePos();
    const std::size_t typedLength = targetLayout_.byteCount();
    const qsizetype coveredEnd = sourceLayout_.indexRange(0, typedLength).second;

    if (static_cast<std::size_t>(ComparedPos) < p) {
        const typing::Comparison cmp = typing::CompareTyped(
            targetLayout_.bytes(), sourceLayout_.bytes(), static_cast<std::size_t>(ComparedPos), p);
        {
            // Several spans in one edit block, so that the box is laid out
            // once for all of them. A single span goes without: even an
            // edit block that changes nothing signals a change of the text.
            QTextCursor block(targetRich->document());
            const bool grouped = cmp.spans.size() > 1;
            if (grouped) block.beginEditBlock();
            for (const typing::ColorSpan& s : cmp.spans)
                ColorRange(targetRich, s.pos, TextStyle::None,
                           s.correct ? RightColor() : WrongColor(), s.len);
            if (grouped) block.endEditBlock();
        }
        // The source box scrolls along with the typing.
        scrollSourceTo(sourceLayout_.index(p));
        const qsizetype caret = targetLayout_.index(p);
        if (targetRich->textCursor().position() != caret) {
            QTextCursor tc = targetRich->textCursor();
            tc.setPosition(static_cast<int>(caret));
            targetRich->setTextCursor(tc);
        }
        ComparedPos = static_cast<int>(p);

        // Underlining the covered part adds to what is underlined already.
        if (sourcePlain_)
            underlineSourceTo(std::max(sourceUnderlineEnd_, coveredEnd));
        else
            ColorRange(SourceRich, 0, TextStyle::Underline, WindowTextColor(), typedLength);
    } else {
        // The whole source back to the window-text colour without style, then
        // the covered part underlined. Once the source is in that state it
        // stays there: only the underline moves.
        if (!sourcePlain_) {
            applyFormat(SourceRich, 0, sourceLayout_.length(), TextStyle::None, WindowTextColor());
            sourcePlain_ = true;
            sourceUnderlineEnd_ = 0;
        }
        underlineSourceTo(coveredEnd);
    }
}

void TTypeForm::scrollSourceTo(qsizetype index) {
    // What moving the source's caret to `index` would show, without moving
    // it: the caret of the source box is never drawn (the box has no text
    // interaction), and placing it costs several re-shapings of its line,
    // which on a long paragraph is the largest part of a keystroke.
    QTextDocument* doc = SourceRich->document();
    QTextBlock b = doc->findBlock(static_cast<int>(index));
    if (!b.isValid()) b = doc->lastBlock();
    const QTextLayout* layout = b.layout();
    if (!layout) return;
    QTextLine line = layout->lineForTextPosition(static_cast<int>(index) - b.position());
    if (!line.isValid() && layout->lineCount() > 0) line = layout->lineAt(layout->lineCount() - 1);
    if (!line.isValid()) return;
    const QRectF block = doc->documentLayout()->blockBoundingRect(b);
    const int top = static_cast<int>(block.top() + line.y());
    const int bottom = static_cast<int>(std::ceil(block.top() + line.y() + line.height()));
    QScrollBar* bar = SourceRich->verticalScrollBar();
    const int visible = SourceRich->viewport()->height();
    if (top < bar->value())
        bar->setValue(top);
    else if (bottom > bar->value() + visible)
        bar->setValue(bottom - visible);
}

void TTypeForm::underlineSourceTo(qsizetype end) {
    if (end == sourceUnderlineEnd_) return;
    sourceUnderlineEnd_ = end;
    // Drawn over the text rather than stored in its character formats: a
    // format change lays the whole paragraph out again, which on a long
    // source costs more than the rest of the keystroke together.
    QList<QTextEdit::ExtraSelection> underline;
    if (end > 0) {
        QTextEdit::ExtraSelection s;
        s.cursor = QTextCursor(SourceRich->document());
        s.cursor.setPosition(static_cast<int>(end), QTextCursor::KeepAnchor);
        s.format.setFontUnderline(true);
        underline.push_back(s);
    }
    SourceRich->setExtraSelections(underline);
}

void TTypeForm::ColorRange(QTextEdit* edit, std::size_t start, TextStyle style, const QColor& color,
                           std::size_t length) {
    auto [from, to] = layoutOf(edit).indexRange(start, length);
    applyFormat(edit, from, to, style, color);
}

namespace {

// True when every character of [from, to) already shows `color` with the
// underline as given: formatting it again would change nothing but would lay
// its paragraph out anew.
bool HasFormat(const QTextDocument* doc, int from, int to, const QColor& color, bool underline) {
    for (QTextBlock b = doc->findBlock(from); b.isValid() && b.position() < to; b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextFragment frag = it.fragment();
            const int start = frag.position();
            if (start + frag.length() <= from) continue;
            if (start >= to) break;
            const QTextCharFormat f = frag.charFormat();
            if (!f.hasProperty(QTextFormat::ForegroundBrush) ||
                f.foreground().style() != Qt::SolidPattern || f.foreground().color() != color ||
                f.fontUnderline() != underline)
                return false;
        }
    }
    return true;
}

}  // namespace

void TTypeForm::applyFormat(QTextEdit* edit, qsizetype from, qsizetype to, TextStyle style,
                            const QColor& color) {
    if (from >= to) return;
    const bool underline = style == TextStyle::Underline;
    if (HasFormat(edit->document(), static_cast<int>(from), static_cast<int>(to), color, underline))
        return;
    QTextCursor c(edit->document());
    c.setPosition(static_cast<int>(from));
    c.setPosition(static_cast<int>(to), QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(color);
    f.setFontUnderline(underline);
    c.mergeCharFormat(f);
}

bool TTypeForm::targetRichKeyDown(QKeyEvent* e) {
    const auto mods = e->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                                        Qt::MetaModifier);
    return e->matches(QKeySequence::Paste) ||
           (e->key() == Qt::Key_V && mods == Qt::ControlModifier) ||
           (e->key() == Qt::Key_Insert && mods == Qt::ShiftModifier);
}

void TTypeForm::targetRichKeyUp(QKeyEvent* e) {
    switch (e->key()) {
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
        case Qt::Key_Left:
        case Qt::Key_Up:
        case Qt::Key_Right:
        case Qt::Key_Down: {
            const std::size_t caret = caretBytePos();
            if (caret < static_cast<std::size_t>(ComparedPos))
                ComparedPos = static_cast<int>(caret);
            break;
        }
        default:
            break;
    }
}

void TTypeForm::SourceRichKeyDown(QKeyEvent* e) {
    // Every key is dropped by the box after this: nothing of the source can
    // be copied, selected or changed from the keyboard.
    e->accept();
}

void TTypeForm::keyPressEvent(QKeyEvent* e) {
    // Keys that reach the window from its controls are not the window's own;
    // the dialog's default handling (Escape rejects, Enter presses a button)
    // is not wanted either.
    QWidget* focus = focusWidget();
    if (focus == nullptr || focus == this) FormKeyDown(e);
    e->accept();
}

void TTypeForm::FormKeyDown(QKeyEvent*) { ComparedPos = 0; }

bool TTypeForm::FormCloseQuery() { return modalResult_ == -1; }

void TTypeForm::closeEvent(QCloseEvent* e) {
    if (FormCloseQuery())
        e->accept();
    else
        e->ignore();
}

void TTypeForm::reject() {}

void TTypeForm::ExitBitBtnClick() {
    if (exited_) return;
    exited_ = true;
    Timer1.stop();
    hide();
    try {
        storeAndScore();
    } catch (const std::exception& ex) {
        // Nothing more can be stored; the examinee goes back to the main
        // window rather than being left with a hidden window.
        ui::ExamApplication::ShowHandlerError(QString::fromUtf8(ex.what()));
    }
    modalResult_ = -1;
    setResult(-1);
    close();
    if (MainForm) MainForm->show();
}

void TTypeForm::storeAndScore() {
    OpenTypingQuestion();
    const std::string stNo = dm->FilterQuery.fieldText("st_no");
    const std::string rtf = DocumentRtf(*targetRich);

    db::Table& table = dm->TbKsStk;
    table.open();  // fresh rows: other windows write this table too
    if (!table.locate("st_no", stNo))
        throw DatabaseError("the typing question " + text::GbkToUtf8(stNo) +
                            " is missing from 考生试题");
    table.edit();
    try {
        table.setField("st_hj", db::Value::text(rtf));
        table.setField("st_da", db::Value::text(std::to_string(TypeRemainSeconds)));
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }

    const std::string typed = text::QStringToGbk(targetRich->toPlainText());
    const std::string source = text::QStringToGbk(SourceRich->toPlainText());
    StoreSectionScore(kTypingSection,
                      typing::TypingScoreRecord(stNo, typing::TypingScore(typed, source)));
}
