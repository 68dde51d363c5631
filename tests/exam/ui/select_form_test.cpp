// The objective question window, offscreen, driven by mouse and key events;
// message boxes are answered by the recorder.

#include "exam/ui/select_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/dm.h"
#include "exam/ui/disp_answer.h"
#include "exam/ui/select_radio_group.h"
#include "platform/text/gbk.h"
#include "platform/ui/message_recorder.h"
#include "support/examinee_db_fixture.h"
#include "support/save_shot.h"

namespace {

// SQL with Chinese table names, question texts and the module's settings go through here, because
// the program keeps them as GBK while the literals in this file are UTF-8. Plain ASCII such as
// st_no comes out unchanged.
std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// One row to insert. The tests expect numbers starting with A in the single-choice section and
// those starting with X in the multiple-choice one. The section and position in the tree are not
// stored here; they follow from the number and the order of the rows.
struct Question {
    const char* no;
    const char* text;
    const char* items[4];
    // The standard answer as one-based option digits in ascending order: "134" stands for A, C and
    // D. An examinee's answer in ksda has the same form.
    const char* da;
};

// Four single-choice and three multiple-choice questions, stored in an order
// that is not the numbering, as drawn questions may be.
const Question kQuestions[] = {
    {"A001", "计算机中数据的最小单位是", {"位", "字节", "字", "双字"}, "1"},
    {"X001", "下列设备中属于输入设备的有", {"键盘", "显示器", "鼠标", "扫描仪"}, "134"},
    {"A002", "一个字节由几个二进制位组成", {"4", "8", "16", "32"}, "2"},
    {"A003", "CPU的中文名称是", {"控制器", "运算器", "中央处理器", "存储器"}, "3"},
    {"X002",
     "下列关于计算机病毒的说法中，正确的有",
     {"计算机病毒是一种人为编制的、能够自我复制并破坏计算机系统功能或数据的程序",
      "计算机病毒只会通过软盘传播，在网络环境中不会传播，因此联网的计算机不必安装防病毒软件",
      "计算机病毒具有潜伏性、传染性、破坏性和可触发性等特点，有的病毒在特定日期才发作",
      "及时更新操作系统补丁和防病毒软件的病毒库，是预防计算机病毒的有效措施之一"},
     "134"},
    {"A004",
     "在Windows中，剪贴板是",
     {"硬盘上的一块区域", "内存中的一块区域", "软盘上的一块区域", "高速缓存中的一块区域"},
     "2"},
    {"X003",
     "下列属于Windows操作系统特点的有",
     {"图形界面", "多任务", "单用户单任务", "支持即插即用"},
     "124"},
};

// Each test starts with seven unanswered questions and one row of another kind. The window is not
// made until open(), so a test can first change stored answers, add questions or set the module's
// exam type.
class SelectFormTest : public ExamineeDbFixture {
protected:
    SelectFormTest() {
        for (const Question& q : kQuestions) addQuestion(q);
        // Something that is not an objective question.
        addRow("C001", "打字");
        module.TbKsStk.open();  // as the main window leaves it
    }
    // The window goes before the data module it reads.
    ~SelectFormTest() override { form.reset(); }

