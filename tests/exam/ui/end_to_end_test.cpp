// One whole exam run on the demo bank, through the real windows: sign in,
// answer objective questions, type part of the text, do part of the Windows
// task in the work folder, do part of the Word, Excel and PowerPoint tasks in
// the documents opened from the operation window (which saves and closes them
// when it is left), hand in (which grades those in a real LibreOffice), and
// find the results in the bank and in the score window.

#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <QCheckBox>
#include <QGroupBox>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <algorithm>
#include <cfenv>
#include <cmath>
#include <com/sun/star/awt/FontWeight.hpp>
#include <com/sun/star/beans/XPropertySet.hpp>
#include <com/sun/star/container/XEnumeration.hpp>
#include <com/sun/star/container/XEnumerationAccess.hpp>
#include <com/sun/star/container/XIndexAccess.hpp>
#include <com/sun/star/container/XNamed.hpp>
#include <com/sun/star/drawing/XDrawPage.hpp>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/lang/XMultiServiceFactory.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/sheet/XSpreadsheets.hpp>
#include <com/sun/star/style/ParagraphAdjust.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextContent.hpp>
#include <com/sun/star/text/XTextCursor.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <com/sun/star/text/XTextRange.hpp>
#include <com/sun/star/text/XTextTable.hpp>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "exam/office_tasks.h"
#include "exam/ui/clock_driver.h"
#include "exam/ui/float_tab_control.h"
#include "exam/ui/select_radio_group.h"
#include "exam/ui/type_form.h"
#include "exam/ui/type_target_edit.h"
#include "grading/grade_info.h"
#include "grading/office_setup.h"
#include "grading/rule_list.h"
#include "login/ui/login_form.h"
#include "main_fixture.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/uno/uno_access.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/variant.h"
#include "platform/shell/files.h"
#include "platform/ui/picture_button.h"
#include "scoring/score_info.h"
#include "scoring/score_record.h"
#include "scoring/section_grading.h"
#include "scoring/ui/score_form.h"

