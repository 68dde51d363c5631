// The floating operation-question window, offscreen: its controls and two
// sizes, the sections behind its tabs, grading on request with the detail
// window, opening the work folder and the task documents, and leaving it,
// which saves and closes the examinee's documents. The office tests run a
// real headless LibreOffice on a pipe and profile of their own and end it.

#include "exam/ui/float_window.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTest>
#include <chrono>
#include <com/sun/star/drawing/XDrawPages.hpp>
#include <com/sun/star/drawing/XDrawPagesSupplier.hpp>
#include <com/sun/star/sheet/XSpreadsheet.hpp>
#include <com/sun/star/sheet/XSpreadsheetDocument.hpp>
#include <com/sun/star/table/XCell.hpp>
#include <com/sun/star/text/XText.hpp>
#include <com/sun/star/text/XTextDocument.hpp>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <thread>

#include "core/statements.h"
#include "exam/office_tasks.h"
#include "exam/ui/clock_driver.h"
#include "exam/ui/disp_answer.h"
#include "exam/ui/float_tab_control.h"
#include "main_fixture.h"
#include "platform/office/calc/excel_model.h"
#include "platform/office/impress/powerpoint_model.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/uno/uno_access.h"
#include "platform/office/uno/uno_convert.h"
#include "platform/office/variant.h"
#include "platform/office/writer/word_object_model.h"
#include "scoring/score_record.h"
#include "support/fake_dispatch.h"

namespace {

using office::Variant;
namespace uno = office::uno;
namespace css = ::com::sun::star;

// The operation questions of these tests, in place of the drawn ones: the
// first of each section is the one shown and graded.
struct Question {
    const char* stNo;
    const char* text;   // st_lr, UTF-8
    const char* rules;  // st_da1, UTF-8
};
const Question kQuestions[] = {
    {"D901", "Windows任务：\r\n在考生文件夹下新建文件夹JSJ。",
     "2,JSJ,-1,新建文件夹JSJ,20,,0,\r\n2,NONE,-1,新建文件夹NONE,15,,0,"},
    {"D902", "第二道Windows题", ""},
    {"E901", "Word任务：在文档末尾输入“新增文字”两次。",
     "201,新增文字,1,新增文字出现两次,10,,0,\r\n201,考生的文档,1,原文出现两次,5,,0,"},
    {"F901", "Excel任务：在A2中输入合计。",
     "10~A2~合计~A2的内容为合计~10~~0~\r\n10~A1~B1~A1的内容为B1~5~~0~"},
    {"G901", "PowerPoint任务：插入一张幻灯片。",
     "12,,2,演示文稿共两张幻灯片,10,,0,\r\n12,,5,演示文稿共五张幻灯片,5,,0,"},
};

// Documents made once per test program: Flat ODF turned into the Office
// formats by a short-lived soffice with a profile of its own.
class TaskDocuments {
public:
    static const TaskDocuments& Get() {
        static const TaskDocuments documents;
        return documents;
    }
    std::filesystem::path word, excel, powerPoint;

private:
    TaskDocuments() {
        word = Convert("wordst", "fodt", "doc", kFlatText);
        excel = Convert("Excelst", "fods", "xls", kFlatSheet);
        powerPoint = Convert("powerpointst", "fodp", "ppt", kFlatPresentation);
    }
    std::filesystem::path Convert(const std::string& name, const std::string& flat,
                                  const std::string& format, const char* content) {
        const std::filesystem::path source = dir_ / (name + "." + flat);
        std::ofstream(source, std::ios::binary) << content;
        const std::string cmd =
            "timeout 120 soffice -env:UserInstallation=file://" + (dir_ / "profile").string() +
            " --headless --norestore --convert-to " + format + " --outdir " + dir_.path().string() +
            " " + source.string() + " >" + (dir_ / "convert.log").string() + " 2>&1";
        EXPECT_EQ(std::system(cmd.c_str()), 0) << cmd;
        std::filesystem::path made = dir_ / (name + "." + format);
        EXPECT_TRUE(std::filesystem::exists(made)) << cmd;
        return made;
    }

    static constexpr const char* kFlatText = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.text">
 <office:body><office:text><text:p>考生的文档</text:p></office:text></office:body>
</office:document>
)";
    static constexpr const char* kFlatSheet = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0"
    xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0"
    office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.spreadsheet">
 <office:body><office:spreadsheet><table:table table:name="Sheet1"><table:table-row>
  <table:table-cell office:value-type="string"><text:p>A1</text:p></table:table-cell>
 </table:table-row></table:table></office:spreadsheet></office:body>
</office:document>
)";
    static constexpr const char* kFlatPresentation = R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0"
    xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0"
    xmlns:style="urn:oasis:names:tc:opendocument:xmlns:style:1.0"
    office:version="1.2" office:mimetype="application/vnd.oasis.opendocument.presentation">
 <office:master-styles><style:master-page style:name="Default"/></office:master-styles>
 <office:body><office:presentation>
  <draw:page draw:name="page1" draw:master-page-name="Default"/>
 </office:presentation></office:body>
</office:document>
)";

    TempDir dir_;
};

// The first bytes of an OLE compound file: what .doc, .xls and .ppt are, and
// what an OpenDocument file (a zip) is not.
bool IsCompoundFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[4] = {};
    in.read(head, 4);
    return in && static_cast<unsigned char>(head[0]) == 0xD0 &&
           static_cast<unsigned char>(head[1]) == 0xCF &&
           static_cast<unsigned char>(head[2]) == 0x11 &&
           static_cast<unsigned char>(head[3]) == 0xE0;
}