    // Leaves ksda unset, so a new question counts as unanswered. The explanation in st_da1 is
    // built from the number, which lets the answer window's test tell whose explanation it was
    // shown.
    void addQuestion(const Question& q) {
        db::Statement s(
            module.ksconn,
            G("insert into 考生试题 (st_no, st_lr, st_item1, st_item2, st_item3, "
              "st_item4, st_da, st_da1) values (:no, :lr, :i1, :i2, :i3, :i4, :da, :c)"));
        s.setParam("no", db::Value::text(q.no));
        s.setParam("lr", db::Value::text(G(q.text)));
        // The parameters are named from 1 and the array counts from 0, so items[0] goes to :i1 and
        // option A.
        for (int i = 0; i < 4; ++i)
            s.setParam("i" + std::to_string(i + 1), db::Value::text(G(q.items[i])));
        s.setParam("da", db::Value::text(q.da));
        s.setParam("c", db::Value::text(G("解析：") + q.no));
        s.execute();
    }
    void addRow(const std::string& no, const std::string& lrUtf8) {
        db::Statement s(module.ksconn, G("insert into 考生试题 (st_no, st_lr) values (:no, :lr)"));
        s.setParam("no", db::Value::text(no));
        s.setParam("lr", db::Value::text(G(lrUtf8)));
        s.execute();
    }
    // Puts an answer in the table as an earlier visit would have left it. Call it before open(),
    // as the tests do, so that the window finds the answer when it is shown.
    void setStored(const std::string& no, const db::Value& ksda) {
        db::Statement s(module.ksconn, G("update 考生试题 set ksda = :a where st_no = :no"));
        s.setParam("a", ksda);
        s.setParam("no", db::Value::text(no));
        s.execute();
    }
    // Reads the table directly, so it tells what was really saved and not what the window holds in
    // its nodes.
    db::Value stored(const std::string& no) {
        db::Query q(module.ksconn, G("select ksda from 考生试题 where st_no = :no"));
        q.setParam("no", db::Value::text(no));
        q.open();
        // A missing row and an unanswered question both come back as a null value; this check
        // tells them apart. It is not an ASSERT because those can only be used in functions
        // returning void.
        EXPECT_EQ(q.recordCount(), 1) << no;
        return q.isEmpty() ? db::Value() : q.field("ksda");
    }

    // A fresh window, shown as the main window shows it (here without a
    // modal loop, so the test can drive it from outside).
    TSelectForm& open() {
        // Only the first call makes a window. Later calls show the same object again, which is how
        // the tests play a second visit; a test that needs a new one calls form.reset() first.
        if (!form) form = std::make_unique<TSelectForm>();
        form->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form.get()));
        return *form;
    }

    // Section 0 is single choice and 1 is multiple choice; n counts from 1 like the captions, so
    // question(0, 3) is 第3小题. Gives null when there is no such node. Leaving the window empties
    // the tree, so look the item up again after each visit instead of keeping the pointer.
    QTreeWidgetItem* question(int section, int n) {
        QTreeWidgetItem* s = form->SectionNode(section);
        return s ? s->child(n - 1) : nullptr;
    }
    void clickNode(QTreeWidgetItem* item) {
        ASSERT_TRUE(item);
        // The item has to be scrolled into view first, or its rectangle may lie outside the
        // visible area and the click would miss it. The click goes to the viewport because that is
        // the widget on which an item view gets its mouse events.
        form->TreeView1->scrollToItem(item);
        QTest::mouseClick(form->TreeView1->viewport(), Qt::LeftButton, {},
                          form->TreeView1->visualItemRect(item).center());
    }
    void clickButton(QAbstractButton* b) {
        ASSERT_TRUE(b->isVisible());
        // A radio button or check box reacts on its mark and label, not on the empty space to the
        // right of them. A click in the exact middle of a wide button with a short label could
        // therefore do nothing.
        QTest::mouseClick(b, Qt::LeftButton, {}, QPoint(b->width() / 3, b->height() / 2));
    }
    // i runs from 0 to 3 for A to D, so ticking box(i) adds the digit i + 1 to the answer.
    QCheckBox* box(int i) {
        QCheckBox* boxes[] = {form->CheckBox1, form->CheckBox2, form->CheckBox3, form->CheckBox4};
        return boxes[i];
    }
    // With questions left unanswered this brings up a message box, so such a test needs a
    // MessageRecorder with an answer ready before the call.
    void pressReturn() { QTest::mouseClick(form->btReturn, Qt::LeftButton); }

    std::unique_ptr<TSelectForm> form;
};

