// The answer and detail window, offscreen.

#include "exam/ui/disp_answer.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "core/dm.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/examinee_db_fixture.h"
#include "support/save_shot.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// Runs `check` on the answer window once it is up modally, then closes it by
// clicking its close button. Returns false when no such window appeared.
void WhenShown(std::function<void(TfrmDispAnswer*)> check, bool* seen) {
    *seen = false;
    // The zero timer fires once an event loop runs, so this has to be queued before the blocking
    // modal call, whose own loop then delivers it. seen is held as a pointer and must outlive the
    // timer.
    QTimer::singleShot(0, [check, seen] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* form = qobject_cast<TfrmDispAnswer*>(w);
            if (!form || !form->isVisible()) continue;
            *seen = true;
            // A failing ASSERT inside check returns from check alone, so the closing below still
            // happens and the modal call can return.
            check(form);
            if (form->isVisible()) QTest::mouseClick(form->btnClose, Qt::LeftButton);
            // A window the click did not close must not hang the test.
            if (form->isVisible()) form->done(0);
            return;
        }
    });
}

// Hidden windows are listed too, so a form that was built but never shown or destroyed is also
// found.
std::vector<TfrmDispAnswer*> LiveWindows() {
    std::vector<TfrmDispAnswer*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* form = qobject_cast<TfrmDispAnswer*>(w)) found.push_back(form);
    return found;
}

// Pixels of a cell that are clearly green or clearly red.
struct Colours {
    int green = 0;
    int red = 0;
};
Colours CountColours(const QImage& image, const QRect& rect) {
    Colours c;
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor p = image.pixelColor(x, y);
            // The margins over the other two channels keep white, grey and black out, where the
            // three are about equal. No pixel can count for both colours, as each asks for a lead
            // over the other. QRect's bottom and right are inclusive, hence the <= in the loops.
            if (p.green() > 110 && p.green() > p.red() + 60 && p.green() > p.blue() + 60) ++c.green;
            if (p.red() > 150 && p.red() > p.green() + 80 && p.red() > p.blue() + 80) ++c.red;
        }
    return c;
}

class DispAnswerTest : public ExamineeDbFixture {
protected:
    // The comment shown beside the answer is kept in st_da1. The letters come from the answer that
    // the caller passes to the window.
    void addQuestion(const std::string& no, const std::string& da, const std::string& commentUtf8) {
        db::Statement s(module.ksconn, G("insert into 考生试题 (st_no, st_lr, st_da, st_da1) "
                                         "values (:no, 'q', :da, :da1)"));
        s.setParam("no", db::Value::text(no));
        s.setParam("da", db::Value::text(da));
        s.setParam("da1", db::Value::text(G(commentUtf8)));
        s.execute();
    }
};

// The example of three graded lines: passed 1.0, failed, passed 0.5.
const std::vector<std::string>& ExampleLines() {
    // Built at the first call and kept until the program ends, so the returned reference stays
    // valid and the GBK conversion does not run during static initialisation.
    static const std::vector<std::string> lines = {
        "1,A1,x," + G("标题设为黑体三号") + ",10,x,-1,",
        "2,A2,y," + G("正文首行缩进两字符") + ",20,z,0,",
        "3,A3,z," + G("页面上边距2.5厘米") + ",5,z,-1,",
    };
    return lines;
}

TEST_F(DispAnswerTest, StandardAnswerShowsLettersAndTheComment) {
    addQuestion("X001", "24", "本题考查存储器。\r\n内存属于主存储器。");
    TfrmDispAnswer form;
    form.FillStandardAnswer("X001", "24");
    EXPECT_EQ(form.lblCaption->text(), QStringLiteral("标准答案："));
    EXPECT_EQ(form.lblAnswer->text(), QStringLiteral("BD"));
    EXPECT_EQ(form.memoComment->toPlainText(),
              QStringLiteral("本题考查存储器。\n内存属于主存储器。"));
    // isHidden() reports what was set on the widget itself. This form is never shown, so
    // isVisible() would be false for the grid and the comment alike.
    EXPECT_FALSE(form.memoComment->isHidden());
    EXPECT_TRUE(form.grdAnswer->isHidden());

    TfrmDispAnswer other;
    other.FillStandardAnswer("X404", "134");  // no such row: no comment
    // The letters follow from the argument alone: 1, 3, 4 read as A, C, D although no row exists.
    EXPECT_EQ(other.lblAnswer->text(), QStringLiteral("ACD"));
    EXPECT_TRUE(other.memoComment->toPlainText().isEmpty());
}