// The exam's LibreOffice session for one test, installed as the automation
// provider: a pipe and profile of its own, headless. Whatever the test left
// running on its pipe is ended when it goes.
class TestOffice {
public:
    TestOffice(const std::filesystem::path& folder, const std::string& name) {
        config.pipe = "float-test-" + std::to_string(getpid()) + "-" + name;
        config.profile = folder / ("profile-" + name);
        config.timeoutSeconds = 60;
        config.display = uno::OfficeConfig::Display::Headless;
        if (const char* source = std::getenv("EXAM_SOURCE_DIR"); source && *source)
            config.fontAliases =
                std::filesystem::path(source) / "data" / "fontconfig" / "65-exam-cjk-aliases.conf";
        // What the program's session carries (registering twice does nothing).
        office::writer::InstallWordObjectModel();
        office::calc::RegisterExcelModel();
        office::impress::RegisterPowerPointModel();
        session = std::make_shared<uno::OfficeSession>(config);
        previous_ = office::SetOleProvider(session);
    }
    ~TestOffice() {
        office::SetOleProvider(previous_);
        for (pid_t pid : uno::PipeOwners(config.pipe)) ::kill(pid, SIGKILL);
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (std::chrono::steady_clock::now() < until) {
            const pid_t r = waitpid(-1, nullptr, WNOHANG);
            if (r < 0) break;  // no children left
            if (r == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        session.reset();
    }
    // Whether the office process `pid` ends within a bounded wait.
    static bool Ends(pid_t pid) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!uno::ProcessGone(pid)) {
            if (std::chrono::steady_clock::now() >= until) return false;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return true;
    }

    uno::OfficeConfig config;
    std::shared_ptr<uno::OfficeSession> session;

private:
    std::shared_ptr<office::OleProvider> previous_;
};

// The open documents of one application, as automation objects.
std::vector<Variant> OpenDocuments(const char* progId, const char* collection) {
    const Variant app = office::GetActiveOleObject(progId);
    const Variant documents = app.get(collection);
    std::vector<Variant> all;
    for (int i = 1; i <= documents.get("Count").asInt32(); ++i)
        all.push_back(documents.get("Item", {Variant::int32(i)}));
    return all;
}

std::filesystem::path FileOf(const Variant& document) {
    return text::GbkToUtf8(document.get("FullName").asText());
}

class FloatWindowTest : public DemoBankFixture {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(enterExam());
        ASSERT_NO_FATAL_FAILURE(replaceOperationQuestions());
        createWindows();
        dm->TbKsStk.open();
    }

    void replaceOperationQuestions() {
        db::Statement clear(dm->ksconn, G("delete from 考生试题 where st_no like 'D%' or st_no "
                                          "like 'E%' or st_no like 'F%' or st_no like 'G%'"));
        clear.execute();
        for (const Question& q : kQuestions) {
            db::Statement add(dm->ksconn,
                              G("insert into 考生试题 (st_no, st_lr, st_da1) values (:n, :t, :r)"));
            add.setParam("n", db::Value::text(q.stNo));
            add.setParam("t", db::Value::text(G(q.text)));
            add.setParam("r", db::Value::text(G(q.rules)));
            ASSERT_EQ(add.execute(), 1);
        }
    }

    void selectTab(OperationTab tab) { FloatWindow->Tc1->setCurrentIndex(static_cast<int>(tab)); }

    std::filesystem::path work() const { return dm->WorkDirPath(); }
    // Puts a copy of a made document into the work folder under `name`.
    std::filesystem::path handOut(const std::filesystem::path& made, const std::string& name) {
        const std::filesystem::path to = work() / name;
        std::filesystem::copy_file(made, to, std::filesystem::copy_options::overwrite_existing);
        return to;
    }

    // The grade detail that btnGradeClick shows: every row's cells and the
    // points in all; nothing when no detail window came up.
    struct Detail {
        std::vector<std::vector<QString>> rows;
        QString total;
    };
    std::optional<Detail> gradeAndReadDetail() {
        std::optional<Detail> seen;
        WhenModal<TfrmDispAnswer> inside([&](TfrmDispAnswer* w) {
            Detail d;
            for (int r = 0; r < w->RowCount(); ++r) {
                std::vector<QString> row;
                for (int c = 0; c < 4; ++c) row.push_back(w->Cells(c, r));
                d.rows.push_back(row);
            }
            d.total = w->lblAnswer->text();
            seen = d;
            w->btnExitClick();
        });
        FloatWindow->btnGradeClick();
        return seen;
    }
};

// ---------------------------------------------------------------------------
// The window itself

