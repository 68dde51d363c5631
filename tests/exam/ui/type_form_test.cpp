/*
 * Drives the typing window through real Qt events against a temporary question bank and examinee
 * database, then checks the colours, the underlining, the clock, the stored fields and the score
 * record. The fixture builds the databases and points the global dm at them; a test then adds the
 * typing question, opens the window, types into it and reads the results back through the form or
 * the database. That order matters, because the window takes its text and remaining time from the
 * C001 row when it opens. Colours and Underlines turn the formatting into short strings, so one
 * comparison covers a whole text.
 */
#include "exam/ui/type_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <filesystem>
#include <memory>
#include <string>

#include "core/dm.h"
#include "core/keys.h"
#include "core/schema.h"
#include "exam/ui/type_source_edit.h"
#include "exam/ui/type_target_edit.h"
#include "platform/text/gbk.h"
#include "platform/text/rtf.h"
#include "platform/ui/message_recorder.h"
#include "scoring/score_record.h"
#include "support/temp_dir.h"

namespace {

const std::string kTicket = "CD123456789";

// Database texts are held as GBK bytes, while the literals here are UTF-8. One Chinese character
// therefore counts as two in ComparedPos and in the score, but as one in a QString.
std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }
QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// A system question bank with the examinee's row and an examinee database with
// a single-choice question and the typing question, both in a temp folder; the
// global data module points at them.
class TypeFormTest : public ::testing::Test {
protected:
    // The order is fixed: the bank must exist before the module opens it, and the ticket number
    // and work folder must be set before the path of the examinee database can be asked for.
    // TbKsStk stays open at the end, because addTypingQuestion appends to it.
    void SetUp() override {
        settings_.BankPath = dir_ / "bank.mdb";
        settings_.WorkRoot = dir_ / "work";
        auto bank = schema::CreateSystemBank(settings_.BankPath, settings_);
        db::Statement add(bank, G("insert into 考生信息 (zkh, xm, zsj) values (:zkh, :xm, 5400)"));
        add.setParam("zkh", db::Value::text(kTicket));
        add.setParam("xm", db::Value::text(G("张三")));
        add.execute();
        // Lets go of this connection to the bank before the module opens the same file.
        bank.reset();

        module_ = std::make_unique<Tdm>(settings_);
        dm = module_.get();
        dm->OpenSystemBank();
        dm->TicketNo = kTicket;
        dm->WorkDir = dm->WorkDirFor(kTicket);
        std::filesystem::create_directories(dm->WorkDirPath());
        // The connection is a temporary that ends with this statement, so the tables are created
        // and the file is released before OpenExamineeDb runs.
        schema::CreateExamineeTables(
            *db::Connection::create(dm->ExamineeDbFile(), ExamineeDbKeyOf(settings_)));
        dm->OpenExamineeDb();
        dm->TbKsStk.open();
        dm->TbKsStk.append();
        // A row that is not a typing question comes first, so the window has to look up its own
        // row and cannot simply take the first one.
        dm->TbKsStk.setField("st_no", db::Value::text("A001"));
        dm->TbKsStk.setField("st_lr", db::Value::text(G("不是打字题")));
        dm->TbKsStk.post();
    }

    // The form goes first because it works through dm. The global is cleared before the module is
    // destroyed, so it does not point at a dead object between tests.
    void TearDown() override {
        form_.reset();
        dm = nullptr;
        module_.reset();
    }

    // Left at their defaults, typed and secondsLeft describe a first visit: no earlier text and no
    // stored time, which the window turns into 900 seconds. SetUp must have opened TbKsStk.
    void addTypingQuestion(const std::string& sourceGbk, const std::string& typed = "",
                           const std::string& secondsLeft = "") {
        dm->TbKsStk.append();
        dm->TbKsStk.setField("st_no", db::Value::text("C001"));
        dm->TbKsStk.setField("st_lr", db::Value::text(sourceGbk));
        dm->TbKsStk.setField("st_hj", db::Value::text(typed));
        dm->TbKsStk.setField("st_da", db::Value::text(secondsLeft));
        dm->TbKsStk.post();
    }

