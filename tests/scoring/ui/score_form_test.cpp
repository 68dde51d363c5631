#include "scoring/ui/score_form.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QGroupBox>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QToolButton>
#include <string>
#include <utility>
#include <vector>

#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "scoring/exam_fixture.h"
#include "support/save_shot.h"

namespace {

using exam_fixture::ExamFixture;
using exam_fixture::G;

QString Q(const char* utf8) { return QString::fromUtf8(utf8); }

// Which mark a button shows, told by the colour of its normal picture.
enum class Mark { Tick, Cross, Unclear };

Mark MarkOf(const QToolButton* button) {
    const QImage image = button->icon().pixmap(16, 16).toImage();
    int green = 0;
    int red = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.alpha() < 128) continue;
            if (c.green() > c.red() + 60) ++green;
            if (c.red() > c.green() + 60) ++red;
        }
    if (green > 10 && red == 0) return Mark::Tick;
    if (red > 10 && green == 0) return Mark::Cross;
    return Mark::Unclear;
}

// n objective items of which those at the positions in `right` are right.
std::string Objective(char letter, int n, std::vector<int> right) {
    std::string record;
    for (int i = 0; i < n; ++i) {
        const bool ok = std::find(right.begin(), right.end(), i) != right.end();
        record += std::string(1, letter) + std::to_string(100 + i) + ",0,,0,1," +
                  (ok ? "-1," : "1,") + "\r\n";
    }
    return record;
}

class ScoreFormTest : public ExamFixture {
protected:
    // Every section with something to show: 11 single-choice items (right:
    // 1st, 3rd, 11th), 3 multiple-choice items (2 right), typing 7, Windows
    // 15 + 20 tenths passed of three, Word none passed, Excel with commas in
    // its texts, PowerPoint empty. Total 3 + 4 + 7 + 3.5 + 0 + 12.5 = 30.0.
    void StoreEverySection() {
        PutRecord(0, Objective('A', 11, {0, 2, 10}));
        PutRecord(1, Objective('X', 3, {0, 2}));
        PutRecord(2, "C001,1,type,7,,-1,");
        PutRecord(3, G("D001,2,建立文件夹JSJ,15,-1,-1,\r\nD001,1,删除文件a.txt,40,1,1,\r\n"
                       "D001,4,设置只读属性,20,1,-1,\r\n"));
        PutRecord(4, G("E001,5,正文字体为宋体,30,黑体,0,\r\n"));
        PutRecord(5, G("F001~12~求和,公式~125~=SUM(B3,B4)~-1~\r\n"));
        PutRecord(6, "");
    }
};

TEST_F(ScoreFormTest, ShowsMarksSectionScoresAndTheTotal) {
    StoreEverySection();
    TScoreForm form;
    form.FormShow();

    EXPECT_EQ(form.gbSingle->title(), Q(" 单项选择题得分：3分 "));
    EXPECT_EQ(form.gbMulti->title(), Q(" 多项选择题得分：4分 "));
    EXPECT_EQ(form.lblType->text(), Q("7分"));
    EXPECT_EQ(form.lblWin->text(), Q("3.5分"));
    EXPECT_EQ(form.lblWord->text(), Q("0.0分"));
    EXPECT_EQ(form.lblExcel->text(), Q("12.5分"));
    EXPECT_EQ(form.lblPpt->text(), Q("0.0分"));
    EXPECT_EQ(form.lblTotal->text(), Q("总得分：30.0分"));

    // One number and one mark per item, ten to a row; the 11th starts the
    // second row at the left.
    const auto singles = form.gbSingle->findChildren<QToolButton*>();
    ASSERT_EQ(singles.size(), 11);
    ASSERT_EQ(form.gbMulti->findChildren<QToolButton*>().size(), 3);
    const struct {
        int number;
        QRect label;
        QRect mark;
        Mark shows;
    } expected[] = {
        {1, {20, 28, 25, 25}, {45, 28, 25, 25}, Mark::Tick},
        {2, {85, 28, 25, 25}, {110, 28, 25, 25}, Mark::Cross},
        {3, {150, 28, 25, 25}, {175, 28, 25, 25}, Mark::Tick},
        {10, {605, 28, 25, 25}, {630, 28, 25, 25}, Mark::Cross},
        {11, {20, 60, 25, 25}, {45, 60, 25, 25}, Mark::Tick},
    };
    for (const auto& e : expected) {
        SCOPED_TRACE(e.number);
        auto* number = form.gbSingle->findChild<QLabel*>(QStringLiteral("markNo%1").arg(e.number));
        auto* mark = form.gbSingle->findChild<QToolButton*>(QStringLiteral("mark%1").arg(e.number));
        ASSERT_TRUE(number && mark);
        EXPECT_EQ(number->text(), QString::number(e.number) + QLatin1Char('.'));
        EXPECT_EQ(number->geometry(), e.label);
        EXPECT_EQ(mark->geometry(), e.mark);
        EXPECT_EQ(MarkOf(mark), e.shows);
    }
    auto* multi2 = form.gbMulti->findChild<QToolButton*>(QStringLiteral("mark2"));
    ASSERT_TRUE(multi2);
    EXPECT_EQ(MarkOf(multi2), Mark::Cross);
}

