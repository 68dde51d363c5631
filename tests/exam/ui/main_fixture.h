#pragma once
// The demo bank in a temp folder, a data module on it, an examinee entered
// into the exam, and the three program-wide exam windows as start-up creates
// them; message boxes are answered by a recorder.

#include <gtest/gtest.h>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringList>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/settings.h"
#include "exam-bank/bank_tool.h"
#include "exam/ui/finish_exam.h"
#include "exam/ui/float_window.h"
#include "exam/ui/main_form.h"
#include "exam/ui/select_form.h"
#include "login/exam_environment.h"
#include "platform/db/db.h"
#include "platform/text/gbk.h"
#include "platform/ui/message_recorder.h"
#include "support/save_shot.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"

inline std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// A demo examinee who has not entered before.
inline constexpr const char* kDemoTicket = "20250100001";

// Whether the demo bank holds the demo's Word, Excel and PowerPoint
// questions. With them, entering the exam hands out their task documents and
// the hand-in grades them in LibreOffice, so only a test that brings an
// office session of its own takes them; the others get the demo without
// them, as the window tests that need an office set up their own tasks.
enum class DemoOffice { LeftOut, Included };

// A copy of the demo folder's demo.json in `folder` without the office
// questions, their strategy lines and the attached files (which only they
// hand out).
inline void WriteDemoWithoutOffice(const std::filesystem::path& folder) {
    const auto isOffice = [](const QString& stNo) {
        return stNo.startsWith(QLatin1Char('E')) || stNo.startsWith(QLatin1Char('F')) ||
               stNo.startsWith(QLatin1Char('G'));
    };
    QFile in(QString::fromStdString((bank::DemoFolder("") / "demo.json").string()));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly)) << in.fileName().toStdString();
    QJsonObject root = QJsonDocument::fromJson(in.readAll()).object();
    QJsonArray questions;
    for (const QJsonValue q : root.value("questions").toArray())
        if (!isOffice(q.toObject().value("st_no").toString())) questions.append(q);
    root.insert("questions", questions);
    root.remove("files");
    QJsonObject config = root.value("sysconfig").toObject();
    QJsonArray strategy;
    for (const QJsonValue line : config.value(QStringLiteral("试题策略")).toArray()) {
        // number, title, item count, then (number, pattern, count) items.
        const QStringList fields = line.toString().split(QLatin1Char(','));
        ASSERT_GE(fields.size(), 6) << line.toString().toStdString();
        if (!isOffice(fields[4])) strategy.append(line);
    }
    config.insert(QStringLiteral("试题策略"), strategy);
    root.insert("sysconfig", config);
    std::filesystem::create_directories(folder);
    QFile out(QString::fromStdString((folder / "demo.json").string()));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly)) << out.fileName().toStdString();
    ASSERT_GT(out.write(QJsonDocument(root).toJson()), 0);
}

class DemoBankFixture : public ::testing::Test {
protected:
    explicit DemoBankFixture(DemoOffice office = DemoOffice::LeftOut) {
        settings.BankPath = dir / "bank.mdb";
        settings.WorkRoot = dir / "work";
        std::filesystem::create_directories(settings.WorkRoot);
        std::vector<std::string> demo = {"exam-bank", "demo", settings.BankPath.string()};
        if (office == DemoOffice::LeftOut) {
            WriteDemoWithoutOffice(dir / "demo");
            demo.insert(demo.end(), {"--demo-dir", (dir / "demo").string()});
        }
        std::ostringstream out, err;
        const int rc = bank::RunBankTool(demo, out, err);
        EXPECT_EQ(rc, 0) << err.str();
        bank = db::Connection::open(settings.BankPath, SystemBankKeyOf(settings));
        module = std::make_unique<Tdm>(settings);
        dm = module.get();
        dm->OpenSystemBank();
        // The clock runs as in the exam but is never due within a test: the
        // tests tick it themselves.
        dm->Timer1.setInterval(3600 * 1000);
        // Ending the program after incomplete grading would make every later
        // modal loop of the test program return at once: counted instead.
        previousEnd_ = SetProgramEndRequest([this] { ++programEndRequests; });
        previousMainEnd_ = TMainForm::SetProgramEnd([this] { ++programEnds; });
    }
    ~DemoBankFixture() override {
        TMainForm::SetProgramEnd(previousMainEnd_);
        SetProgramEndRequest(previousEnd_);
        closeWindows();
        module.reset();
        dm = nullptr;
    }

    // What the login window leaves behind for a first entry: the exam state,
    // the configuration and the environment built.
    void enterExam(const std::string& ticket = kDemoTicket) {
        dm->TbKsxxk.open();
        ASSERT_TRUE(dm->TbKsxxk.locate("zkh", ticket));
        dm->TicketNo = dm->TbKsxxk.fieldText("zkh");
        dm->ExamineeName = dm->TbKsxxk.fieldText("xm");
        dm->RemainSeconds = dm->TbKsxxk.fieldInt("zsj");
        dm->WorkDir = dm->WorkDirFor(dm->TicketNo);
        dm->ExamStatus = 1;
        dm->ExamType = G("模拟考试");
        dm->ScoreDisplay = G("客户端");
        EnterExamEnvironment();
    }

    // The exam windows, created as start-up creates them.
    void createWindows() {
        mainForm = std::make_unique<TMainForm>();
        MainForm = mainForm.get();
        selectForm = std::make_unique<TSelectForm>();
        SelectForm = selectForm.get();
        floatWindow = std::make_unique<TFloatWindow>();
        FloatWindow = floatWindow.get();
    }
    void closeWindows() {
        FloatWindow = nullptr;
        SelectForm = nullptr;
        MainForm = nullptr;
        floatWindow.reset();
        selectForm.reset();
        mainForm.reset();
    }

    std::string Plain(const std::string& cipher) const {
        return DecryptText(cipher, FieldKeyOf(settings));
    }
    // One column of the examinee's row in the bank, as stored.
    std::string storedField(const std::string& column, const std::string& ticket = kDemoTicket) {
        db::Query q(bank, G("select * from 考生信息 where zkh = :zkh"));
        q.setParam("zkh", db::Value::text(ticket));
        q.open();
        if (q.isEmpty()) return "<no row>";
        return q.fieldText(G(column));
    }
    // One column of a question in the examinee database.
    std::string examineeField(const std::string& stNo, const std::string& column) {
        db::Query q(dm->ksconn, G("select * from 考生试题 where st_no = :no"));
        q.setParam("no", db::Value::text(stNo));
        q.open();
        if (q.isEmpty()) return "<no row>";
        return q.fieldText(G(column));
    }

    int programEndRequests = 0;  // by FinishExam after incomplete grading
    int programEnds = 0;         // by the main window's close
    TempDir dir;
    Settings settings;
    std::shared_ptr<db::Connection> bank;
    std::unique_ptr<Tdm> module;
    ui::MessageRecorder messages;
    std::unique_ptr<TMainForm> mainForm;
    std::unique_ptr<TSelectForm> selectForm;
    std::unique_ptr<TFloatWindow> floatWindow;

private:
    ProgramEndRequest previousEnd_;
    TMainForm::ProgramEnd previousMainEnd_;
};