TEST_F(SelectFormTest, TreeHasTwoSectionsWithNumberedQuestions) {
    TSelectForm& f = open();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("一级Windows无纸化考试－客观题"));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowSystemMenuHint));
    EXPECT_FALSE(f.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    ASSERT_EQ(f.TreeView1->topLevelItemCount(), 2);
    EXPECT_EQ(f.SectionNode(0)->text(0), QStringLiteral("单项选择题(每题1分)"));
    EXPECT_EQ(f.SectionNode(1)->text(0), QStringLiteral("多项选择题(每题2分)"));
    ASSERT_EQ(f.SectionNode(0)->childCount(), 4);
    ASSERT_EQ(f.SectionNode(1)->childCount(), 3);
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(question(0, n)->text(0), QStringLiteral("第%1小题").arg(n));
    EXPECT_EQ(question(1, 3)->text(0), QStringLiteral("第3小题"));

    // Records in the order the query gives; texts numbered within the section.
    EXPECT_EQ(f.NodeOf(question(0, 2))->QuestionNo, "A002");
    EXPECT_EQ(f.NodeOf(question(1, 2))->QuestionNo, "X002");
    // The node keeps the text in GBK with a CR LF after the heading. The memo shows the same text
    // with a single line feed.
    EXPECT_EQ(f.NodeOf(question(0, 3))->QuestionText, G("单项选题第3小题\r\nCPU的中文名称是"));
    EXPECT_EQ(f.NodeOf(question(1, 1))->QuestionText,
              G("多项选择题第1小题\r\n下列设备中属于输入设备的有"));
    EXPECT_TRUE(f.NodeOf(f.SectionNode(0))->IsSingle);
    EXPECT_FALSE(f.NodeOf(f.SectionNode(1))->IsSingle);
    // Section nodes have a record too; the empty number is what sets them apart from questions.
    EXPECT_TRUE(f.NodeOf(f.SectionNode(1))->QuestionNo.empty());

    // The picture numbers used throughout these tests are 3 for a section, 0 for an unanswered
    // question, 1 for the selected one and 2 for an answered one that is not selected.
    for (int s = 0; s < 2; ++s) EXPECT_EQ(f.TreeView1GetImageIndex(f.SectionNode(s)), 3);
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 1)), 0);
    EXPECT_EQ(f.TreeView1->currentItem(), nullptr);
    // isHidden() asks about the widget's own state, so this holds whatever its parents do.
    EXPECT_TRUE(f.RadioGroup1->isHidden());
    EXPECT_TRUE(f.GroupBox1->isHidden());
}

TEST_F(SelectFormTest, SelectedQuestionShowsItsTextAndOptions) {
    TSelectForm& f = open();
    clickNode(question(0, 3));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("单项选题第3小题\nCPU的中文名称是"));
    EXPECT_TRUE(f.RadioGroup1->isVisible());
    EXPECT_FALSE(f.GroupBox1->isVisible());
    ASSERT_EQ(f.RadioGroup1->Count(), 4);
    EXPECT_EQ(f.RadioGroup1->Item(0)->text(), QStringLiteral(" A. 控制器"));
    EXPECT_EQ(f.RadioGroup1->Item(3)->text(), QStringLiteral(" D. 存储器"));
    // No radio button is chosen for an unanswered question; -1 is the index for none.
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), -1);
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 3)), 1);

    // Moving to the other kind of question must swap the two answer areas, not show both.
    clickNode(question(1, 1));
    EXPECT_FALSE(f.RadioGroup1->isVisible());
    EXPECT_TRUE(f.GroupBox1->isVisible());
    EXPECT_EQ(f.CheckBox1->text(), QStringLiteral(" A. 键盘"));
    EXPECT_EQ(f.CheckBox4->text(), QStringLiteral(" D. 扫描仪"));
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(box(i)->isChecked());
}

TEST_F(SelectFormTest, SectionNodesShowTheHintAndTheirAnswerArea) {
    TSelectForm& f = open();
    // Without this the hint and the empty area could simply be left from the start; now they must
    // replace a question's text and options.
    clickNode(question(0, 1));  // something else shown first
    clickNode(f.SectionNode(0));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("请在左边选择试题！"));
    EXPECT_TRUE(f.RadioGroup1->isVisible());  // the empty single-choice area
    EXPECT_EQ(f.RadioGroup1->title(), QStringLiteral("答题区："));
    EXPECT_EQ(f.RadioGroup1->Count(), 0);
    EXPECT_FALSE(f.GroupBox1->isVisible());

    clickNode(question(1, 1));
    // Unlike the single-choice section, this one shows no answer area at all.
    clickNode(f.SectionNode(1));
    EXPECT_EQ(f.Memo1->toPlainText(), QStringLiteral("请在左边选择试题！"));
    EXPECT_FALSE(f.RadioGroup1->isVisible());
    EXPECT_FALSE(f.GroupBox1->isVisible());
}