TEST_F(DispAnswerTest, StandardAnswerIsModalOnTopWithoutMenuAndGoesWhenClosed) {
    addQuestion("A003", "3", "CPU是中央处理器。");
    // A QPointer turns null when its object is destroyed, so it can be tested after the window is
    // gone without touching freed memory.
    QPointer<TfrmDispAnswer> shown;
    bool seen = false;
    WhenShown(
        [&](TfrmDispAnswer* form) {
            shown = form;
            EXPECT_TRUE(form->isModal());
            EXPECT_EQ(form->parentWidget(), nullptr);
            const Qt::WindowFlags flags = form->windowFlags();
            EXPECT_TRUE(flags.testFlag(Qt::WindowStaysOnTopHint));
            EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
            EXPECT_FALSE(flags.testFlag(Qt::WindowMinMaxButtonsHint));
            EXPECT_EQ(form->windowTitle(), QStringLiteral("试题答案："));
            EXPECT_EQ(form->lblAnswer->text(), QStringLiteral("C"));
            EXPECT_EQ(form->memoComment->toPlainText(), QStringLiteral("CPU是中央处理器。"));
            SaveShot(form, QStringLiteral("disp_answer_standard.png"));
        },
        &seen);
    // Blocks until the window is closed, so the locals captured by reference are still alive when
    // the check runs.
    TfrmDispAnswer::ShowStandardAnswer("A003", "3");
    EXPECT_TRUE(seen);
    // deleteLater() takes effect when its event is handled, and no event loop runs here any more.
    // Delivering these events makes the next two checks hold for a window destroyed that way too.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());  // destroyed after the showing
    EXPECT_TRUE(LiveWindows().empty());
}

TEST_F(DispAnswerTest, StandardAnswerWithoutDatabaseFailsAndLeavesNoWindow) {
    module.CloseExamineeDb();
    // The comment cannot be read from the closed database. The exception must leave no form
    // behind, whether or not one was built by then.
    EXPECT_THROW(TfrmDispAnswer::ShowStandardAnswer("A001", "1"), DatabaseError);
    EXPECT_TRUE(LiveWindows().empty());
}