TEST_F(FloatWindowTest, IsAStayOnTopWindowWithoutOwnerInItsNormalSize) {
    EXPECT_EQ(FloatWindow->windowTitle(), QStringLiteral("操作题试题："));
    EXPECT_EQ(FloatWindow->parentWidget(), nullptr);
    const Qt::WindowFlags flags = FloatWindow->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(flags & Qt::WindowTitleHint);
    EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowSystemMenuHint);
    EXPECT_EQ(FloatWindow->size(), QSize(681, 145));
    EXPECT_EQ(FloatWindow->pos(), QPoint(184, 478));
    EXPECT_FALSE(FloatWindow->Shrunk());

    const QStringList captions{QStringLiteral("1、Windows  "), QStringLiteral("2、Word     "),
                               QStringLiteral("3、Excel    "), QStringLiteral("4、PowerPoint")};
    ASSERT_EQ(FloatWindow->Tc1->count(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(FloatWindow->Tc1->tabText(i), captions[i]) << i;
    EXPECT_EQ(FloatWindow->Tc1->currentIndex(), 0);
    EXPECT_EQ(FloatWindow->Tc1->geometry(), QRect(0, 0, 553, 145));
    EXPECT_TRUE(FloatWindow->stlrMemo->isReadOnly());
    EXPECT_EQ(FloatWindow->btnGrade->geometry(), QRect(472, 0, 75, 25));
    EXPECT_EQ(FloatWindow->btnGrade->text(), QStringLiteral("评分"));
    EXPECT_EQ(FloatWindow->Panel1->geometry(), QRect(553, 0, 128, 145));
    EXPECT_EQ(FloatWindow->BitBtn1->text(), QStringLiteral("缩小"));
    EXPECT_EQ(FloatWindow->OpenBitBtn->text(), QStringLiteral("   启  动"));
    EXPECT_EQ(FloatWindow->ExitBitBtn->text(), QStringLiteral("返回主界面"));
    EXPECT_EQ(FloatWindow->btnExpand->text(), QStringLiteral("放大"));
    for (QPushButton* b : {FloatWindow->BitBtn1, FloatWindow->OpenBitBtn, FloatWindow->ExitBitBtn})
        EXPECT_FALSE(b->icon().isNull()) << b->text().toStdString();
    EXPECT_TRUE(FloatWindow->Panel2->isHidden());
}

// The grade button belongs to the practice exam whose score is shown on the
// workstation, and to nothing else.
TEST_F(FloatWindowTest, GradeButtonOnlyForAPracticeExamShowingTheScoreOnTheClient) {
    struct Case {
        const char* examType;
        const char* scoreDisplay;
        bool shown;
    };
    const Case cases[] = {
        {"模拟考试", "客户端", true},  {"模拟考试", "服务器", false}, {"模拟考试", "", false},
        {"正式考试", "客户端", false}, {"正式考试", "服务器", false},
    };
    for (const Case& c : cases) {
        dm->ExamType = G(c.examType);
        dm->ScoreDisplay = G(c.scoreDisplay);
        TFloatWindow window;
        window.show();
        EXPECT_EQ(window.btnGrade->isVisible(), c.shown) << c.examType << " / " << c.scoreDisplay;
        // Decided at creation: a later change of the exam state does not count.
        dm->ExamType = G(c.shown ? "正式考试" : "模拟考试");
        dm->ScoreDisplay = G("客户端");
        window.Tc1Change();
        EXPECT_EQ(window.btnGrade->isVisible(), c.shown) << c.examType << " / " << c.scoreDisplay;
        window.hide();
    }
}

TEST_F(FloatWindowTest, EachTabShowsItsSectionsFirstQuestionAndItsOpenCaption) {
    struct Case {
        OperationTab tab;
        const char* text;
        const char* caption;
        const char* firstQuestion;
    };
    const Case cases[] = {
        {OperationTab::Word, kQuestions[2].text, "打开Word文档", "E901"},
        {OperationTab::Excel, kQuestions[3].text, "打开Excel文档", "F901"},
        {OperationTab::PowerPoint, kQuestions[4].text, "打开PowerPoint文档", "G901"},
        {OperationTab::Windows, kQuestions[0].text, "打开资源管理器", "D901"},
    };
    for (const Case& c : cases) {
        selectTab(c.tab);
        QString expected = QString::fromUtf8(c.text);
        expected.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        EXPECT_EQ(FloatWindow->stlrMemo->toPlainText(), expected) << c.firstQuestion;
        EXPECT_EQ(FloatWindow->OpenBitBtn->text(), QString::fromUtf8(c.caption));
        // The data module's query stands on that section's first question,
        // where the grade button reads it.
        EXPECT_EQ(dm->FilterQuery.fieldText("st_no"), c.firstQuestion);
    }
}

TEST_F(FloatWindowTest, ASectionWithoutQuestionShowsNoText) {
    db::Statement(dm->ksconn, G("delete from 考生试题 where st_no like 'G%'")).execute();
    selectTab(OperationTab::Word);
    ASSERT_FALSE(FloatWindow->stlrMemo->toPlainText().isEmpty());
    selectTab(OperationTab::PowerPoint);
    EXPECT_TRUE(FloatWindow->stlrMemo->toPlainText().isEmpty());
    EXPECT_EQ(FloatWindow->OpenBitBtn->text(), QStringLiteral("打开PowerPoint文档"));
}

// Showing the window and coming back to it (an activation) load the current
// tab again: the open button gets its caption, a text changed meanwhile shows.
TEST_F(FloatWindowTest, EveryShowingAndActivationShowsTheCurrentTabAfresh) {
    EXPECT_EQ(FloatWindow->OpenBitBtn->text(), QStringLiteral("   启  动"));
    EXPECT_TRUE(FloatWindow->stlrMemo->toPlainText().isEmpty());
    FloatWindow->show();
    EXPECT_EQ(FloatWindow->OpenBitBtn->text(), QStringLiteral("打开资源管理器"));
    EXPECT_TRUE(FloatWindow->stlrMemo->toPlainText().startsWith(QStringLiteral("Windows任务")));
    QEvent activate(QEvent::WindowActivate);

    db::Statement change(dm->ksconn, G("update 考生试题 set st_lr = :t where st_no = 'D901'"));
    change.setParam("t", db::Value::text(G("改过的题目")));
    change.execute();
    QApplication::sendEvent(FloatWindow, &activate);
    EXPECT_EQ(FloatWindow->stlrMemo->toPlainText(), QStringLiteral("改过的题目"));
    FloatWindow->hide();
}

// An activation that fails shows its error once, not again at the
// activation that closing the box brings.
TEST_F(FloatWindowTest, AFailingActivationShowsItsErrorOnce) {
    FloatWindow->show();
    ASSERT_TRUE(messages.messages().empty());
    dm->CloseExamineeDb();
    QEvent activate(QEvent::WindowActivate);
    QApplication::sendEvent(FloatWindow, &activate);
    QApplication::sendEvent(FloatWindow, &activate);
    EXPECT_EQ(messages.messages().size(), 1u);
    FloatWindow->hide();
}

TEST_F(FloatWindowTest, EscapeDoesNotLeaveTheWindow) {
    WhenModal<TFloatWindow> inside([&](TFloatWindow* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_TRUE(w->isVisible());
        w->ExitBitBtnClick();
    });
    EXPECT_EQ(FloatWindow->exec(), QDialog::Accepted);
    EXPECT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());
}