TEST_F(SelectFormTest, SingleChoiceIsStoredAsTheOptionNumber) {
    ui::MessageRecorder boxes;
    boxes.queueAnswer(ui::MessageAnswer::Yes);  // the multiple choice is left open
    TSelectForm& f = open();
    // Question n gets option n: A, B, C, D.
    for (int n = 1; n <= 4; ++n) {
        clickNode(question(0, n));
        clickButton(f.RadioGroup1->Item(n - 1));
        EXPECT_EQ(f.RadioGroup1->ItemIndex(), n - 1);
    }
    // Changing an answer keeps the last choice.
    clickNode(question(0, 2));
    // Coming back to the question restores its choice from the node: index 1 is option B, kept as
    // "2". The next click makes it index 2, so "3" is expected in the table.
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), 1);
    clickButton(f.RadioGroup1->Item(2));
    pressReturn();
    // One box for all three open multiple-choice questions together, not one for each.
    EXPECT_EQ(boxes.messages().size(), 1u);
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(stored("A001"), db::Value::text("1"));
    EXPECT_EQ(stored("A002"), db::Value::text("3"));
    EXPECT_EQ(stored("A003"), db::Value::text("3"));
    EXPECT_EQ(stored("A004"), db::Value::text("4"));
    EXPECT_TRUE(stored("X001").isNull());
    EXPECT_EQ(f.TreeView1->topLevelItemCount(), 0);  // released with the tree
}

TEST_F(SelectFormTest, MultipleChoiceIsStoredAscendingWhateverTheOrderOfTicking) {
    ui::MessageRecorder boxes;
    boxes.setDefaultAnswer(ui::MessageAnswer::Yes);
    TSelectForm& f = open();
    clickNode(question(1, 1));
    clickButton(box(3));  // D
    clickButton(box(0));  // A
    clickButton(box(2));  // C
    // The next question by keyboard: the tree takes Down, the boxes Space.
    f.TreeView1->setFocus();
    // Moving the selection by key must take up the ticks of the question being left, just as a
    // click does. D, A, C were ticked in that order and the node holds "134".
    QTest::keyClick(f.TreeView1, Qt::Key_Down);
    ASSERT_EQ(f.TreeView1->currentItem(), question(1, 2));
    EXPECT_EQ(f.NodeOf(question(1, 1))->Answer, "134");
    box(3)->setFocus();
    QTest::keyClick(box(3), Qt::Key_Space);
    box(1)->setFocus();
    QTest::keyClick(box(1), Qt::Key_Space);
    EXPECT_TRUE(box(1)->isChecked() && box(3)->isChecked());
    // X002 is still selected here, so its ticks D and B reach the table as "24" only because
    // returning takes up the current question first.
    pressReturn();
    EXPECT_EQ(stored("X001"), db::Value::text("134"));
    EXPECT_EQ(stored("X002"), db::Value::text("24"));
    EXPECT_TRUE(stored("X003").isNull());
}