TEST_F(DispAnswerTest, GradeDetailRowsTicksCrossesAndSum) {
    bool seen = false;
    WhenShown(
        [&](TfrmDispAnswer* form) {
            EXPECT_TRUE(form->memoComment->isHidden());
            EXPECT_FALSE(form->grdAnswer->isHidden());
            // Three graded lines and the header row. Cells takes column first and counts the
            // header as row 0, while item() below takes the row first and starts at the first
            // graded line: Cells(2, 1) and item(0, 2) are the same cell.
            ASSERT_EQ(form->RowCount(), 4);
            ASSERT_EQ(form->grdAnswer->columnCount(), 4);
            const QStringList header = {QStringLiteral("编号"), QStringLiteral("试题内容"),
                                        QStringLiteral("结果"), QStringLiteral("得分")};
            for (int c = 0; c < 4; ++c) EXPECT_EQ(form->Cells(c, 0), header[c]);
            EXPECT_EQ(form->Cells(0, 1), QStringLiteral("1、"));
            EXPECT_EQ(form->Cells(0, 2), QStringLiteral("2、"));
            EXPECT_EQ(form->Cells(0, 3), QStringLiteral("3、"));
            EXPECT_EQ(form->Cells(1, 1), QStringLiteral("标题设为黑体三号"));
            EXPECT_EQ(form->Cells(1, 2), QStringLiteral("正文首行缩进两字符"));
            EXPECT_EQ(form->Cells(2, 1), QStringLiteral("正确"));
            EXPECT_EQ(form->Cells(2, 2), QStringLiteral("错"));
            EXPECT_EQ(form->Cells(2, 3), QStringLiteral("正确"));
            EXPECT_EQ(form->Cells(3, 1), QStringLiteral("+1.0分"));
            EXPECT_EQ(form->Cells(3, 2), QString());
            EXPECT_EQ(form->Cells(3, 3), QStringLiteral("+0.5分"));
            EXPECT_EQ(form->lblCaption->text(), QStringLiteral("本题得分："));
            EXPECT_EQ(form->lblAnswer->text(), QStringLiteral("1.5分"));
            const int widths[] = {35, 264, 84, 54};
            for (int c = 0; c < 4; ++c) EXPECT_EQ(form->grdAnswer->columnWidth(c), widths[c]);

            // What is drawn in the verdict column: a green tick for the passed
            // lines, a red cross for the failed one, and no word.
            const QImage image = form->grdAnswer->viewport()->grab().toImage();
            const Colours passed1 =
                CountColours(image, form->grdAnswer->visualItemRect(form->grdAnswer->item(0, 2)));
            const Colours failed =
                CountColours(image, form->grdAnswer->visualItemRect(form->grdAnswer->item(1, 2)));
            const Colours passed3 =
                CountColours(image, form->grdAnswer->visualItemRect(form->grdAnswer->item(2, 2)));
            // More than 12 pixels asks for a drawn mark and not a stray dot, while the opposite
            // colour must be missing altogether.
            EXPECT_GT(passed1.green, 12);
            EXPECT_EQ(passed1.red, 0);
            EXPECT_GT(failed.red, 12);
            EXPECT_EQ(failed.green, 0);
            EXPECT_GT(passed3.green, 12);
            // The word itself would leave dark pixels; the cell holds only the
            // picture on its ground.
            const QRect cell = form->grdAnswer->visualItemRect(form->grdAnswer->item(1, 2));
            int dark = 0;
            // Leaves out the outermost pixels of the cell, so that a line along its edge is not
            // taken for text. Lightness runs from 0 for black to 255 for white.
            for (int y = cell.top() + 1; y < cell.bottom(); ++y)
                for (int x = cell.left() + 1; x < cell.right(); ++x)
                    if (image.pixelColor(x, y).lightness() < 60) ++dark;
            EXPECT_EQ(dark, 0);
            SaveShot(form, QStringLiteral("disp_answer_detail.png"));
        },
        &seen);
    TfrmDispAnswer::ShowGradeDetail(ExampleLines(), ',');
    EXPECT_TRUE(seen);
}

TEST_F(DispAnswerTest, EmptyDetailShowsTheHeaderAndZero) {
    TfrmDispAnswer form;
    form.FillGradeDetail({}, ',');
    // The header alone, as RowCount includes it; an empty list is a valid detail with sum zero and
    // not an error.
    EXPECT_EQ(form.RowCount(), 1);
    EXPECT_EQ(form.Cells(1, 0), QStringLiteral("试题内容"));
    EXPECT_EQ(form.lblAnswer->text(), QStringLiteral("0.0分"));
}

TEST_F(DispAnswerTest, DetailWithABadLineFailsBeforeShowing) {
    bool seen = false;
    // Queued although no window is expected, as a wrongly shown one would otherwise block the
    // test. It points at the local seen, so it has to run before this test returns.
    WhenShown([](TfrmDispAnswer*) {}, &seen);
    // The first line is valid and the second has "x" for its points, so the whole list must be
    // read before the window goes up.
    EXPECT_THROW(TfrmDispAnswer::ShowGradeDetail({"1,,,a,10,,-1,", "1,,,b,x,,-1,"}, ','),
                 ConversionError);
    QCoreApplication::processEvents();  // lets the pending check run
    EXPECT_FALSE(seen);
    EXPECT_TRUE(LiveWindows().empty());
}

}  // namespace