// ---------------------------------------------------------------------------
// Shrinking and expanding

TEST_F(FloatWindowTest, ShrinkAndExpandKeepThePositionAndNeverGoOffScreen) {
    FloatWindow->show();
    struct Case {
        QPoint at;
        QPoint kept;
    };
    const Case cases[] = {
        {{300, 200}, {300, 200}},
        {{-40, 120}, {0, 120}},
        {{250, -15}, {250, 0}},
        {{-5, -5}, {0, 0}},
    };
    for (const Case& c : cases) {
        FloatWindow->btnExpandClick();
        FloatWindow->move(c.at);
        FloatWindow->BitBtn1Click();
        EXPECT_TRUE(FloatWindow->Shrunk());
        EXPECT_TRUE(FloatWindow->Panel2->isVisible());
        EXPECT_EQ(FloatWindow->size(), QSize(172, 26));
        EXPECT_EQ(FloatWindow->pos(), c.kept) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(QPoint(FloatWindow->NormalLeft, FloatWindow->NormalTop), c.kept);

        // The strip moved (by the examinee) is expanded where it now is.
        FloatWindow->move(c.at + QPoint(10, 10));
        FloatWindow->btnExpandClick();
        EXPECT_FALSE(FloatWindow->Shrunk());
        EXPECT_TRUE(FloatWindow->Panel2->isHidden());
        EXPECT_EQ(FloatWindow->size(), QSize(681, 145));
        const QPoint moved = c.at + QPoint(10, 10);
        EXPECT_EQ(FloatWindow->pos(), QPoint(std::max(0, moved.x()), std::max(0, moved.y())));
    }
    FloatWindow->hide();
}

TEST_F(FloatWindowTest, TheShrunkStateSurvivesLeavingAndComingBack) {
    WhenModal<TFloatWindow> first([&](TFloatWindow* w) {
        w->BitBtn1Click();
        w->ExitBitBtnClick();
    });
    FloatWindow->exec();
    ASSERT_EQ(first.runs(), 1);
    WhenModal<TFloatWindow> second([&](TFloatWindow* w) {
        EXPECT_TRUE(w->Shrunk());
        EXPECT_EQ(w->size(), QSize(172, 26));
        w->ExitBitBtnClick();
    });
    FloatWindow->exec();
    EXPECT_EQ(second.runs(), 1);
}

// Pictures of both sizes for a person to look at: EXAM_SHOTS_DIR=/some/dir.
TEST_F(FloatWindowTest, PicturesOfBothSizes) {
    if (qgetenv("EXAM_SHOTS_DIR").isEmpty()) GTEST_SKIP() << "EXAM_SHOTS_DIR is not set";
    FloatWindow->show();
    FloatWindow->Tc1Change();
    FloatWindow->stTime->setText(QStringLiteral("89:59"));
    FloatWindow->stTime1->setText(QStringLiteral("时间：89:59"));
    QApplication::processEvents();
    SaveShot(FloatWindow, QStringLiteral("float_window_normal.png"));
    selectTab(OperationTab::Word);
    QApplication::processEvents();
    SaveShot(FloatWindow, QStringLiteral("float_window_word.png"));
    FloatWindow->BitBtn1Click();
    QApplication::processEvents();
    SaveShot(FloatWindow, QStringLiteral("float_window_shrunk.png"));
    FloatWindow->btnExpandClick();
    FloatWindow->hide();
}

// ---------------------------------------------------------------------------
// Leaving the window

// From the main window's operation button: the main window hides, the
// window's activation shows the first tab, and its return button shows the
// main window again.
TEST_F(FloatWindowTest, ReturnShowsTheMainWindowAgain) {
    MainForm->show();
    WhenModal<TFloatWindow> inside([&](TFloatWindow* w) {
        EXPECT_FALSE(MainForm->isVisible());
        // Its activation has loaded the first tab.
        EXPECT_EQ(w->OpenBitBtn->text(), QStringLiteral("打开资源管理器"));
        EXPECT_TRUE(w->stlrMemo->toPlainText().startsWith(QStringLiteral("Windows任务")));
        w->ExitBitBtnClick();
    });
    MainForm->btnCZTClick();
    EXPECT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_EQ(FloatWindow->result(), QDialog::Accepted);
    EXPECT_TRUE(messages.messages().empty());
}

// With an office session set up but no office on its pipe, leaving starts
// nothing and only shows the main window.
TEST_F(FloatWindowTest, LeavingWhileNoOfficeRunsOnlyShowsTheMainWindow) {
    TestOffice office(dir.path(), "idle");
    WhenModal<TFloatWindow> inside([&](TFloatWindow* w) { w->ExitBitBtnClick(); });
    FloatWindow->exec();
    EXPECT_FALSE(inside.leftOpen());
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(uno::PipeOwners(office.config.pipe).empty());
    EXPECT_FALSE(office.session->running());
    EXPECT_TRUE(messages.messages().empty());
}