    // Opens a new typing window as the main window does. The typing clock is
    // stopped again at once: the tests tick it by hand.
    TTypeForm& open() {
        // If a form were still held here, the new one would be constructed before the old one is
        // destroyed. Tests that visit twice call closeForm first, which also ends the life of the
        // reference returned earlier.
        form_ = std::make_unique<TTypeForm>();
        form_->show();
        EXPECT_TRUE(form_->Timer1.isActive());
        form_->Timer1.stop();
        return *form_;
    }

    void closeForm() { form_.reset(); }

    // Reads through a separate query on the examinee connection and not through TbKsStk, so the
    // result is what was really posted to the table and not a value still in an edit buffer.
    std::string storedField(const char* column) {
        db::Query q(dm->ksconn,
                    G(std::string("select ") + column + " as v from 考生试题 where st_no='C001'"));
        q.open();
        return q.fieldText("v");
    }

    std::vector<std::string> typingRecord() { return ReadSectionRecord(2); }

    // Typing: keys for ASCII, an input method's committed text for the rest.
    void typeKeys(const char* ascii) { QTest::keyClicks(form_->targetRich, ascii); }
    // QTest can only send keys, so Chinese text arrives the way an input method delivers it.
    // sendEvent is synchronous: the form has already reacted when this returns.
    void commitText(const char* utf8) {
        QInputMethodEvent e;
        e.setCommitString(Q(utf8));
        QApplication::sendEvent(form_->targetRich, &e);
    }
    void key(Qt::Key k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(form_->targetRich, k, mods);
    }

    QString typedText() const { return form_->targetRich->toPlainText(); }

    TempDir dir_;
    Settings settings_;
    std::unique_ptr<Tdm> module_;
    std::unique_ptr<TTypeForm> form_;
};

// Finds the format stored in the document for the character at pos. A position that lies in no
// fragment, such as the break between two paragraphs, gives an empty format, which the callers
// show as '-'.
QTextCharFormat FormatAt(const QTextDocument* doc, int pos) {
    QTextBlock b = doc->findBlock(pos);
    for (auto it = b.begin(); !it.atEnd(); ++it)
        if (it.fragment().contains(pos)) return it.fragment().charFormat();
    return {};
}

// One letter per character of the box: B blue, R red, - anything else.
std::string Colours(const QTextEdit* edit) {
    std::string s;
    const QString t = edit->toPlainText();
    for (int i = 0; i < t.size(); ++i) {
        QTextCharFormat f = FormatAt(edit->document(), i);
        // An unset foreground would still return a brush with a colour, so the property is tested
        // first; text that was never coloured then yields an invalid QColor and not a real one.
        QColor c = f.hasProperty(QTextFormat::ForegroundBrush) ? f.foreground().color() : QColor();
        s += c == QColor(0, 0, 255) ? 'B' : c == QColor(255, 0, 0) ? 'R' : '-';
    }
    return s;
}

// One letter per character: U shown underlined (by its own format or by an
// extra selection drawn over it), - not.
std::string Underlines(const QTextEdit* edit) {
    std::string s;
    const QString t = edit->toPlainText();
    const auto overlays = edit->extraSelections();
    for (int i = 0; i < t.size(); ++i) {
        bool under = FormatAt(edit->document(), i).fontUnderline();
        for (const QTextEdit::ExtraSelection& x : overlays)
            if (x.format.fontUnderline() && x.cursor.selectionStart() <= i &&
                i < x.cursor.selectionEnd())
                under = true;
        s += under ? 'U' : '-';
    }
    return s;
}

TEST_F(TypeFormTest, FirstVisitShowsTheSourceAndStartsTheClockAt15Minutes) {
    addTypingQuestion(G("计算机 abc"));
    TTypeForm& f = open();
    EXPECT_EQ(f.windowTitle(), Q("一级Windows无纸化考试－打字测试"));
    EXPECT_EQ(f.SourceRich->toPlainText(), Q("计算机 abc"));
    EXPECT_EQ(typedText(), QString());
    EXPECT_EQ(f.TypeRemainSeconds, 900);
    EXPECT_EQ(f.ComparedPos, 0);
    EXPECT_TRUE(f.SourceRich->isReadOnly());
    EXPECT_EQ(f.size(), QSize(710, 471));
    // One tick by hand takes 900 to 899 seconds, which is 14 * 60 + 59.
    f.Timer1Timer();
    EXPECT_EQ(f.Edit1->text(), Q("还剩 14 分 59 秒"));
}