TEST_F(SelectFormTest, AnswersOfAnEarlierVisitShowAsAnsweredOnReEntry) {
    setStored("A002", db::Value::text("2"));
    setStored("X003", db::Value::text("14"));
    TSelectForm& f = open();
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 2)), 2);
    EXPECT_EQ(f.TreeView1GetImageIndex(question(1, 3)), 2);
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 1)), 0);

    // What the tree draws: the answered page has its blue tick, the blank one none.
    const QImage tree = f.TreeView1->viewport()->grab().toImage();
    // Counts clearly blue pixels in the first 40 columns of an item's row, where the page picture
    // is, so that little of the caption is looked at. The image was grabbed before any node was
    // clicked, so no selection colour can be mistaken for the tick.
    auto bluePixels = [&](QTreeWidgetItem* item) {
        const QRect r = f.TreeView1->visualItemRect(item);
        int n = 0;
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = r.left(); x < r.left() + 40 && x <= r.right(); ++x) {
                const QColor c = tree.pixelColor(x, y);
                // Pure blue (0, 0, 255) counts; white, black and greys have equal parts and never
                // do.
                if (c.blue() > c.red() + 80 && c.blue() > c.green() + 40) ++n;
            }
        return n;
    };
    EXPECT_GT(bluePixels(question(0, 2)), 4);
    EXPECT_EQ(bluePixels(question(0, 1)), 0);

    clickNode(question(0, 2));
    // Being selected takes precedence over being answered: 1 now, and 2 again once another node is
    // selected.
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 2)), 1);
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), 1);
    clickNode(question(1, 3));
    // The stored "14" is taken apart into ticks for A and D.
    EXPECT_TRUE(box(0)->isChecked());
    EXPECT_FALSE(box(1)->isChecked());
    EXPECT_FALSE(box(2)->isChecked());
    EXPECT_TRUE(box(3)->isChecked());
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 2)), 2);

    // A second visit shows what the first one stored.
    ui::MessageRecorder boxes;
    // Most questions are still open, so returning will ask and has to be told Yes.
    boxes.setDefaultAnswer(ui::MessageAnswer::Yes);
    clickNode(question(0, 4));
    clickButton(f.RadioGroup1->Item(0));
    pressReturn();
    ASSERT_FALSE(f.isVisible());
    open();
    // The tree was emptied on leaving and is filled again from the table, so this 2 comes from the
    // saved answer and not from a node that survived.
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 4)), 2);
    EXPECT_EQ(f.TreeView1GetImageIndex(question(0, 2)), 2);
    clickNode(question(0, 4));
    EXPECT_EQ(f.RadioGroup1->ItemIndex(), 0);
}

TEST_F(SelectFormTest, ReturnWithThreeUnansweredAsksAndNoKeepsTheWindowOpen) {
    ui::MessageRecorder boxes;
    // The answers are used up in this order: No for the first press, Yes for the second.
    boxes.queueAnswer(ui::MessageAnswer::No);
    boxes.queueAnswer(ui::MessageAnswer::Yes);
    TSelectForm& f = open();
    for (int n = 1; n <= 4; ++n) {
        clickNode(question(0, n));
        clickButton(f.RadioGroup1->Item(0));
    }
    // Being selected does not make a question answered, so X002 still counts among the 3.
    clickNode(question(1, 2));  // looked at, not answered
    pressReturn();
    ASSERT_EQ(boxes.messages().size(), 1u);
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("你还有3小题没有回答，真的要返回主界面吗？"));
    EXPECT_EQ(boxes.messages()[0].caption, QStringLiteral("提示："));
    EXPECT_EQ(boxes.messages()[0].buttons, ui::MessageButtons::YesNo);
    EXPECT_TRUE(f.isVisible());
    // Returning deselects the current question before it asks, and the refusal does not select it
    // again.
    EXPECT_EQ(f.TreeView1->currentItem(), nullptr);
    EXPECT_TRUE(stored("A001").isNull());              // nothing saved yet
    EXPECT_EQ(f.NodeOf(question(0, 1))->Answer, "1");  // the answers are still there

    pressReturn();
    ASSERT_EQ(boxes.messages().size(), 2u);
    EXPECT_FALSE(f.isVisible());
    for (const char* no : {"A001", "A002", "A003", "A004"})
        EXPECT_EQ(stored(no), db::Value::text("1"));
}

TEST_F(SelectFormTest, ReturnWithEveryQuestionAnsweredLeavesWithoutAsking) {
    ui::MessageRecorder boxes;
    TSelectForm& f = open();
    for (int n = 1; n <= 4; ++n) {
        clickNode(question(0, n));
        clickButton(f.RadioGroup1->Item(3));
    }
    for (int n = 1; n <= 3; ++n) {
        clickNode(question(1, n));
        clickButton(box(1));
    }
    // X003 is still selected and its tick has not been taken up by moving to another node.
    // Returning must do that before it counts, or it would find one question unanswered and ask.
    pressReturn();
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(stored("A003"), db::Value::text("4"));
    EXPECT_EQ(stored("X003"), db::Value::text("2"));  // the last one, stored on leaving
}