// The calls made on the applications, on fake ones: Word's documents closed
// at once with saving in their own format, every workbook and presentation
// once, then each application quit.
TEST_F(FloatWindowTest, LeavingSavesAndClosesEveryDocumentOnceAndQuits) {
    auto journal = std::make_shared<fake::Journal>();
    const auto nothing = [](const fake::Args&) { return Variant(); };
    auto word = fake::Object::Make("Word.Application", journal);
    word->Set("Documents", fake::Collection("Documents", {Variant::text("wordst.doc")}, journal));
    word->Child("Documents")->On("Close", nothing);
    word->On("Quit", nothing);
    std::vector<std::shared_ptr<fake::Object>> books, shows;
    for (int i = 0; i < 2; ++i) {
        books.push_back(fake::Object::Make("Workbook", journal));
        books.back()->On("Close", nothing);
        shows.push_back(fake::Object::Make("Presentation", journal));
        shows.back()->On("Save", nothing).On("Close", nothing);
    }
    auto excel = fake::Object::Make("Excel.Application", journal);
    excel->Set("Workbooks", fake::Collection("Workbooks", books, journal));
    excel->Child("Workbooks")->On("Close", nothing);
    excel->On("Quit", nothing);
    auto powerPoint = fake::Object::Make("PowerPoint.Application", journal);
    powerPoint->Set("Presentations", fake::Collection("Presentations", shows, journal));
    powerPoint->On("Quit", nothing);
    auto provider = std::make_shared<fake::Provider>();
    provider->Serve("word.application", word);
    provider->Serve("excel.application", excel);
    provider->Serve("powerpoint.application", powerPoint);
    fake::ScopedProvider installed(provider);

    FloatWindow->show();
    FloatWindow->ExitBitBtnClick();
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_EQ(provider->createCalls, 0);

    // Only what is done to the applications, in order; the reads between
    // (Count, Item) are left out.
    std::vector<std::string> done;
    for (const std::string& e : journal->entries)
        if (e.rfind("call ", 0) == 0 || e.rfind("put ", 0) == 0) done.push_back(e);
    const std::vector<std::string> expected{
        "put Word.Application.Visible=True", "call Documents.Close(-1,1,False)",
        "call Word.Application.Quit",        "call Workbook.Close(True)",
        "call Workbook.Close(True)",         "call Workbooks.Close",
        "call Excel.Application.Quit",       "call Presentation.Save",
        "call Presentation.Close",           "call Presentation.Save",
        "call Presentation.Close",           "call PowerPoint.Application.Quit",
    };
    EXPECT_EQ(done, expected);
    EXPECT_TRUE(MainForm->isVisible());
}

// An application that runs without a document of its own is left alone.
TEST_F(FloatWindowTest, LeavingLeavesApplicationsWithoutDocumentsAlone) {
    auto journal = std::make_shared<fake::Journal>();
    auto word = fake::Object::Make("Word.Application", journal);
    word->Set("Documents", fake::Collection("Documents", std::vector<Variant>{}, journal));
    auto excel = fake::Object::Make("Excel.Application", journal);
    excel->Set("Workbooks", fake::Collection("Workbooks", std::vector<Variant>{}, journal));
    auto provider = std::make_shared<fake::Provider>();
    provider->Serve("word.application", word);
    provider->Serve("excel.application", excel);
    fake::ScopedProvider installed(provider);

    FloatWindow->show();
    FloatWindow->ExitBitBtnClick();
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_TRUE(journal->Matching("call").empty());
    EXPECT_TRUE(journal->Matching("put").empty());
    EXPECT_EQ(provider->createCalls, 0);
    EXPECT_EQ(provider->activeCalls, 3);
}

// An automation error while closing reaches the error box; the window stays
// open, the main window stays hidden, and the applications after the failing
// one are not reached.
TEST_F(FloatWindowTest, AnErrorWhileClosingKeepsTheWindowOpen) {
    auto journal = std::make_shared<fake::Journal>();
    const auto nothing = [](const fake::Args&) { return Variant(); };
    auto book = fake::Object::Make("Workbook", journal);
    book->Fail("Close", "the workbook cannot be saved: the disk is full");
    auto excel = fake::Object::Make("Excel.Application", journal);
    excel->Set("Workbooks", fake::Collection("Workbooks", {book}, journal));
    auto show = fake::Object::Make("Presentation", journal);
    show->On("Save", nothing).On("Close", nothing);
    auto powerPoint = fake::Object::Make("PowerPoint.Application", journal);
    powerPoint->On("Quit", nothing);
    powerPoint->Set("Presentations", fake::Collection("Presentations", {show}, journal));
    auto provider = std::make_shared<fake::Provider>();
    provider->Serve("excel.application", excel);
    provider->Serve("powerpoint.application", powerPoint);
    fake::ScopedProvider installed(provider);

    WhenModal<TFloatWindow> inside([&](TFloatWindow* w) {
        w->ExitBitBtnClick();
        EXPECT_TRUE(w->isVisible());
        // What the examinee sees then: the error; and the window can still be
        // left once the fault is gone.
        ASSERT_EQ(messages.messages().size(), 1u);
        EXPECT_TRUE(messages.messages()[0].text.contains(QStringLiteral("disk is full")));
        EXPECT_FALSE(MainForm->isVisible());
        EXPECT_TRUE(journal->Matching("call Presentation").empty());
        excel->Set("Workbooks", fake::Collection("Workbooks", std::vector<Variant>{}, journal));
        w->ExitBitBtnClick();
    });
    FloatWindow->exec();
    EXPECT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_EQ(journal->Count("call Presentation.Save"), 1);
}

// ---------------------------------------------------------------------------
// Grading on request

