// Time from the hand-in to the score window for the demo exam: a demo bank in
// a temp folder, the first demo examinee entered as at a first login, a few
// answers given, then the end of the exam run as the main window runs it,
// until the score window is on screen. The time is split into the pauses that
// the Windows grading pass must make after every rule line and the rest
// (grading, records, total, the window). Prints figures; never fails on a time.

#include <QApplication>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/settings.h"
#include "core/statements.h"
#include "exam-bank/bank_tool.h"
#include "exam/ui/finish_exam.h"
#include "grading/grading_pass.h"
#include "login/exam_environment.h"
#include "platform/db/db.h"
#include "platform/text/gbk.h"
#include "platform/ui/message_recorder.h"
#include "scoring/section_grading.h"
#include "scoring/ui/score_form.h"

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

std::string G(const char* utf8) { return text::Utf8ToGbk(utf8); }

constexpr const char* kTicket = "20250100001";
constexpr int kRuns = 5;

// The folder the bench works in, removed at the end.
struct TempFolder {
    std::filesystem::path path;
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "hand-in-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

// What the login leaves behind for a first entry of the ticket.
void EnterAsFirstLogin() {
    dm->TbKsxxk.open();
    if (!dm->TbKsxxk.locate("zkh", kTicket)) throw std::runtime_error("no demo examinee");
    dm->TicketNo = dm->TbKsxxk.fieldText("zkh");
    dm->ExamineeName = dm->TbKsxxk.fieldText("xm");
    dm->RemainSeconds = dm->TbKsxxk.fieldInt("zsj");
    dm->WorkDir = dm->WorkDirFor(dm->TicketNo);
    dm->ExamStatus = 1;

    db::Query config(dm->sysconn, statements::SelectConfig());
    config.open();
    dm->ExamType = DecryptText(config.fieldText(G("类型")), dm->FieldKey());
    dm->ScoreDisplay = DecryptText(config.fieldText(G("显示成绩")), dm->FieldKey());

    EnterExamEnvironment();
}

// Every other objective question answered with its standard answer, the rest
// with a wrong one: a realistic mix of ticks and crosses.
int AnswerHalf() {
    db::Query questions(dm->ksconn, G("select st_no, st_da from 考生试题 where st_no like 'A%' or "
                                      "st_no like 'X%'"));
    questions.open();
    int n = 0;
    for (questions.first(); !questions.eof(); questions.next(), ++n) {
        db::Statement answer(dm->ksconn, G("update 考生试题 set ksda = :a where st_no = :no"));
        answer.setParam("a", db::Value::text(n % 2 ? questions.fieldText("st_da") : "9"));
        answer.setParam("no", db::Value::text(questions.fieldText("st_no")));
        answer.execute();
    }
    return n;
}

struct Run {
    double total = 0;   // hand-in until the score window is on screen
    double pauses = 0;  // the grading passes' pauses after each rule line
    int pauseCount = 0;
};

Run HandIn() {
    Run run;
    const SectionGraders graders = SectionGraders::Standard([&run](std::chrono::milliseconds d) {
        const auto start = Clock::now();
        GradingPass::SleepPause(d);
        run.pauses += Ms(Clock::now() - start).count();
        ++run.pauseCount;
    });

    // The score window counts as on screen when its modal loop first runs
    // events; it is then closed with "考试结束" as the examinee would.
    Clock::time_point shown{};
    bool seen = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* form = qobject_cast<TScoreForm*>(QApplication::activeModalWidget());
        if (!form || seen) return;
        seen = true;
        shown = Clock::now();
        form->btnExit->click();
    });
    poll.start();

    const auto start = Clock::now();
    FinishExam(graders);
    if (!seen) throw std::runtime_error("the score window was not shown");
    run.total = Ms(shown - start).count();
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);
    try {
        TempFolder dir;
        Settings settings = Settings::defaults();
        settings.BankPath = dir.path / "bank.mdb";
        settings.WorkRoot = dir.path / "work";
        std::filesystem::create_directories(settings.WorkRoot);
        std::ostringstream out, err;
        if (bank::RunBankTool({"exam-bank", "demo", settings.BankPath.string()}, out, err) != 0)
            throw std::runtime_error("demo bank: " + err.str());

        Tdm module(settings);
        dm = &module;
        module.OpenSystemBank();
        EnterAsFirstLogin();
        const int answered = AnswerHalf();

        // Any message box would mean grading went wrong: answered and counted.
        ui::MessageRecorder messages;
        SetProgramEndRequest([] { std::puts("program end requested (grading incomplete)"); });

        std::printf(
            "hand-in to score window, demo exam (%d objective questions answered), %d runs\n",
            answered, kRuns);
        std::printf("%4s %12s %12s %8s %12s\n", "run", "total ms", "pauses ms", "pauses",
                    "rest ms");
        double sumTotal = 0, sumPauses = 0;
        for (int i = 1; i <= kRuns; ++i) {
            const Run run = HandIn();
            sumTotal += run.total;
            sumPauses += run.pauses;
            std::printf("%4d %12.1f %12.1f %8d %12.1f\n", i, run.total, run.pauses, run.pauseCount,
                        run.total - run.pauses);
        }
        std::printf("%4s %12.1f %12.1f %8s %12.1f\n", "mean", sumTotal / kRuns, sumPauses / kRuns,
                    "", (sumTotal - sumPauses) / kRuns);

        // The share of the rest that the score window's filling takes.
        const auto fillStart = Clock::now();
        {
            TScoreForm form;
            form.FormShow();
        }
        std::printf("score window filling alone: %.1f ms\n", Ms(Clock::now() - fillStart).count());
        if (!messages.messages().empty())
            std::printf("messages shown: %zu (first: %s)\n", messages.messages().size(),
                        messages.messages().front().text.toStdString().c_str());
        dm = nullptr;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "hand_in_bench: %s\n", e.what());
        dm = nullptr;
        return 1;
    }
    return 0;
}