TEST_F(SelectFormTest, UntickingEveryOptionStoresNullAndShowsTheQuestionUnanswered) {
    setStored("X001", db::Value::text("24"));
    setStored("X002", db::Value::text("1"));
    ui::MessageRecorder boxes;
    boxes.setDefaultAnswer(ui::MessageAnswer::Yes);
    TSelectForm& f = open();
    // This keeps the single-choice section out of the number in the message.
    for (int n = 1; n <= 4; ++n) {  // every single choice answered
        clickNode(question(0, n));
        clickButton(f.RadioGroup1->Item(1));
    }
    clickNode(question(1, 1));
    ASSERT_TRUE(box(1)->isChecked() && box(3)->isChecked());
    clickButton(box(1));
    clickButton(box(3));
    // Selecting another question is what takes up the now empty set of ticks for X001; the checks
    // below look at the node, not yet at the table.
    clickNode(question(1, 2));
    EXPECT_EQ(f.TreeView1GetImageIndex(question(1, 1)), 0);
    EXPECT_FALSE(f.NodeOf(question(1, 1))->Answered);
    EXPECT_TRUE(f.NodeOf(question(1, 1))->Answer.empty());

    pressReturn();
    ASSERT_EQ(boxes.messages().size(), 1u);
    // X001 taken back and X003 never answered.
    EXPECT_EQ(boxes.messages()[0].text,
              QStringLiteral("你还有2小题没有回答，真的要返回主界面吗？"));
    // Null, not an empty text: a taken-back answer is stored like one never given.
    EXPECT_TRUE(stored("X001").isNull());
    EXPECT_EQ(stored("X002"), db::Value::text("1"));  // looked at, kept
    EXPECT_TRUE(stored("X003").isNull());

    // And the next visit agrees.
    open();
    EXPECT_EQ(f.TreeView1GetImageIndex(question(1, 1)), 0);
    EXPECT_EQ(f.TreeView1GetImageIndex(question(1, 2)), 2);
}

TEST_F(SelectFormTest, ClosingFromOutsideSavesWithoutAskingAndEscapeDoesNothing) {
    ui::MessageRecorder boxes;
    TSelectForm& f = open();
    clickNode(question(0, 1));
    clickButton(f.RadioGroup1->Item(1));
    // Escape would close an ordinary QDialog. Here it must not, as the examinee would leave
    // without being asked about open questions.
    QTest::keyClick(f.TreeView1, Qt::Key_Escape);
    EXPECT_TRUE(f.isVisible());
    // Goes past the return button and its question. A001 is still selected, so closing has to take
    // up its choice as well as save.
    f.close();
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(boxes.messages().empty());
    EXPECT_EQ(stored("A001"), db::Value::text("2"));
    EXPECT_TRUE(stored("A002").isNull());
}

TEST_F(SelectFormTest, AnOptionWithoutTextGetsNoPlace) {
    // Both new rows come last in their sections, which makes them the fifth single-choice and the
    // fourth multiple-choice question.
    addQuestion({"A005", "空选项", {"甲", "乙", "", "丁"}, "4"});
    addQuestion({"X004", "空选项多选", {"甲", "", "丙", "丁"}, "34"});
    ui::MessageRecorder boxes;
    boxes.setDefaultAnswer(ui::MessageAnswer::Yes);
    TSelectForm& f = open();
    clickNode(question(0, 5));
    ASSERT_EQ(f.RadioGroup1->Count(), 3);
    EXPECT_EQ(f.RadioGroup1->Item(2)->text(), QStringLiteral(" D. 丁"));
    // D is the third button, at index 2, since the empty C gets none. The stored answer must be
    // the option's own number 4, not index + 1, which would be 3.
    clickButton(f.RadioGroup1->Item(2));
    clickNode(question(1, 4));
    // The check boxes have fixed places, so the empty option's box is hidden and the others keep
    // their digits: box(2) and box(3) still give "34".
    EXPECT_FALSE(f.CheckBox2->isVisible());
    clickButton(box(2));
    clickButton(box(3));
    pressReturn();
    EXPECT_EQ(stored("A005"), db::Value::text("4"));  // the option shown as D is D
    EXPECT_EQ(stored("X004"), db::Value::text("34"));
}