TEST_F(FloatWindowTest, GradeShowsTheDetailOfTheWindowsSectionAndStoresNothing) {
    std::filesystem::create_directory(work() / "jsj");  // letter case does not matter
    const std::string storedBefore = storedField("win_fs");
    const std::string rulesBefore = examineeField("D901", "st_da1");
    FloatWindow->Tc1Change();

    const std::optional<Detail> detail = gradeAndReadDetail();
    ASSERT_TRUE(detail.has_value());
    ASSERT_EQ(detail->rows.size(), 3u);
    EXPECT_EQ(detail->rows[1][0], QStringLiteral("1、"));
    EXPECT_EQ(detail->rows[1][1], QStringLiteral("新建文件夹JSJ"));
    EXPECT_EQ(detail->rows[1][2], QStringLiteral("正确"));
    EXPECT_EQ(detail->rows[1][3], QStringLiteral("+2.0分"));
    EXPECT_EQ(detail->rows[2][1], QStringLiteral("新建文件夹NONE"));
    EXPECT_EQ(detail->rows[2][2], QStringLiteral("错"));
    EXPECT_EQ(detail->rows[2][3], QString());
    EXPECT_EQ(detail->total, QStringLiteral("2.0分"));

    EXPECT_EQ(storedField("win_fs"), storedBefore);
    EXPECT_EQ(examineeField("D901", "st_da1"), rulesBefore);
}

TEST_F(FloatWindowTest, ARuleLineThatDoesNotParseShowsNoDetail) {
    db::Statement broken(dm->ksconn, G("update 考生试题 set st_da1 = :r where st_no = 'D901'"));
    broken.setParam("r", db::Value::text(G("2,JSJ,-1,新建文件夹JSJ,20,,0,\r\n2,JSJ,-1")));
    broken.execute();
    FloatWindow->Tc1Change();
    std::optional<Detail> detail;
    EXPECT_THROW(detail = gradeAndReadDetail(), ConversionError);
    EXPECT_FALSE(detail.has_value());
}

// ---------------------------------------------------------------------------
// Opening the task

// The work folder goes to the desktop's opener, as one argument.
TEST_F(FloatWindowTest, TheWindowsTabOpensTheWorkFolder) {
    const std::filesystem::path bin = dir / "bin";
    std::filesystem::create_directory(bin);
    const std::filesystem::path seen = dir / "xdg-open.txt";
    {
        std::ofstream script(bin / "xdg-open");
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << seen.string() << ".part'\nmv '"
               << seen.string() << ".part' '" << seen.string() << "'\n";
    }
    std::filesystem::permissions(bin / "xdg-open", std::filesystem::perms::owner_all);
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", QByteArray::fromStdString(bin.string()) + ":" + path);
    selectTab(OperationTab::Windows);
    FloatWindow->OpenBitBtnClick();
    qputenv("PATH", path);

    // The opener runs detached: wait for what it wrote (bounded).
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!std::filesystem::exists(seen) && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    std::ifstream in(seen);
    std::string count, argument;
    std::getline(in, count);
    std::getline(in, argument);
    EXPECT_EQ(count, "1");
    EXPECT_EQ(std::filesystem::path(argument), std::filesystem::absolute(work()));
}

TEST_F(FloatWindowTest, ADocumentTabWithoutAnOfficeSessionSaysSo) {
    handOut(TaskDocuments::Get().word, "wordst.doc");
    selectTab(OperationTab::Word);
    try {
        FloatWindow->OpenBitBtnClick();
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("wordst.doc"), std::string::npos) << e.what();
    }
}

TEST_F(FloatWindowTest, AMissingTaskDocumentIsAClearError) {
    TestOffice office(dir.path(), "missing");
    selectTab(OperationTab::PowerPoint);
    try {
        FloatWindow->OpenBitBtnClick();
        ADD_FAILURE() << "no error";
    } catch (const AutomationError& e) {
        EXPECT_NE(std::string(e.what()).find("powerpointst.ppt"), std::string::npos) << e.what();
    }
    EXPECT_TRUE(uno::PipeOwners(office.config.pipe).empty());
}

// The Word task on a real office in a practice exam: opened from the window,
// changed by the examinee without saving, graded on request in that state and
// left open, then saved as .doc when the window is left; the office then
// ends.
TEST_F(FloatWindowTest, WordTaskGradedUnsavedOnRequestAndSavedWhenLeaving) {
    const std::filesystem::path doc = handOut(TaskDocuments::Get().word, "wordst.doc");
    TestOffice office(dir.path(), "word");
    selectTab(OperationTab::Word);
    FloatWindow->OpenBitBtnClick();
    ASSERT_TRUE(office.session->hasDocuments(uno::OfficeApp::Word));
    const pid_t pid = office.session->officePid();
    ASSERT_GT(pid, 0);
    {
        const std::vector<Variant> open = OpenDocuments("word.application", "Documents");
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(FileOf(open[0]), std::filesystem::absolute(doc));
        // The examinee types into the document and does not save it.
        css::uno::Reference<css::text::XTextDocument> text(uno::DocumentModel(open[0]),
                                                           css::uno::UNO_QUERY_THROW);
        uno::ConnectionOf(open[0])->guarded("typing", [&] {
            css::uno::Reference<css::text::XText> body = text->getText();
            body->insertString(body->getEnd(), uno::FromUtf8("新增文字新增文字"), false);
        });
        EXPECT_FALSE(open[0].get("Saved").asBool());
    }
    // Opening again while it is open brings the same document forward.
    FloatWindow->OpenBitBtnClick();
    EXPECT_EQ(OpenDocuments("word.application", "Documents").size(), 1u);
    const auto savedBefore = std::filesystem::last_write_time(doc);
    const std::string storedBefore = storedField("word_fs");

    const std::optional<Detail> detail = gradeAndReadDetail();
    ASSERT_TRUE(detail.has_value());
    ASSERT_EQ(detail->rows.size(), 3u);
    EXPECT_EQ(detail->rows[1][1], QStringLiteral("新增文字出现两次"));
    EXPECT_EQ(detail->rows[1][2], QStringLiteral("正确"));
    EXPECT_EQ(detail->rows[1][3], QStringLiteral("+1.0分"));
    EXPECT_EQ(detail->rows[2][2], QStringLiteral("错"));
    EXPECT_EQ(detail->total, QStringLiteral("1.0分"));
    // Graded where it stands: still open with its change, nothing written.
    {
        const std::vector<Variant> open = OpenDocuments("word.application", "Documents");
        ASSERT_EQ(open.size(), 1u);
        EXPECT_FALSE(open[0].get("Saved").asBool());
    }
    EXPECT_EQ(std::filesystem::last_write_time(doc), savedBefore);
    EXPECT_EQ(storedField("word_fs"), storedBefore);

    FloatWindow->show();
    FloatWindow->ExitBitBtnClick();
    EXPECT_TRUE(messages.messages().empty())
        << (messages.messages().empty() ? "" : messages.messages()[0].text.toStdString());
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_TRUE(MainForm->isVisible());
    EXPECT_TRUE(TestOffice::Ends(pid));
    EXPECT_TRUE(IsCompoundFile(doc));

    // Read back by a fresh office: the change is in the file.
    {
        const Variant word = office::CreateOleObject("word.application");
        const Variant reopened =
            word.get("Documents").call("Open", {Variant::text(G(doc.string()))});
        css::uno::Reference<css::text::XTextDocument> text(uno::DocumentModel(reopened),
                                                           css::uno::UNO_QUERY_THROW);
        std::string content;
        uno::ConnectionOf(reopened)->guarded(
            "reading", [&] { content = uno::ToUtf8(text->getText()->getString()); });
        EXPECT_NE(content.find("考生的文档"), std::string::npos) << content;
        EXPECT_NE(content.find("新增文字新增文字"), std::string::npos) << content;
        word.call("Quit");
    }
}