// The total is the exact sum of tenths: single precision would fall to
// 57.999996 here; 57.5 shows as it is while 57 is stored.
TEST_F(ScoreFormTest, TheTotalIsTheExactSumWithOneDecimal) {
    const struct {
        int singleRight;
        int windows, word, excel, ppt;
        const char* total;
    } cases[] = {
        {5, 3, 193, 193, 71, "总得分：58.0分"},
        {5, 3, 193, 193, 66, "总得分：57.5分"},
        {0, 0, 0, 0, 0, "总得分：7.0分"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.total);
        std::vector<int> right;
        for (int i = 0; i < c.singleRight; ++i) right.push_back(i);
        PutRecord(0, Objective('A', 10, right));
        PutRecord(1, Objective('X', 5, {}));
        PutRecord(2, "C001,1,type,7,,-1,");
        PutRecord(3, "D001,1,a," + std::to_string(c.windows) + ",-1,-1,\r\n");
        PutRecord(4, "E001,1,a," + std::to_string(c.word) + ",-1,-1,\r\n");
        PutRecord(5, "F001~1~a~" + std::to_string(c.excel) + "~-1~-1~\r\n");
        PutRecord(6, "G001,1,a," + std::to_string(c.ppt) + ",-1,-1,\r\n");
        TScoreForm form;
        form.FormShow();
        EXPECT_EQ(form.lblTotal->text(), Q(c.total));
    }
}

TEST_F(ScoreFormTest, TheDetailButtonsOpenTheirSectionsItemsAsRuleLines) {
    StoreEverySection();
    // A Windows record that also holds an item of another question.
    PutRecord(3, G("D001,2,建立文件夹JSJ,15,-1,-1,\r\nE001,5,字体,30,宋体,-1,\r\n"));
    std::vector<std::pair<std::vector<std::string>, char>> opened;
    TScoreForm form([&](const std::vector<std::string>& lines, char separator) {
        opened.emplace_back(lines, separator);
    });
    form.FormShow();

    form.btnWin->click();
    form.btnWord->click();
    form.btnExcel->click();
    form.btnPpt->click();
    ASSERT_EQ(opened.size(), 4u);
    EXPECT_EQ(opened[0].first, std::vector<std::string>{G("2,,,建立文件夹JSJ,15,-1,-1,")});
    EXPECT_EQ(opened[0].second, ',');
    EXPECT_EQ(opened[1].first, std::vector<std::string>{G("5,,,正文字体为宋体,30,黑体,0,")});
    EXPECT_EQ(opened[2].first, std::vector<std::string>{G("12~~~求和,公式~125~=SUM(B3,B4)~-1~")});
    EXPECT_EQ(opened[2].second, '~');
    EXPECT_EQ(opened[3].first, std::vector<std::string>{});
    EXPECT_EQ(opened[3].second, ',');

    EXPECT_THROW(form.ShowSectionDetail(2), ExamError);
    EXPECT_THROW(form.ShowSectionDetail(7), ExamError);
    EXPECT_EQ(opened.size(), 4u);

    // The detail reads the record at the click, not at the showing.
    PutRecord(3, "D002,1,b,10,-1,-1,\r\n");
    form.btnWin->click();
    ASSERT_EQ(opened.size(), 5u);
    EXPECT_EQ(opened[4].first, std::vector<std::string>{"1,,,b,10,-1,-1,"});

    TScoreForm without;
    EXPECT_THROW(without.ShowSectionDetail(3), ExamError);
}

// A record that is no list of items stops the filling there; what was filled
// before keeps its text. A missing row stops it at once.
TEST_F(ScoreFormTest, ABrokenRecordStopsTheFillingWhereItIs) {
    StoreEverySection();
    PutRecord(4, "NULL");
    TScoreForm form;
    EXPECT_THROW(form.FormShow(), ConversionError);
    EXPECT_EQ(form.gbSingle->title(), Q(" 单项选择题得分：3分 "));
    EXPECT_EQ(form.lblWin->text(), Q("3.5分"));
    EXPECT_EQ(form.lblWord->text(), QString());
    EXPECT_EQ(form.lblTotal->text(), QString());

    dm->TicketNo = "20249999999";
    TScoreForm other;
    EXPECT_THROW(other.FormShow(), DatabaseError);
    EXPECT_EQ(other.gbSingle->title(), QString());
}

// Shown modally, the window fills itself, ignores Escape and closes with
// "考试结束" only.
TEST_F(ScoreFormTest, ShownModallyItClosesWithExamEndOnly) {
    StoreEverySection();
    TScoreForm form;
    EXPECT_EQ(form.windowTitle(), Q("成绩"));
    EXPECT_EQ(form.size(), QSize(700, 502));
    EXPECT_FALSE(form.windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(form.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_EQ(form.btnExit->text(), Q("考试结束"));
    EXPECT_FALSE(form.btnReturn->isVisibleTo(&form));

    bool stillOpenAfterEscape = false;
    QString totalWhileShown;
    QTimer::singleShot(0, &form, [&] {
        totalWhileShown = form.lblTotal->text();
        QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
        QApplication::sendEvent(&form, &escape);
        form.close();
        stillOpenAfterEscape = form.isVisible();
        SaveShot(&form, QStringLiteral("score_form.png"));
        form.btnExit->click();
    });
    QTimer guard;  // a failing test must not hang
    QObject::connect(&guard, &QTimer::timeout, &form, [&] { form.done(42); });
    guard.start(20000);
    EXPECT_EQ(form.exec(), TScoreForm::kExamEnd);
    EXPECT_TRUE(stillOpenAfterEscape);
    EXPECT_EQ(totalWhileShown, Q("总得分：30.0分"));
}

TEST_F(ScoreFormTest, ReturnAsksForTheMainWindow) {
    StoreEverySection();
    TScoreForm form;
    int asked = 0;
    QObject::connect(&form, &TScoreForm::returnRequested, [&] { ++asked; });
    QTimer::singleShot(0, &form, [&] { form.btnReturn->click(); });
    EXPECT_EQ(form.exec(), TScoreForm::kReturn);
    EXPECT_EQ(asked, 1);
}

}  // namespace