TEST_F(TypeFormTest, WrongCharacterIsRedAmongBlueOnesAndTheCoveredSourceIsUnderlined) {
    addTypingQuestion("abcdef");
    TTypeForm& f = open();
    // X stands against b and is the one mismatch, so the colours are B, R, B, B. The underline
    // depends on how much was typed and not on whether it was right, so it covers four of the six
    // source characters.
    typeKeys("aXcd");
    EXPECT_EQ(Colours(f.targetRich), "BRBB");
    EXPECT_EQ(Underlines(f.SourceRich), "UUUU--");
    EXPECT_EQ(f.ComparedPos, 4);
}

TEST_F(TypeFormTest, SourceBoxScrollsAlongWithTheTyping) {
    std::string line = "0123456789\n";
    std::string source;
    // Forty lines are more than the source box can show, so it has to scroll to keep up.
    for (int i = 0; i < 40; ++i) source += line;
    addTypingQuestion(source);
    TTypeForm& f = open();
    QScrollBar* bar = f.SourceRich->verticalScrollBar();
    EXPECT_EQ(bar->value(), 0);
    for (int i = 0; i < 30; ++i) {
        typeKeys("0123456789");
        key(Qt::Key_Return);
    }
    typeKeys("01234");
    // A line is ten digits plus its line break, so 30 lines and 5 digits make 335. With ASCII text
    // the byte position and the character position are the same number, which lets the test reuse
    // it as a cursor position.
    ASSERT_EQ(f.ComparedPos, 30 * 11 + 5);
    // Looks for the absence of red and not for a string of B, because the line breaks belong to no
    // fragment and show up as '-'.
    EXPECT_EQ(Colours(f.targetRich).find('R'), std::string::npos);
    EXPECT_GT(bar->value(), 0);
    // The line of the typing position is in view.
    QTextCursor at(f.SourceRich->document());
    at.setPosition(30 * 11 + 5);
    QRect r = f.SourceRich->cursorRect(at);
    EXPECT_GE(r.top(), 0);
    EXPECT_LE(r.bottom(), f.SourceRich->viewport()->height());
}

TEST_F(TypeFormTest, ChineseCharactersAreComparedAsWholes) {
    addTypingQuestion(G("中文ab种"));
    // The source is 2 + 2 + 1 + 1 + 2 bytes long. The third typed character covers bytes 4 and 5
    // and the fourth covers bytes 6 and 7, so typed and source characters line up by byte and not
    // by character index.
    TTypeForm& f = open();
    commitText("中");  // right: blue as a whole
    commitText("文");
    commitText("汉");  // where the source has the two ASCII characters "ab": red
    commitText("中");  // where the source has 种, which shares the lead byte: red
    EXPECT_EQ(typedText(), Q("中文汉中"));
    EXPECT_EQ(Colours(f.targetRich), "BBRR");
    EXPECT_EQ(f.ComparedPos, 8);
    // Eight typed bytes cover the whole source, 中文ab种 (eight bytes).
    EXPECT_EQ(Underlines(f.SourceRich), "UUUUU");
}

TEST_F(TypeFormTest, ComposingIsNotComparedUntilCommitted) {
    addTypingQuestion(G("中文"));
    TTypeForm& f = open();
    QList<QInputMethodEvent::Attribute> attrs;
    attrs << QInputMethodEvent::Attribute(QInputMethodEvent::Cursor, 5, 1, QVariant());
    // Text still being composed is shown by the box but is not part of its document, so
    // toPlainText stays empty until the commit. The committed character then moves ComparedPos by
    // its two bytes.
    QInputMethodEvent composing(Q("zhong"), attrs);
    QApplication::sendEvent(f.targetRich, &composing);
    EXPECT_EQ(typedText(), QString());
    EXPECT_EQ(f.ComparedPos, 0);
    QInputMethodEvent done;
    done.setCommitString(Q("中"));
    QApplication::sendEvent(f.targetRich, &done);
    EXPECT_EQ(typedText(), Q("中"));
    EXPECT_EQ(Colours(f.targetRich), "B");
    EXPECT_EQ(f.ComparedPos, 2);
}