namespace {

namespace fs = std::filesystem;
namespace uno = office::uno;
namespace css = ::com::sun::star;
using office::Variant;

struct Question {
    std::string no, standard;
};

// The fields of a stored score item line, split at the separator.
std::vector<std::string> Fields(const std::string& line, char separator = ',') {
    std::vector<std::string> fields;
    std::string field;
    for (char c : line) {
        if (c == separator) {
            fields.push_back(field);
            field.clear();
        } else {
            field += c;
        }
    }
    return fields;
}

// The open documents of one application, as automation objects.
std::vector<Variant> OpenDocuments(const char* progId, const char* collection) {
    const Variant app = office::GetActiveOleObject(progId);
    const Variant documents = app.get(collection);
    std::vector<Variant> all;
    for (int i = 1; i <= documents.get("Count").asInt32(); ++i)
        all.push_back(documents.get("Item", {Variant::int32(i)}));
    return all;
}

// Bold in every script: the titles are Chinese, which the office formats
// with the Asian weight.
void SetBold(const css::uno::Reference<css::beans::XPropertySet>& props) {
    for (const char* name : {"CharWeight", "CharWeightAsian", "CharWeightComplex"})
        props->setPropertyValue(rtl::OUString::createFromAscii(name),
                                css::uno::Any(css::awt::FontWeight::BOLD));
}

// Sets character and paragraph properties on the whole of a text, as the
// examinee does by selecting it and using the toolbar.
void FormatWholeText(const css::uno::Reference<css::text::XText>& text, bool bold,
                     css::style::ParagraphAdjust adjust) {
    css::uno::Reference<css::text::XTextCursor> cursor = text->createTextCursor();
    cursor->gotoStart(false);
    cursor->gotoEnd(true);
    css::uno::Reference<css::beans::XPropertySet> props(cursor, css::uno::UNO_QUERY_THROW);
    if (bold) SetBold(props);
    props->setPropertyValue("ParaAdjust", css::uno::Any(static_cast<sal_Int16>(adjust)));
}

// Part of one drawn office question as the examinee does it in the running
// office (the automation objects only read), and the descriptions of the
// rule lines that work satisfies; every other line of the question is to
// fail as it does on the untouched document.
struct OfficeWork {
    std::function<void(const Variant& document)> work;
    std::set<std::string> passes;  // GBK
};

// The title paragraph of the Word task: bold and centred.
void BoldCentreWordTitle(const Variant& document) {
    css::uno::Reference<css::text::XTextDocument> doc(uno::DocumentModel(document),
                                                      css::uno::UNO_QUERY_THROW);
    int found = 0;
    uno::ConnectionOf(document)->guarded("formatting the title", [&] {
        css::uno::Reference<css::container::XEnumerationAccess> access(doc->getText(),
                                                                       css::uno::UNO_QUERY_THROW);
        css::uno::Reference<css::container::XEnumeration> paragraphs = access->createEnumeration();
        while (paragraphs->hasMoreElements()) {
            css::uno::Reference<css::text::XTextRange> paragraph(paragraphs->nextElement(),
                                                                 css::uno::UNO_QUERY);
            if (!paragraph.is()) continue;  // a table
            if (uno::ToUtf8(paragraph->getString()).find("计算机发展简史") == std::string::npos)
                continue;
            css::uno::Reference<css::beans::XPropertySet> props(paragraph,
                                                                css::uno::UNO_QUERY_THROW);
            SetBold(props);
            props->setPropertyValue(
                "ParaAdjust",
                css::uno::Any(static_cast<sal_Int16>(css::style::ParagraphAdjust_CENTER)));
            ++found;
            break;
        }
    });
    EXPECT_EQ(found, 1) << "no title paragraph in the Word task";
}

// A table of 3 rows and 4 columns at the end of the Word task.
void AppendWordTable(const Variant& document) {
    css::uno::Reference<css::text::XTextDocument> doc(uno::DocumentModel(document),
                                                      css::uno::UNO_QUERY_THROW);
    uno::ConnectionOf(document)->guarded("inserting a table", [&] {
        css::uno::Reference<css::lang::XMultiServiceFactory> factory(doc,
                                                                     css::uno::UNO_QUERY_THROW);
        css::uno::Reference<css::text::XTextTable> table(
            factory->createInstance("com.sun.star.text.TextTable"), css::uno::UNO_QUERY_THROW);
        table->initialize(3, 4);
        css::uno::Reference<css::text::XText> body = doc->getText();
        body->insertTextContent(
            body->getEnd(),
            css::uno::Reference<css::text::XTextContent>(table, css::uno::UNO_QUERY_THROW), false);
    });
}

css::uno::Reference<css::sheet::XSpreadsheet> FirstSheet(const Variant& workbook) {
    css::uno::Reference<css::sheet::XSpreadsheetDocument> book(uno::DocumentModel(workbook),
                                                               css::uno::UNO_QUERY_THROW);
    css::uno::Reference<css::container::XIndexAccess> sheets(book->getSheets(),
                                                             css::uno::UNO_QUERY_THROW);
    return css::uno::Reference<css::sheet::XSpreadsheet>(sheets->getByIndex(0),
                                                         css::uno::UNO_QUERY_THROW);
}

// The totals of the first and the last student in E3 and E6 of the Excel task.
void SumFirstAndLastStudent(const Variant& workbook) {
    uno::ConnectionOf(workbook)->guarded("typing formulas", [&] {
        css::uno::Reference<css::sheet::XSpreadsheet> sheet = FirstSheet(workbook);
        sheet->getCellByPosition(4, 2)->setFormula("=SUM(B3:D3)");
        sheet->getCellByPosition(4, 5)->setFormula("=SUM(B6:D6)");
    });
}

// The Excel task's first sheet renamed "成绩表".
void RenameFirstSheet(const Variant& workbook) {
    uno::ConnectionOf(workbook)->guarded("renaming the sheet", [&] {
        css::uno::Reference<css::container::XNamed> named(FirstSheet(workbook),
                                                          css::uno::UNO_QUERY_THROW);
        named->setName(uno::FromUtf8("成绩表"));
    });
}

// The text of a shape (counted from 0) on a slide (counted from 0).
css::uno::Reference<css::text::XText> ShapeText(const Variant& presentation, int slide, int shape) {
    css::uno::Reference<css::drawing::XDrawPagesSupplier> pages(uno::DocumentModel(presentation),
                                                                css::uno::UNO_QUERY_THROW);
    css::uno::Reference<css::container::XIndexAccess> page(pages->getDrawPages()->getByIndex(slide),
                                                           css::uno::UNO_QUERY_THROW);
    return css::uno::Reference<css::text::XText>(page->getByIndex(shape),
                                                 css::uno::UNO_QUERY_THROW);
}

// The first slide's title of the PowerPoint task: bold and centred.
void BoldCentreSlideTitle(const Variant& presentation) {
    uno::ConnectionOf(presentation)->guarded("formatting the title", [&] {
        css::uno::Reference<css::text::XText> title = ShapeText(presentation, 0, 0);
        EXPECT_EQ(uno::ToUtf8(title->getString()), "计算机基础知识");
        FormatWholeText(title, true, css::style::ParagraphAdjust_CENTER);
    });
}

// The rectangle's new text on the second slide of the PowerPoint task.
void RewriteRectangleText(const Variant& presentation) {
    uno::ConnectionOf(presentation)->guarded("typing into the rectangle", [&] {
        ShapeText(presentation, 1, 1)->setString(uno::FromUtf8("硬件系统和软件系统"));
    });
}

// What the examinee does of each of the demo's office questions.
const std::map<std::string, OfficeWork>& DemoOfficeWork() {
    static const std::map<std::string, OfficeWork> work = {
        {"E001", {BoldCentreWordTitle, {G("标题加粗"), G("标题居中对齐")}}},
        {"E002", {AppendWordTable, {G("表格有3行"), G("表格有4列")}}},
        {"F001", {SumFirstAndLastStudent, {G("E3用SUM求总分"), G("E6用SUM求总分")}}},
        {"F002", {RenameFirstSheet, {G("工作表重命名为成绩表")}}},
        {"G001", {BoldCentreSlideTitle, {G("标题加粗"), G("标题居中对齐")}}},
        {"G002", {RewriteRectangleText, {G("矩形文字为硬件系统和软件系统")}}},
    };
    return work;
}

// The exam's office session, installed as the program installs it after the
// login, on a pipe and profile of the test's own; handed back, and whatever
// still serves the pipe ended, when it goes.
class ExamOffice {
public:
    ExamOffice(Settings settings, const std::filesystem::path& profile) {
        settings.OfficePipe = "end-to-end-" + std::to_string(::getpid());
        settings.OfficeProfile = profile;
        pipe_ = settings.OfficePipe;
        session_ = InstallOfficeSession(settings, dm->TicketNo);
    }
    ~ExamOffice() {
        office::SetOleProvider(nullptr);
        session_.reset();
        for (pid_t pid : office::uno::PipeOwners(pipe_)) ::kill(pid, SIGKILL);
    }

private:
    std::string pipe_;
    std::shared_ptr<office::uno::OfficeSession> session_;
};

// Progress that only counts, so that the graders end their application after
// the pass, as they do at hand-in.
struct CountingProgress : GradingProgress {
    void StepProgress(const std::string&, int) override { ++steps; }
    int steps = 0;
};

class EndToEndTest : public DemoBankFixture {
protected:
    EndToEndTest() : DemoBankFixture(DemoOffice::Included) {}