// Excel: the work file "Excelst.xls" is found by the open button's
// "excelst.xls"; a second workbook is open as well. "评分" grades the task
// workbook as it stands; leaving saves both in their own format and closes
// them, and the office ends.
TEST_F(FloatWindowTest, ExcelTaskFoundWhateverTheCaseGradedAndEveryWorkbookSaved) {
    const std::filesystem::path book = handOut(TaskDocuments::Get().excel, "Excelst.xls");
    const std::filesystem::path other = handOut(TaskDocuments::Get().excel, "other.xls");
    TestOffice office(dir.path(), "excel");
    selectTab(OperationTab::Excel);
    FloatWindow->OpenBitBtnClick();
    office::CreateOleObject("excel.application")
        .get("Workbooks")
        .call("Open", {Variant::text(G(other.string()))});
    const pid_t pid = office.session->officePid();
    {
        const std::vector<Variant> open = OpenDocuments("excel.application", "Workbooks");
        ASSERT_EQ(open.size(), 2u);
        std::set<std::filesystem::path> files{FileOf(open[0]), FileOf(open[1])};
        EXPECT_EQ(files, (std::set<std::filesystem::path>{std::filesystem::absolute(book),
                                                          std::filesystem::absolute(other)}));
        for (const Variant& workbook : open) {
            css::uno::Reference<css::sheet::XSpreadsheetDocument> sheets(
                uno::DocumentModel(workbook), css::uno::UNO_QUERY_THROW);
            uno::ConnectionOf(workbook)->guarded("typing", [&] {
                css::uno::Reference<css::sheet::XSpreadsheet> sheet(
                    sheets->getSheets()->getByName("Sheet1"), css::uno::UNO_QUERY_THROW);
                sheet->getCellByPosition(0, 1)->setFormula(uno::FromUtf8("合计"));
            });
        }
    }
    const std::optional<Detail> detail = gradeAndReadDetail();
    ASSERT_TRUE(detail.has_value());
    ASSERT_EQ(detail->rows.size(), 3u);
    EXPECT_EQ(detail->rows[1][1], QStringLiteral("A2的内容为合计"));
    EXPECT_EQ(detail->rows[1][2], QStringLiteral("正确"));
    EXPECT_EQ(detail->rows[2][2], QStringLiteral("错"));
    EXPECT_EQ(detail->total, QStringLiteral("1.0分"));
    EXPECT_EQ(OpenDocuments("excel.application", "Workbooks").size(), 2u);

    FloatWindow->show();
    FloatWindow->ExitBitBtnClick();
    EXPECT_TRUE(messages.messages().empty())
        << (messages.messages().empty() ? "" : messages.messages()[0].text.toStdString());
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_TRUE(TestOffice::Ends(pid));
    // Saved where it was found: no file of the small-letter name appeared.
    EXPECT_FALSE(std::filesystem::exists(work() / "excelst.xls"));

    const Variant excel = office::CreateOleObject("excel.application");
    for (const std::filesystem::path& file : {book, other}) {
        EXPECT_TRUE(IsCompoundFile(file)) << file;
        const Variant workbook =
            excel.get("Workbooks").call("Open", {Variant::text(G(file.string()))});
        css::uno::Reference<css::sheet::XSpreadsheetDocument> sheets(uno::DocumentModel(workbook),
                                                                     css::uno::UNO_QUERY_THROW);
        std::string a2;
        uno::ConnectionOf(workbook)->guarded("reading", [&] {
            css::uno::Reference<css::sheet::XSpreadsheet> sheet(
                sheets->getSheets()->getByName("Sheet1"), css::uno::UNO_QUERY_THROW);
            a2 = uno::ToUtf8(sheet->getCellByPosition(0, 1)->getFormula());
        });
        EXPECT_EQ(a2, "合计") << file;
    }
    excel.call("Quit");
}