TEST_F(TypeFormTest, BackspaceAndRetypeRecolour) {
    addTypingQuestion(G("abc中文"));
    TTypeForm& f = open();
    typeKeys("abX");
    EXPECT_EQ(Colours(f.targetRich), "BBR");
    // Backspace takes ComparedPos from 3 back to 2. Without that, the c typed next would end at 3,
    // not past the old position, and would not be compared.
    key(Qt::Key_Backspace);
    EXPECT_EQ(f.ComparedPos, 2);
    EXPECT_EQ(Underlines(f.SourceRich), "UU---");
    typeKeys("c");
    EXPECT_EQ(Colours(f.targetRich), "BBB");
    EXPECT_EQ(f.ComparedPos, 3);

    commitText("文");  // wrong: the source has 中 here
    EXPECT_EQ(Colours(f.targetRich), "BBBR");
    // The wrong character took two bytes, so one Backspace takes the position from 5 to 3. The two
    // right ones then bring it to 3 + 2 + 2 = 7, the length of the whole source.
    key(Qt::Key_Backspace);
    EXPECT_EQ(f.ComparedPos, 3);
    commitText("中");
    commitText("文");
    EXPECT_EQ(Colours(f.targetRich), "BBBBB");
    EXPECT_EQ(f.ComparedPos, 7);
    EXPECT_EQ(Underlines(f.SourceRich), "UUUUU");
}

TEST_F(TypeFormTest, DeleteAndArrowsLowerTheComparedPositionButTheMouseDoesNot) {
    addTypingQuestion("abcdefgh");
    TTypeForm& f = open();
    typeKeys("abcd");
    ASSERT_EQ(f.ComparedPos, 4);

    // Works out where the caret would be drawn at position 1, so that the click lands there
    // whatever the font is.
    QTextCursor at1 = f.targetRich->textCursor();
    at1.setPosition(1);
    QPoint where = f.targetRich->cursorRect(at1).center();
    QTest::mouseClick(f.targetRich->viewport(), Qt::LeftButton, {}, where);
    ASSERT_EQ(f.targetRich->textCursor().position(), 1);
    EXPECT_EQ(f.ComparedPos, 4);
    // Typing there is not compared: the caret did not move past ComparedPos.
    typeKeys("X");
    EXPECT_EQ(typedText(), Q("aXbcd"));
    EXPECT_EQ(f.ComparedPos, 4);
    // Five characters are underlined although ComparedPos is 4: the underline follows the length
    // of the typed text, which grew by the uncompared X.
    EXPECT_EQ(Underlines(f.SourceRich), "UUUUU---");

    // An arrow key does lower it, and typing from there is compared again.
    key(Qt::Key_Left);
    EXPECT_EQ(f.ComparedPos, 1);
    key(Qt::Key_Delete);
    EXPECT_EQ(typedText(), Q("abcd"));
    EXPECT_EQ(f.ComparedPos, 1);
    // The caret goes from 1 to 2 and so passes ComparedPos, which starts a comparison: Y against b
    // gives red. Only the first two colours are checked, as the text behind the caret is not what
    // this test is about.
    typeKeys("Y");
    EXPECT_EQ(Colours(f.targetRich).substr(0, 2), "BR");
    EXPECT_EQ(f.ComparedPos, 2);
}