    std::vector<Question> questions(const char* pattern) {
        db::Query q(dm->ksconn, G("select * from 考生试题 where st_no like :p"));
        q.setParam("p", db::Value::text(pattern));
        q.open();
        std::vector<Question> list;
        for (q.first(); !q.eof(); q.next())
            list.push_back({q.fieldText("st_no"), q.fieldText("st_da")});
        return list;
    }
    std::vector<std::string> record(const char* column) {
        return DecipherScoreRecord(storedField(column), FieldKeyOf(settings));
    }

    // Selects the question in the objective window's tree and gives it the
    // answer, as the examinee does with the mouse.
    static void answer(TSelectForm* w, const std::string& no, const std::string& given) {
        QTreeWidgetItem* found = nullptr;
        for (int s = 0; s < 2 && !found; ++s) {
            QTreeWidgetItem* section = w->SectionNode(s);
            for (int i = 0; section && i < section->childCount(); ++i)
                if (w->NodeOf(section->child(i))->QuestionNo == no) found = section->child(i);
        }
        ASSERT_NE(found, nullptr) << no;
        w->TreeView1->setCurrentItem(found);
        if (w->NodeOf(found)->IsSingle) {
            const int tag = std::stoi(given);
            for (int i = 0; i < w->RadioGroup1->Count(); ++i)
                if (w->RadioGroup1->Tag(i) == tag)
                    QTest::mouseClick(w->RadioGroup1->Item(i), Qt::LeftButton);
        } else {
            QCheckBox* boxes[] = {w->CheckBox1, w->CheckBox2, w->CheckBox3, w->CheckBox4};
            for (char d : given) QTest::mouseClick(boxes[d - '1'], Qt::LeftButton);
        }
    }
};

// A wrong single-choice answer: another option of the four.
std::string OtherOption(const std::string& standard) {
    return std::to_string(standard == "1" ? 2 : 1);
}
// A wrong multiple-choice answer: the standard one with an option more or
// less, still ascending.
std::string OtherOptions(const std::string& standard) {
    if (standard.size() > 1) return standard.substr(0, standard.size() - 1);
    std::string more = standard + (standard == "4" ? "" : "4");
    return standard == "4" ? "14" : more;
}

TEST_F(EndToEndTest, AWholeExamEndsWithTheExpectedRecordsTotalAndScoreWindow) {
    // Sign in as the demo's first examinee.
    {
        TLoginForm LoginForm;
        LoginForm.show();
        messages.queueAnswer(ui::MessageAnswer::Yes);  // "is this you?"
        QTest::keyClicks(LoginForm.userId, QString::fromLatin1(kDemoTicket));
        QTest::keyClick(LoginForm.userId, Qt::Key_Return);
        ASSERT_TRUE(LoginForm.BtSubmit->isEnabled());
        QTest::mouseClick(LoginForm.BtSubmit, Qt::LeftButton);
        ASSERT_EQ(LoginForm.result(), TLoginForm::kEntered);
    }
    ASSERT_EQ(dm->TicketNo, kDemoTicket);
    ASSERT_EQ(dm->RemainSeconds, 5400);
    const ExamOffice office(dm->settings(), dir / "office-profile");
    createWindows();
    MainForm->showMaximized();
    QApplication::processEvents();
    EXPECT_TRUE(dm->Timer1.isActive());
    SaveShot(MainForm, QStringLiteral("end_to_end_main.png"));
    ExamClock& clock = MainForm->clock().clock();

    // Objective questions: three single choices right and two wrong, one
    // multiple choice right and one wrong, the rest left open.
    const std::vector<Question> singles = questions("A%");
    const std::vector<Question> multis = questions("X%");
    ASSERT_EQ(singles.size(), 10u);
    ASSERT_EQ(multis.size(), 5u);
    std::map<std::string, std::string> given;
    for (int i = 0; i < 3; ++i) given[singles[i].no] = singles[i].standard;
    for (int i = 3; i < 5; ++i) given[singles[i].no] = OtherOption(singles[i].standard);
    given[multis[0].no] = multis[0].standard;
    given[multis[1].no] = OtherOptions(multis[1].standard);
    {
        WhenModal<TSelectForm> inside([&](TSelectForm* w) {
            EXPECT_FALSE(MainForm->isVisible());
            for (const auto& [no, answerGiven] : given) answer(w, no, answerGiven);
            messages.queueAnswer(ui::MessageAnswer::Yes);  // leave with questions open
            w->btnReturnClick();
        });
        QTest::mouseClick(MainForm->btnKGT, Qt::LeftButton);
        ASSERT_EQ(inside.runs(), 1);
        EXPECT_FALSE(inside.leftOpen());
    }
    EXPECT_TRUE(MainForm->isVisible());
    for (const auto& [no, answerGiven] : given)
        EXPECT_EQ(examineeField(no, "ksda"), answerGiven) << no;

    // A minute of the clock passes: the time is stored at 5340.
    for (int i = 0; i < 60; ++i) clock.tick();
    EXPECT_EQ(storedField("zsj"), "5340");
    EXPECT_EQ(MainForm->stTime->text(), QStringLiteral("89:00"));

    // Typing: the first 60 characters as the source has them, through the
    // input method, then two wrong letters by keys.
    const std::vector<Question> typing = questions("C%");
    ASSERT_EQ(typing.size(), 1u);
    const std::string source = examineeField(typing[0].no, "st_lr");
    const QString typedRight = text::GbkToQString(source).left(60);
    std::string typedGbk;
    {
        WhenModal<TTypeForm> inside([&](TTypeForm* w) {
            QInputMethodEvent commit;
            commit.setCommitString(typedRight);
            QApplication::sendEvent(w->targetRich, &commit);
            QTest::keyClicks(w->targetRich, QStringLiteral("ab"));
            typedGbk = text::QStringToGbk(w->targetRich->toPlainText());
            w->ExitBitBtnClick();
        });
        QTest::mouseClick(MainForm->btnDZT, Qt::LeftButton);
        ASSERT_EQ(inside.runs(), 1);
        EXPECT_FALSE(inside.leftOpen());
    }
    EXPECT_TRUE(MainForm->isVisible());
    ASSERT_EQ(typedGbk, text::QStringToGbk(typedRight) + "ab");
    // The score as the typing test defines it: matching bytes over the
    // source's bytes, times ten, halves to the even neighbour.
    int matches = 0;
    for (size_t i = 0; i < typedGbk.size() && i < source.size(); ++i)
        matches += typedGbk[i] == source[i];
    std::fesetround(FE_TONEAREST);
    const int typingScore = static_cast<int>(std::nearbyint(double(matches) / source.size() * 10));
    EXPECT_EQ(matches, int(text::QStringToGbk(typedRight).size()));

    // The Windows task: two of its steps, with real file operations in the
    // work folder, as the examinee does them in the file manager.
    const std::vector<Question> windows = questions("D%");
    ASSERT_EQ(windows.size(), 1u);
    const fs::path work = dm->WorkDirPath();
    std::set<std::string> expectedPassed;
    if (windows[0].no == "D001") {
        fs::create_directory(work / "JSJ");
        fs::copy_file(work / "SUCAI" / "BOOK.TXT", work / "JSJ" / "BOOK.TXT");
        expectedPassed = {G("新建文件夹JSJ"), G("BOOK.TXT复制到JSJ文件夹"),
                          G("复制后原文件BOOK.TXT仍然保留")};
    } else {
        fs::create_directory(work / "KAOSHI" / "NEW");
        fs::remove(work / "KAOSHI" / "WORK" / "B2.BAK");
        expectedPassed = {G("新建文件夹NEW"), G("删除文件B2.BAK")};
    }

    // The Word, Excel and PowerPoint tasks as handed out: what their rules
    // give on copies of the untouched documents is every item failed, and
    // what the hand-in is to store for the lines the examinee's work below
    // leaves alone.
    struct OfficeSection {
        int section;
        const char* pattern;
        const char* column;
        const char* document;
        OperationTab tab;
        const char* progId;
        const char* collection;
    };
    const OfficeSection officeSections[] = {
        {4, "E%", "word_fs", "wordst.doc", OperationTab::Word, "word.application", "Documents"},
        {5, "F%", "excel_fs", "Excelst.xls", OperationTab::Excel, "excel.application", "Workbooks"},
        {6, "G%", "ppt_fs", "powerpointst.ppt", OperationTab::PowerPoint, "powerpoint.application",
         "Presentations"}};
    std::map<std::string, std::vector<std::string>> untouchedItems;
    std::map<std::string, std::string> drawnOffice;  // column -> question
    for (const OfficeSection& s : officeSections) {
        SCOPED_TRACE(s.column);
        const std::vector<Question> drawn = questions(s.pattern);
        ASSERT_EQ(drawn.size(), 1u);
        drawnOffice[s.column] = drawn[0].no;
        RecordProperty(s.column, drawn[0].no);
        ASSERT_EQ(DemoOfficeWork().count(drawn[0].no), 1u) << drawn[0].no;
        ASSERT_TRUE(fs::is_regular_file(work / s.document));
        const fs::path copy = dir / "untouched" / s.document;
        fs::create_directories(copy.parent_path());
        fs::copy_file(work / s.document, copy);
        const char separator = SectionSeparator(s.section);
        RuleList rules = SplitRuleList(examineeField(drawn[0].no, "st_da1"));
        ASSERT_FALSE(rules.empty());
        const std::size_t ruleCount = rules.size();
        CountingProgress progress;
        SectionGraders::WithOffice().ForSection(s.section)(rules, G(copy.string()), &progress);
        ASSERT_EQ(rules.size(), ruleCount);
        EXPECT_EQ(progress.steps, int(ruleCount) + 1);
        std::vector<std::string>& items = untouchedItems[s.column];
        for (const std::string& line : rules) {
            const TGradeInfo r = StrToGradeInfo(line, separator);
            EXPECT_EQ(r.Result, 0) << text::GbkToUtf8(line);
            const std::string sep(1, separator);
            items.push_back(drawn[0].no + sep + std::to_string(r.RuleType) + sep + r.Description +
                            sep + std::to_string(r.Points) + sep + r.Actual + sep +
                            std::to_string(r.Result) + sep);
        }
    }
    // Grading the copies did not change the documents handed out.
    for (const OfficeSection& s : officeSections)
        EXPECT_EQ(shell::ReadFileBytes(work / s.document),
                  shell::ReadFileBytes(dir / "untouched" / s.document))
            << s.document;

    // The operation window: the examinee opens each task document from its
    // tab, does part of the task in the office, and leaves the window, which
    // saves and closes the documents and shows the main window again.
    const std::size_t messagesBefore = messages.messages().size();
    {
        WhenModal<TFloatWindow> inside([&](TFloatWindow* w) {
            EXPECT_FALSE(MainForm->isVisible());
            for (const OfficeSection& s : officeSections) {
                SCOPED_TRACE(s.column);
                w->Tc1->setCurrentIndex(static_cast<int>(s.tab));
                w->OpenBitBtnClick();
                const std::vector<Variant> open = OpenDocuments(s.progId, s.collection);
                ASSERT_EQ(open.size(), 1u);
                EXPECT_EQ(fs::path(text::GbkToUtf8(open[0].get("FullName").asText())),
                          fs::absolute(work / s.document));
                DemoOfficeWork().at(drawnOffice[s.column]).work(open[0]);
            }
            w->ExitBitBtnClick();
        });
        QTest::mouseClick(MainForm->btnCZT, Qt::LeftButton);
        ASSERT_EQ(inside.runs(), 1);
        EXPECT_FALSE(inside.leftOpen());
    }
    EXPECT_TRUE(MainForm->isVisible());
    // Nothing went wrong on the way: no message was shown.
    ASSERT_GE(messages.messages().size(), messagesBefore);
    EXPECT_EQ(messages.messages().size(), messagesBefore)
        << messages.messages().back().text.toStdString();
    // Leaving saved the work into the documents handed out.
    for (const OfficeSection& s : officeSections)
        EXPECT_NE(shell::ReadFileBytes(work / s.document),
                  shell::ReadFileBytes(dir / "untouched" / s.document))
            << s.document;

    // Hand in; the mock exam shows its score window, which the examinee
    // reads and closes.
    std::map<std::string, QString> shown;
    {
        WhenModal<TScoreForm> inside([&](TScoreForm* w) {
            shown["total"] = w->lblTotal->text();
            shown["single"] = w->gbSingle->title();
            shown["multi"] = w->gbMulti->title();
            shown["type"] = w->lblType->text();
            shown["win"] = w->lblWin->text();
            shown["word"] = w->lblWord->text();
            shown["excel"] = w->lblExcel->text();
            shown["ppt"] = w->lblPpt->text();
            SaveShot(w, QStringLiteral("end_to_end_score.png"));
            w->btnExitClick();
        });
        messages.queueAnswer(ui::MessageAnswer::Yes);  // "hand in now?"
        QTest::mouseClick(MainForm->btnJJ, Qt::LeftButton);
        ASSERT_EQ(inside.runs(), 1);
        EXPECT_FALSE(inside.leftOpen());
    }
    EXPECT_FALSE(MainForm->isVisible());
    EXPECT_EQ(MainForm->CloseCount, 1);
    EXPECT_EQ(programEndRequests, 0);
    EXPECT_EQ(programEnds, 1);

    // The seven records, deciphered.
    const auto expectObjective = [&](const char* column, const std::vector<Question>& list) {
        std::vector<std::string> expected;
        for (const Question& q : list) {
            const auto it = given.find(q.no);
            const std::string ksda = it == given.end() ? "" : it->second;
            expected.push_back(q.no + ",0,,0," + ksda + (ksda == q.standard ? ",-1," : ",1,"));
        }
        EXPECT_EQ(record(column), expected) << column;
    };
    expectObjective("xz1_fs", singles);
    expectObjective("pd_fs", multis);
    EXPECT_EQ(record("dz_fs"), std::vector<std::string>{typing[0].no + ",1,type," +
                                                        std::to_string(typingScore) + ",,-1,"});
    const std::vector<std::string> win = record("win_fs");
    // One item for every rule line of the question.
    const std::string rules = examineeField(windows[0].no, "st_da1");
    size_t ruleCount = 0;
    for (size_t at = 0; at < rules.size();) {
        const size_t end = std::min(rules.find("\r\n", at), rules.size());
        ruleCount += end > at;
        at = end + 2;
    }
    EXPECT_EQ(win.size(), ruleCount);
    std::set<std::string> passed;
    int passedTenths = 0;
    for (const std::string& line : win) {
        const auto f = Fields(line);
        ASSERT_EQ(f.size(), 6u) << line;
        EXPECT_EQ(f[0], windows[0].no);
        if (f[5] == "-1") {
            passed.insert(f[2]);
            passedTenths += std::stoi(f[3]);
        }
    }
    EXPECT_EQ(passed, expectedPassed);
    EXPECT_EQ(passedTenths, 40);
    // The office sections: the hand-in graded the examinee's saved documents
    // in the work folder. The lines the work satisfies passed; every other
    // line is stored as the untouched document gives it, failed.
    std::map<std::string, int> officeTenths;
    for (const OfficeSection& s : officeSections) {
        SCOPED_TRACE(s.column);
        const char separator = SectionSeparator(s.section);
        const std::vector<std::string> items = record(s.column);
        const std::vector<std::string>& untouched = untouchedItems[s.column];
        ASSERT_EQ(items.size(), untouched.size());
        const std::set<std::string>& passes = DemoOfficeWork().at(drawnOffice[s.column]).passes;
        std::set<std::string> passedHere;
        for (std::size_t i = 0; i < items.size(); ++i) {
            const auto f = Fields(items[i], separator);
            const auto u = Fields(untouched[i], separator);
            ASSERT_EQ(f.size(), 6u) << items[i];
            ASSERT_EQ(u.size(), 6u) << untouched[i];
            // Question, rule type, description and points as the rule line has them.
            EXPECT_EQ(std::vector<std::string>(f.begin(), f.begin() + 4),
                      std::vector<std::string>(u.begin(), u.begin() + 4))
                << text::GbkToUtf8(items[i]);
            if (passes.count(f[2])) {
                EXPECT_EQ(f[5], "-1") << text::GbkToUtf8(items[i]);
                passedHere.insert(f[2]);
                officeTenths[s.column] += std::stoi(f[3]);
            } else {
                EXPECT_EQ(items[i], untouched[i]) << text::GbkToUtf8(items[i]);
                EXPECT_NE(f[5], "-1") << text::GbkToUtf8(items[i]);
            }
        }
        EXPECT_EQ(passedHere, passes);
        EXPECT_GT(officeTenths[s.column], 0);
        // Whole points, so that the total below stays a whole number.
        EXPECT_EQ(officeTenths[s.column] % 10, 0);
    }

    const int officeTotal =
        (officeTenths["word_fs"] + officeTenths["excel_fs"] + officeTenths["ppt_fs"]) / 10;
    const int total = 3 + 2 + typingScore + 4 + officeTotal;
    EXPECT_EQ(Plain(storedField("zf")), std::to_string(total));

    // The score window said the same.
    EXPECT_EQ(shown["total"], QStringLiteral("总得分：%1分").arg(double(total), 0, 'f', 1));
    EXPECT_EQ(shown["single"], QStringLiteral(" 单项选择题得分：3分 "));
    EXPECT_EQ(shown["multi"], QStringLiteral(" 多项选择题得分：2分 "));
    EXPECT_EQ(shown["type"], QStringLiteral("%1分").arg(typingScore));
    EXPECT_EQ(shown["win"], QStringLiteral("4.0分"));
    const auto points = [&](const char* column) {
        return QStringLiteral("%1分").arg(officeTenths[column] / 10.0, 0, 'f', 1);
    };
    EXPECT_EQ(shown["word"], points("word_fs"));
    EXPECT_EQ(shown["excel"], points("excel_fs"));
    EXPECT_EQ(shown["ppt"], points("ppt_fs"));
}

}  // namespace