// PowerPoint in a practice exam: the examinee adds a slide without saving,
// "评分" grades the open presentation as it stands and leaves it open;
// leaving the window saves it as .ppt, and the office ends.
TEST_F(FloatWindowTest, PowerPointGradedUnsavedOnRequestAndSavedWhenLeaving) {
    const std::filesystem::path show = handOut(TaskDocuments::Get().powerPoint, "powerpointst.ppt");
    TestOffice office(dir.path(), "ppt");
    selectTab(OperationTab::PowerPoint);
    FloatWindow->OpenBitBtnClick();
    const pid_t pid = office.session->officePid();
    auto slideCount = [](const Variant& presentation) {
        return presentation.get("Slides").get("Count").asInt32();
    };
    {
        const std::vector<Variant> open = OpenDocuments("powerpoint.application", "Presentations");
        ASSERT_EQ(open.size(), 1u);
        ASSERT_EQ(slideCount(open[0]), 1);
        // The examinee's work in Impress (the automation objects only read).
        css::uno::Reference<css::drawing::XDrawPagesSupplier> pages(uno::DocumentModel(open[0]),
                                                                    css::uno::UNO_QUERY_THROW);
        uno::ConnectionOf(open[0])->guarded("adding a slide",
                                            [&] { pages->getDrawPages()->insertNewByIndex(0); });
        ASSERT_EQ(slideCount(open[0]), 2);
    }
    const auto savedBefore = std::filesystem::last_write_time(show);
    const std::string storedBefore = storedField("ppt_fs");

    const std::optional<Detail> detail = gradeAndReadDetail();
    ASSERT_TRUE(detail.has_value());
    ASSERT_EQ(detail->rows.size(), 3u);
    EXPECT_EQ(detail->rows[1][1], QStringLiteral("演示文稿共两张幻灯片"));
    EXPECT_EQ(detail->rows[1][2], QStringLiteral("正确"));
    EXPECT_EQ(detail->rows[1][3], QStringLiteral("+1.0分"));
    EXPECT_EQ(detail->rows[2][2], QStringLiteral("错"));
    EXPECT_EQ(detail->total, QStringLiteral("1.0分"));
    // Graded where it stands: still open with its change, nothing written.
    {
        const std::vector<Variant> open = OpenDocuments("powerpoint.application", "Presentations");
        ASSERT_EQ(open.size(), 1u);
        EXPECT_EQ(slideCount(open[0]), 2);
        EXPECT_FALSE(open[0].get("Saved").asBool());
    }
    EXPECT_EQ(std::filesystem::last_write_time(show), savedBefore);
    EXPECT_EQ(storedField("ppt_fs"), storedBefore);

    FloatWindow->show();
    FloatWindow->ExitBitBtnClick();
    EXPECT_TRUE(messages.messages().empty())
        << (messages.messages().empty() ? "" : messages.messages()[0].text.toStdString());
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_TRUE(TestOffice::Ends(pid));
    EXPECT_TRUE(IsCompoundFile(show));

    const Variant powerPoint = office::CreateOleObject("powerpoint.application");
    const Variant reopened =
        powerPoint.get("Presentations").call("Open", {Variant::text(G(show.string()))});
    EXPECT_EQ(slideCount(reopened), 2);
    powerPoint.call("Quit");
}

// The exam clock runs out while the examinee works in the presentation:
// leaving the window saves and closes it, then the end of the exam grades
// the section from the file, and the examinee's unsaved slide is in both.
TEST_F(FloatWindowTest, TimeOutSavesTheDocumentsBeforeTheyAreGraded) {
    // Only the PowerPoint section has an office question here, and no score
    // window follows the grading.
    db::Statement(dm->ksconn, G("delete from 考生试题 where st_no like 'E%' or st_no like 'F%'"))
        .execute();
    dm->ExamType = G("其他");
    const std::filesystem::path show = handOut(TaskDocuments::Get().powerPoint, "powerpointst.ppt");
    TestOffice office(dir.path(), "timeout");
    MainForm->show();

    WhenModal<TFloatWindow> inside([&](TFloatWindow* w) {
        w->Tc1->setCurrentIndex(static_cast<int>(OperationTab::PowerPoint));
        w->OpenBitBtnClick();
        const std::vector<Variant> open = OpenDocuments("powerpoint.application", "Presentations");
        ASSERT_EQ(open.size(), 1u);
        css::uno::Reference<css::drawing::XDrawPagesSupplier> pages(uno::DocumentModel(open[0]),
                                                                    css::uno::UNO_QUERY_THROW);
        uno::ConnectionOf(open[0])->guarded("adding a slide",
                                            [&] { pages->getDrawPages()->insertNewByIndex(0); });
        dm->RemainSeconds = 1;
        MainForm->clock().Timer1Timer();
    });
    MainForm->btnCZTClick();
    ASSERT_EQ(inside.runs(), 1);
    EXPECT_FALSE(inside.leftOpen());
    EXPECT_FALSE(FloatWindow->isVisible());
    EXPECT_EQ(MainForm->ModalResult, TMainForm::kHandIn);
    EXPECT_EQ(programEnds, 1);
    EXPECT_EQ(programEndRequests, 0);  // every section graded
    EXPECT_TRUE(IsCompoundFile(show));

    const std::vector<std::string> items =
        DecipherScoreRecord(storedField("ppt_fs"), FieldKeyOf(settings));
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0], G("G901,12,演示文稿共两张幻灯片,10,2,-1,"));
    EXPECT_EQ(items[1], G("G901,12,演示文稿共五张幻灯片,5,2,0,"));

    // The grading at the end quits PowerPoint without saving: the slide is in
    // the file only because leaving the window saved it.
    EXPECT_FALSE(office.session->running());
    const Variant powerPoint = office::CreateOleObject("powerpoint.application");
    const Variant reopened =
        powerPoint.get("Presentations").call("Open", {Variant::text(G(show.string()))});
    EXPECT_EQ(reopened.get("Slides").get("Count").asInt32(), 2);
    powerPoint.call("Quit");
}

}  // namespace