TEST_F(TypeFormTest, ExitStoresTextTimeAndScoreAndReEntryKeepsThem) {
    addTypingQuestion(G("中文abcd"));
    TTypeForm& f = open();
    commitText("中");
    // X and Y stand against the two bytes of 文, so both are wrong. The typed text is 2 + 1 + 1 = 4
    // bytes long, and the next character typed will meet the source's a.
    typeKeys("XY");
    f.Timer1Timer();
    f.Timer1Timer();
    f.Timer1Timer();
    // Closing is still refused here; the Exit action is what stores the data and ends the dialog
    // with -1.
    EXPECT_FALSE(f.FormCloseQuery());
    f.ExitBitBtnClick();
    EXPECT_EQ(f.modalResult(), -1);
    EXPECT_EQ(f.result(), -1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.Timer1.isActive());

    EXPECT_EQ(storedField("st_da"), "897");
    std::string rtf = storedField("st_hj");
    EXPECT_TRUE(text::IsRtf(rtf)) << rtf;
    EXPECT_EQ(text::RtfPlainText(text::ReadRtf(rtf)), G("中XY"));
    // 2 of 8 bytes match: 2.5, to the even 2.
    EXPECT_EQ(typingRecord(), std::vector<std::string>{"C001,1,type,2,,-1,"});
    closeForm();

    TTypeForm& again = open();
    EXPECT_EQ(typedText(), Q("中XY"));
    EXPECT_EQ(Colours(again.targetRich), "BRR");
    EXPECT_EQ(again.TypeRemainSeconds, 897);
    // The stored text comes back with its colours, but the comparison position starts again from
    // 0.
    EXPECT_EQ(again.ComparedPos, 0);
    again.Timer1Timer();
    EXPECT_EQ(again.Edit1->text(), Q("还剩 14 分 56 秒"));
    // Going on at the end compares the whole text again, with the same result.
    typeKeys("a");
    EXPECT_EQ(Colours(again.targetRich), "BRRB");
    again.ExitBitBtnClick();
    // The record still has one entry: leaving a second time replaces the earlier score and does
    // not add another line.
    EXPECT_EQ(typingRecord(), std::vector<std::string>{"C001,1,type,4,,-1,"});  // 3 of 8: 3.75
    EXPECT_EQ(storedField("st_da"), "896");
}

// The score is ten times the share of source bytes that match. Halves go to the even neighbour, so
// 2.5 and 7.5 move in opposite directions. Typing beyond the end of the source adds nothing to the
// 10 points.
TEST_F(TypeFormTest, ScoresRoundHalvesToEvenAndCannotPassTen) {
    struct Case {
        const char* typed;
        const char* record;
    } cases[] = {
        {"a", "C001,1,type,2,,-1,"},          // a quarter: 2.5 gives 2
        {"abc", "C001,1,type,8,,-1,"},        // three quarters: 7.5 gives 8
        {"abcdefgh", "C001,1,type,10,,-1,"},  // longer than the source
        {"", "C001,1,type,0,,-1,"},
    };
    addTypingQuestion("abcd");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Each visit starts from what the previous one stored: clear it first.
        TTypeForm& f = open();
        f.targetRich->clear();
        typeKeys(c.typed);
        f.ExitBitBtnClick();
        EXPECT_EQ(typingRecord(), std::vector<std::string>{c.record});
        closeForm();
    }
}

// With an empty source there is no length to divide by, so the score must come out as 0.
// Characters typed beyond the end of the source count as wrong and turn red.
TEST_F(TypeFormTest, EmptySourceScoresZero) {
    addTypingQuestion("");
    TTypeForm& f = open();
    typeKeys("abc");
    EXPECT_EQ(Colours(f.targetRich), "RRR");
    f.ExitBitBtnClick();
    EXPECT_EQ(typingRecord(), std::vector<std::string>{"C001,1,type,0,,-1,"});
}