TEST_F(SelectFormTest, AnswerButtonOnlyForTheMockExamShownOnTheWorkstation) {
    // Both settings must match: either one alone, or two empty ones, leaves the button hidden.
    const struct {
        const char* type;
        const char* display;
        bool visible;
    } cases[] = {
        {"模拟考试", "客户端", true},
        {"正式考试", "客户端", false},
        {"模拟考试", "服务器", false},
        {"", "", false},
    };
    for (const auto& c : cases) {
        module.ExamType = G(c.type);
        module.ScoreDisplay = G(c.display);
        // Each case gets a new window, made after the settings are in place, so nothing carries
        // over from the case before.
        form.reset();
        open();
        EXPECT_EQ(form->btnAnswer->isVisible(), c.visible) << c.type << " " << c.display;
        form->hide();
    }
}

TEST_F(SelectFormTest, AnswerButtonShowsTheSelectedQuestionsStandardAnswer) {
    module.ExamType = G("模拟考试");
    module.ScoreDisplay = G("客户端");
    TSelectForm& f = open();
    clickNode(question(1, 3));  // X003, standard answer 124
    QString shownAnswer, shownComment;
    // The answer window is modal, so the click below does not return until it is closed. The timer
    // is set first and fires inside the modal loop, where it reads the texts and presses the close
    // button; without that the test would hang.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TfrmDispAnswer*>(w); a && a->isVisible()) {
                shownAnswer = a->lblAnswer->text();
                shownComment = a->memoComment->toPlainText();
                SaveShot(a, QStringLiteral("select_form_answer.png"));
                QTest::mouseClick(a->btnClose, Qt::LeftButton);
            }
    });
    QTest::mouseClick(f.btnAnswer, Qt::LeftButton);
    // The digits are shown as letters: 1, 2 and 4 become A, B and D.
    EXPECT_EQ(shownAnswer, QStringLiteral("ABD"));
    EXPECT_EQ(shownComment, QStringLiteral("解析：X003"));
    // A section node has no answer to show.
    clickNode(f.SectionNode(0));
    bool opened = false;
    // The same watch as above, but now expected to find nothing. Should a window open after all,
    // it is closed so that the test fails instead of hanging.
    QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* a = qobject_cast<TfrmDispAnswer*>(w); a && a->isVisible()) {
                opened = true;
                a->close();
            }
    });
    QTest::mouseClick(f.btnAnswer, Qt::LeftButton);
    // With no modal loop the timer has not necessarily fired yet. It must run before the test
    // ends, both to make the check below meaningful and because it refers to a local variable.
    QCoreApplication::processEvents();
    EXPECT_FALSE(opened);
}

// Makes pictures to be looked at and checks nothing about them, so it is skipped unless a
// directory for them is given.
TEST_F(SelectFormTest, Pictures) {
    if (!std::getenv("EXAM_SHOTS_DIR")) GTEST_SKIP() << "EXAM_SHOTS_DIR not set";
    // Gives the tree an answered question beside the selected and the blank ones, so the pictures
    // show all three page states.
    setStored("A001", db::Value::text("3"));
    module.ExamType = G("模拟考试");
    module.ScoreDisplay = G("客户端");
    TSelectForm& f = open();
    clickNode(question(0, 4));
    clickButton(f.RadioGroup1->Item(1));
    SaveShot(&f, QStringLiteral("select_form_single.png"));
    clickNode(question(1, 2));
    clickButton(box(0));
    clickButton(box(2));
    SaveShot(&f, QStringLiteral("select_form_multiple.png"));
}

}  // namespace