TEST_F(TypeFormTest, TimeRunningOutStoresFirstThenShowsTheMessage) {
    addTypingQuestion("abcd", "", "1");
    TTypeForm& f = open();
    EXPECT_EQ(f.TypeRemainSeconds, 1);
    typeKeys("ab");

    ui::MessageRecorder boxes;
    bool storedBeforeBox = false;
    // The check runs while the message is being reported, which is the moment that matters: by
    // then the time, the score (2 of 4 bytes give 5) and the hidden window must already be in
    // place.
    boxes.setAction([&](const ui::MessageRecorder::Message&) {
        storedBeforeBox = storedField("st_da") == "-1" && !f.isVisible() &&
                          typingRecord() == std::vector<std::string>{"C001,1,type,5,,-1,"};
    });
    f.Timer1Timer();  // 0: nothing yet
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(f.Edit1->text(), Q("还剩 00 分 00 秒"));
    // Time is up below zero and not at zero, so one second left takes two ticks. The -1 is also
    // the value stored in st_da.
    f.Timer1Timer();  // -1: time is up
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text, Q("打字时间已用完，系统自动返回主界面！"));
    EXPECT_EQ(boxes.messages()[0].caption, Q("提示："));
    EXPECT_TRUE(storedBeforeBox);
    EXPECT_EQ(f.modalResult(), -1);
    EXPECT_FALSE(f.Timer1.isActive());
}

TEST_F(TypeFormTest, EveryCloseButTheExitActionIsRefused) {
    addTypingQuestion("abcd");
    TTypeForm& f = open();
    EXPECT_FALSE(f.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.windowFlags() & Qt::WindowSystemMenuHint);
    // Closing, Escape in either widget and reject() are separate ways out of a Qt dialog. A result
    // that is still 0 shows that none of them ended it.
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    QTest::keyClick(&f, Qt::Key_Escape);
    QTest::keyClick(f.targetRich, Qt::Key_Escape);
    f.reject();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.result(), 0);

    QTest::mouseClick(f.ExitBitBtn, Qt::LeftButton);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), -1);
    EXPECT_TRUE(f.FormCloseQuery());
}

TEST_F(TypeFormTest, PasteAttemptsLeaveTheTextUnchanged) {
    addTypingQuestion("abcdef");
    TTypeForm& f = open();
    typeKeys("ab");
    const QString before = typedText();
    QClipboard* clip = QGuiApplication::clipboard();
    clip->setText(Q("PASTED"));
    // A primary selection exists on some platforms only. Where it does, it gets its own text, so a
    // middle click would have something to paste.
    if (clip->supportsSelection()) clip->setText(Q("SELECTED"), QClipboard::Selection);

    key(Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(typedText(), before) << "Ctrl+V";
    key(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(typedText(), before) << "Shift+Insert";
    {
        // The Paste key found on some keyboards is sent as a plain key event without modifiers, so
        // a filter that only looked for Ctrl+V would miss it.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Paste, Qt::NoModifier);
        QApplication::sendEvent(f.targetRich, &press);
    }
    EXPECT_EQ(typedText(), before) << "Paste key";
    f.targetRich->paste();
    EXPECT_EQ(typedText(), before) << "paste slot";

    // Middle click: the primary selection's paste.
    QTest::mouseClick(f.targetRich->viewport(), Qt::MiddleButton, {}, QPoint(10, 10));
    EXPECT_EQ(typedText(), before) << "middle click";

    // Dropping text into the box.
    EXPECT_FALSE(f.targetRich->acceptDrops());
    QMimeData mime;
    mime.setText(Q("DROPPED"));
    QPoint at(10, 10);
    // A drop follows a drag enter in Qt, so both are sent in that order. They go to the viewport,
    // which receives mouse and drag events on behalf of a text box.
    QDragEnterEvent enter(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.targetRich->viewport(), &enter);
    QDropEvent drop(QPointF(at), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(f.targetRich->viewport(), &drop);
    EXPECT_EQ(typedText(), before) << "drop";

    // No context menu with a paste entry.
    EXPECT_EQ(f.targetRich->contextMenuPolicy(), Qt::NoContextMenu);
    QContextMenuEvent menu(QContextMenuEvent::Mouse, at, f.targetRich->viewport()->mapToGlobal(at));
    QApplication::sendEvent(f.targetRich->viewport(), &menu);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
    EXPECT_EQ(typedText(), before) << "context menu";

    // Typing itself still works.
    typeKeys("c");
    EXPECT_EQ(typedText(), Q("abc"));
}

TEST_F(TypeFormTest, SourceCannotBeSelectedOrCopied) {
    addTypingQuestion(G("不能复制的原文 abc"));
    TTypeForm& f = open();
    QClipboard* clip = QGuiApplication::clipboard();
    // A known text is put on the clipboard first; if any of the copy keys worked, it would be
    // replaced.
    clip->setText(Q("before"));
    QTest::keyClick(f.SourceRich, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(f.SourceRich, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(f.SourceRich, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_FALSE(f.SourceRich->textCursor().hasSelection());
    QWidget* vp = f.SourceRich->viewport();
    // A drag across the first line and a double click are the two usual ways to select with the
    // mouse, and neither may leave a selection.
    QTest::mousePress(vp, Qt::LeftButton, {}, QPoint(5, 8));
    QTest::mouseMove(vp, QPoint(200, 8));
    QTest::mouseRelease(vp, Qt::LeftButton, {}, QPoint(200, 8));
    QTest::mouseDClick(vp, Qt::LeftButton, {}, QPoint(20, 8));
    EXPECT_FALSE(f.SourceRich->textCursor().hasSelection());
    EXPECT_EQ(clip->text(), Q("before"));
    EXPECT_EQ(f.SourceRich->contextMenuPolicy(), Qt::NoContextMenu);
    // Keys typed into the source change nothing.
    QTest::keyClicks(f.SourceRich, "xyz");
    EXPECT_EQ(f.SourceRich->toPlainText(), Q("不能复制的原文 abc"));
}

TEST_F(TypeFormTest, KeyOnTheWindowItselfResetsTheComparedPosition) {
    addTypingQuestion("abcd");
    TTypeForm& f = open();
    typeKeys("ab");
    ASSERT_EQ(f.ComparedPos, 2);
    // A key that a control passes on is not the window's own.
    QTest::keyClick(f.ExitBitBtn, Qt::Key_F5);
    EXPECT_EQ(f.ComparedPos, 2);
    // setFocus takes effect in an active window only. Some platforms used for tests do not
    // activate windows, hence the skip below.
    QApplication::setActiveWindow(&f);
    f.setFocus();
    if (QApplication::focusWidget() != &f) GTEST_SKIP() << "the platform gave the window no focus";
    QTest::keyClick(&f, Qt::Key_F5);
    EXPECT_EQ(f.ComparedPos, 0);
}

TEST_F(TypeFormTest, MissingTypingQuestionIsReportedNotCrashed) {
    // The recorder is declared before the form and so outlives it. The form is built directly
    // because open() expects a running timer, and without a C001 row the clock must not start.
    ui::MessageRecorder boxes;
    TTypeForm f;
    f.show();
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_FALSE(f.Timer1.isActive());
    f.ExitBitBtnClick();  // nothing to store: reported, and the window closes
    EXPECT_EQ(boxes.messages().size(), 2u);
    EXPECT_EQ(f.modalResult(), -1);
}

// A picture of the window for a person to look at: EXAM_SHOTS_DIR=/some/dir.
TEST_F(TypeFormTest, Screenshot) {
    const char* shots = std::getenv("EXAM_SHOTS_DIR");
    if (!shots || !*shots) GTEST_SKIP() << "EXAM_SHOTS_DIR is not set";
    addTypingQuestion(
        G("计算机是一种能够按照程序运行，自动、高速处理海量数据的现代化智能电子设备。"
          "Computer 1946 年诞生于美国。\r\n第二段：键盘录入练习，注意全角与半角符号。"));
    TTypeForm& f = open();
    commitText("计算机是一种能够按照");
    // The first of these two characters differs from the source and the second matches, so the
    // picture shows red among blue. The ASCII word typed later stands against Chinese text.
    commitText("陈序");
    commitText("运行，自动、高速处理");
    typeKeys(" Computer");
    f.Timer1Timer();
    QDir().mkpath(QString::fromUtf8(shots));
    QPixmap shot = f.grab();
    EXPECT_TRUE(shot.save(QDir(QString::fromUtf8(shots)).filePath("type_form.png")));
}

}  // namespace
