// Time of grading the Word, Excel and PowerPoint questions through the exam's
// LibreOffice session, beside the time the office needs anyway to start and to
// load the same document. The documents and rule lines are the demo exam's:
// its answer documents (Flat ODF, turned into .doc/.xls/.ppt here by soffice)
// graded with the rule lines of their questions in demo.json.
//
// For each question it prints: the office start (attaching to an office that
// runs already, and a fresh start), the document load, the median and worst
// time of one rule line, the whole grading pass (with a progress display, so
// the application is quit at the end) and the ratio of the pass to a bare
// fresh start plus load. The mandated pauses of the Word pass are served by a
// pause that only adds them up; their total is printed on its own. Last comes
// the hand-in: the three passes one after the other on one office process,
// beside a bare start plus the three loads.
//
// Usage: bench_office_grading_bench [RUNS] [DEMO_DIR]
// (DEMO_DIR also from $EXAM_DEMO_DIR). Prints figures; never fails on a time.
// Every office it starts is ended before it exits.

#include <signal.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/settings.h"
#include "grading/excel_grade.h"
#include "grading/grade_info.h"
#include "grading/grading_pass.h"
#include "grading/grading_progress.h"
#include "grading/office_setup.h"
#include "grading/ppt_grade.h"
#include "grading/rule_list.h"
#include "grading/word_grade.h"
#include "platform/office/ole.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/variant.h"
#include "platform/text/gbk.h"

namespace fs = std::filesystem;
using office::Variant;

namespace {

using Clock = std::chrono::steady_clock;
using Ms = std::chrono::duration<double, std::milli>;

constexpr double kRuleMedianTargetMs = 2.0;
constexpr double kRatioTarget = 1.25;

double Since(Clock::time_point t) { return Ms(Clock::now() - t).count(); }

struct TempFolder {
    fs::path path;
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "obench-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temp folder");
        path = pattern;
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
};

enum class Kind { Word, Excel, Ppt };

struct Question {
    std::string id;  // E001 ...
    Kind kind;
    fs::path document;  // the converted answer document
    RuleList rules;     // GBK rule lines
};

const char* ProgId(Kind k) {
    switch (k) {
        case Kind::Word:
            return "word.application";
        case Kind::Excel:
            return "excel.application";
        case Kind::Ppt:
            return "powerpoint.application";
    }
    return "";
}

const char* KindName(Kind k) {
    switch (k) {
        case Kind::Word:
            return "Word";
        case Kind::Excel:
            return "Excel";
        case Kind::Ppt:
            return "PowerPoint";
    }
    return "";
}

// The pause of the Word pass: adds up what it is asked to wait, waits nothing.
struct CountingPause {
    std::shared_ptr<double> totalMs = std::make_shared<double>(0);
    GradingPass::Pause pause() const {
        auto total = totalMs;
        return [total](std::chrono::milliseconds d) { *total += static_cast<double>(d.count()); };
    }
};

// A progress display that shows nothing: the pass then quits the application
// at its end, as at the hand-in.
struct SilentProgress : GradingProgress {
    int steps = 0;
    void StepProgress(const std::string&, int) override { ++steps; }
};

// The demo's rule lines of one question (UTF-8 in the file, GBK here).
RuleList RulesOf(const QJsonArray& questions, const std::string& id) {
    for (const auto& q : questions) {
        const QJsonObject o = q.toObject();
        if (o.value("st_no").toString().toStdString() != id) continue;
        RuleList rules;
        for (const auto& line : o.value("st_da1").toArray())
            rules.push_back(text::Utf8ToGbk(line.toString().toStdString()));
        return rules;
    }
    throw std::runtime_error("demo.json has no question " + id);
}

// soffice's own converter, with a profile of its own, as the office tests do.
void Convert(const std::vector<fs::path>& sources, const std::string& format, const fs::path& out) {
    std::string cmd = "timeout 180 soffice -env:UserInstallation=file://";
    cmd += (out / ("convert-" + format)).string();
    cmd += " --headless --norestore --convert-to ";
    cmd += format;
    cmd += " --outdir ";
    cmd += out.string();
    for (const auto& s : sources) {
        cmd += ' ';
        cmd += s.string();
    }
    cmd += " >";
    cmd += (out / ("convert-" + format + ".log")).string();
    cmd += " 2>&1";
    if (std::system(cmd.c_str()) != 0) throw std::runtime_error("conversion failed: " + cmd);
}

// The application object, with one call answered by the office, so that the
// time counts the connection however lazily it is made.
Variant Connect(Kind k) {
    Variant app = office::CreateOleObject(ProgId(k));
    app.get(k == Kind::Word ? "Documents" : k == Kind::Excel ? "Workbooks" : "Presentations");
    return app;
}

Variant Open(Kind k, const Variant& app, const fs::path& doc) {
    const Variant path = Variant::text(doc.string());
    switch (k) {
        case Kind::Word:
            return app.get("Documents").call("Open", {path});
        case Kind::Excel:
            return app.get("Workbooks").call("Open", {path});
        case Kind::Ppt:
            return app.get("Presentations").call("Open", {path});
    }
    return {};
}

void Close(Kind k, const Variant& doc) {
    if (k == Kind::Excel)
        doc.call("Close", {Variant::boolean(false)});
    else
        doc.call("Close");
}

class Bench {
public:
    Bench(const fs::path& demoDir, const fs::path& work) : work_(work) {
        QFile f(QString::fromStdString((demoDir / "demo.json").string()));
        if (!f.open(QIODevice::ReadOnly))
            throw std::runtime_error("cannot read " + (demoDir / "demo.json").string());
        const QJsonArray questions =
            QJsonDocument::fromJson(f.readAll()).object().value("questions").toArray();

        struct Src {
            const char* id;
            Kind kind;
            const char* ext;
            const char* format;
        };
        const Src srcs[] = {
            {"E001", Kind::Word, ".fodt", "doc"},  {"E002", Kind::Word, ".fodt", "doc"},
            {"F001", Kind::Excel, ".fods", "xls"}, {"F002", Kind::Excel, ".fods", "xls"},
            {"G001", Kind::Ppt, ".fodp", "ppt"},   {"G002", Kind::Ppt, ".fodp", "ppt"}};
        std::map<std::string, std::vector<fs::path>> byFormat;
        for (const Src& s : srcs) {
            const fs::path src = demoDir / "answers" / (std::string(s.id) + s.ext);
            if (!fs::exists(src)) throw std::runtime_error("missing demo answer " + src.string());
            byFormat[s.format].push_back(src);
            questions_.push_back({s.id, s.kind, work / (std::string(s.id) + "." + s.format),
                                  RulesOf(questions, s.id)});
        }
        const auto t = Clock::now();
        for (const auto& [format, files] : byFormat) Convert(files, format, work);
        std::printf("documents converted by soffice in %.0f ms\n", Since(t));
        for (const auto& q : questions_)
            if (!fs::exists(q.document))
                throw std::runtime_error("not converted: " + q.document.string());

        settings_ = Settings::defaults();
        settings_.OfficePipe = "obench-" + std::to_string(getpid());
        settings_.OfficeProfile = work / "profile";
        session_ = InstallOfficeSession(settings_, "20250100001");
    }

    ~Bench() {
        EndOffice();
        office::SetOleProvider(nullptr);
        session_.reset();
        keeper_.reset();
    }

    // The live (not zombie) processes started for the bench's pipe: their
    // command line names the pipe, which carries this process's id.
    std::vector<pid_t> OfficeProcesses() const {
        std::vector<pid_t> pids;
        std::string needle = "name=";
        needle += settings_.OfficePipe;
        needle += ";";
        std::error_code ec;
        for (const auto& entry : fs::directory_iterator("/proc", ec)) {
            const std::string name = entry.path().filename().string();
            if (name.find_first_not_of("0123456789") != std::string::npos) continue;
            std::FILE* f = std::fopen((entry.path() / "cmdline").c_str(), "rb");
            if (!f) continue;
            std::string cmdline;
            char buf[4096];
            size_t n;
            while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) cmdline.append(buf, n);
            std::fclose(f);
            // A zombie has an empty command line.
            if (cmdline.find(needle) != std::string::npos) pids.push_back(std::stoi(name));
        }
        return pids;
    }

    // Ends whatever office serves the bench's pipe: first by letting go of
    // everything (the office ends by itself then), else by killing it. Waits
    // until the process is gone, so that the next start is a fresh one.
    void EndOffice() {
        keeperApp_ = Variant();
        keeper_.reset();
        const auto until = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < until) {
            if (OfficeProcesses().empty()) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        for (pid_t pid : OfficeProcesses()) ::kill(pid, SIGKILL);
        const auto until2 = Clock::now() + std::chrono::seconds(10);
        while (Clock::now() < until2 && !OfficeProcesses().empty())
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ++killed_;
    }

    // An office that runs before the grader comes: held by a client of its
    // own, as the examinee's open document holds it in the exam.
    void KeepOfficeRunning(Kind k) {
        office::uno::OfficeConfig config = session_->config();
        keeper_ = std::make_shared<office::uno::OfficeSession>(config);
        keeperApp_ = Variant::object(keeper_->create(ProgId(k)));
    }

    // A bare fresh start and load: start ms, load ms.
    std::pair<double, double> BareStartLoad(const Question& q) {
        EndOffice();
        auto t = Clock::now();
        Variant app = Connect(q.kind);
        const double start = Since(t);
        t = Clock::now();
        Variant doc = Open(q.kind, app, q.document);
        const double load = Since(t);
        Close(q.kind, doc);
        doc = Variant();
        app = Variant();
        EndOffice();
        return {start, load};
    }

    struct RuleTimes {
        double attach = 0, load = 0, median = 0, worst = 0;
        int lines = 0;
        int passed = 0;
    };

    // The grader itself on an office that runs already: attach, load, lines.
    RuleTimes RulesOnRunningOffice(const Question& q) {
        EndOffice();
        KeepOfficeRunning(q.kind);
        RuleTimes r;
        auto t = Clock::now();
        Variant app = Connect(q.kind);
        r.attach = Since(t);
        app = Variant();
        std::vector<double> times;
        CountingPause pause;
        {
            std::unique_ptr<RuleGrader> g;
            switch (q.kind) {
                case Kind::Word:
                    g = std::make_unique<TWordGrade>(pause.pause());
                    break;
                case Kind::Excel:
                    g = std::make_unique<TExcelGrade>();
                    break;
                case Kind::Ppt:
                    g = std::make_unique<TPptGrade>();
                    break;
            }
            t = Clock::now();
            g->SetFileName(q.document.string());
            r.load = Since(t);
            const char sep = q.kind == Kind::Excel ? '~' : ',';
            for (const auto& line : q.rules) {
                TGradeInfo info = StrToGradeInfo(line, sep);
                t = Clock::now();
                g->GradeRule(info);
                times.push_back(Since(t));
                if (info.Result == kPassed) ++r.passed;
            }
            g->Quit();
        }
        r.lines = static_cast<int>(times.size());
        std::sort(times.begin(), times.end());
        if (!times.empty()) {
            r.median = times.size() % 2
                           ? times[times.size() / 2]
                           : (times[times.size() / 2 - 1] + times[times.size() / 2]) / 2;
            r.worst = times.back();
        }
        EndOffice();
        return r;
    }

    // The section's grading pass, as the hand-in runs it.
    static void Pass(const Question& q, RuleList& rules, GradingProgress* progress,
                     const CountingPause& pause) {
        switch (q.kind) {
            case Kind::Word:
                TWordGrade::GradeRules(rules, q.document.string(), progress, pause.pause());
                break;
            case Kind::Excel:
                TExcelGrade::GradeRules(rules, q.document.string(), progress);
                break;
            case Kind::Ppt:
                TPptGrade::GradeRules(rules, q.document.string(), progress);
                break;
        }
    }

    struct PassTimes {
        double pass = 0, mandated = 0;
        int passed = 0;
    };

    static int Passed(const RuleList& rules, char sep) {
        int n = 0;
        for (const auto& l : rules) {
            try {
                if (StrToGradeInfo(l, sep).Result == kPassed) ++n;
            } catch (const std::exception&) {
            }
        }
        return n;
    }

    // The whole pass from a fresh start.
    PassTimes FreshPass(const Question& q) {
        EndOffice();
        RuleList rules = q.rules;
        SilentProgress progress;
        CountingPause pause;
        const auto t = Clock::now();
        Pass(q, rules, &progress, pause);
        PassTimes p{Since(t), *pause.totalMs, Passed(rules, q.kind == Kind::Excel ? '~' : ',')};
        EndOffice();
        return p;
    }

    struct HandIn {
        double bare = 0, pass = 0, mandated = 0;
        std::vector<double> sections;  // each section's pass
        std::vector<pid_t> pids;       // the office at the end of each section's pass
    };

    // Records the office at the first line of each section: whether one
    // process served all three.
    struct PidProgress : GradingProgress {
        office::uno::OfficeSession* session;
        std::vector<pid_t>* pids;
        double* spentMs;
        bool sectionStart = true;
        void StepProgress(const std::string&, int step) override {
            if (step == 0) {
                sectionStart = true;
                return;
            }
            if (!sectionStart) return;
            sectionStart = false;
            const auto t = Clock::now();
            pids->push_back(session->officePid());
            *spentMs += Since(t);
        }
    };

    // kept: an office held by another client during the whole hand-in (as
    // an examinee's open document would hold it), else the passes alone.
    HandIn HandInOf(const std::vector<const Question*>& qs, bool kept) {
        HandIn h;
        EndOffice();
        {
            auto t = Clock::now();
            std::vector<Variant> held;
            for (const Question* q : qs) {
                Variant app = Connect(q->kind);
                held.push_back(Open(q->kind, app, q->document));
                held.push_back(app);
            }
            h.bare = Since(t);
            for (size_t i = 0; i < qs.size(); ++i) Close(qs[i]->kind, held[2 * i]);
        }
        EndOffice();
        if (kept) KeepOfficeRunning(Kind::Word);
        CountingPause pause;
        double spent = 0;
        PidProgress progress;
        progress.session = session_.get();
        progress.pids = &h.pids;
        progress.spentMs = &spent;
        const auto t = Clock::now();
        // Held for the whole hand-in, as the end-of-exam grading holds it.
        std::shared_ptr<void> hold = office::HoldOffice();
        for (const Question* q : qs) {
            RuleList rules = q->rules;
            const double spentBefore = spent;
            const auto ts = Clock::now();
            Pass(*q, rules, &progress, pause);
            h.sections.push_back(Since(ts) - (spent - spentBefore));
        }
        hold.reset();
        h.pass = Since(t) - spent;
        h.mandated = *pause.totalMs;
        EndOffice();
        return h;
    }

    const std::vector<Question>& questions() const { return questions_; }
    int killed() const { return killed_; }

private:
    fs::path work_;
    std::vector<Question> questions_;
    Settings settings_;
    std::shared_ptr<office::uno::OfficeSession> session_;
    std::shared_ptr<office::uno::OfficeSession> keeper_;
    Variant keeperApp_;
    int killed_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    int runs = 3;
    if (argc > 1) runs = std::max(1, std::atoi(argv[1]));
    fs::path demoDir = BENCH_DEMO_DIR;
    if (const char* e = std::getenv("EXAM_DEMO_DIR")) demoDir = e;
    if (argc > 2) demoDir = argv[2];

    try {
        TempFolder tmp;
        Bench bench(demoDir, tmp.path);
        std::printf("office grading, %d run(s), demo documents from %s\n", runs,
                    demoDir.string().c_str());
        std::printf(
            "targets (for comparison only): rule median < %.1f ms, pass/(start+load) < %.2f\n\n",
            kRuleMedianTargetMs, kRatioTarget);

        // The very first start makes the office profile; shown on its own.
        {
            const auto t = Clock::now();
            Variant app = office::CreateOleObject("word.application");
            std::printf("first start (new profile): %.0f ms\n\n", Since(t));
            app = Variant();
            bench.EndOffice();
        }

        for (int run = 1; run <= runs; ++run) {
            std::printf("run %d\n", run);
            std::printf("%-5s %-10s %5s %8s %8s %8s %8s %8s %9s %9s %8s %6s\n", "q", "app", "lines",
                        "attach", "fresh", "load", "rule-med", "rule-max", "pass", "mandated",
                        "start+ld", "ratio");
            for (const Question& q : bench.questions()) {
                const auto bare = bench.BareStartLoad(q);
                const auto rt = bench.RulesOnRunningOffice(q);
                const auto p = bench.FreshPass(q);
                const double base = bare.first + bare.second;
                const double ratio = (p.pass) / base;
                std::printf(
                    "%-5s %-10s %2d/%-2d %8.1f %8.1f %8.1f %8.3f %8.3f %9.1f %9.0f %8.1f "
                    "%6.2f%s%s\n",
                    q.id.c_str(), KindName(q.kind), p.passed, rt.lines, rt.attach, bare.first,
                    bare.second, rt.median, rt.worst, p.pass, p.mandated, base, ratio,
                    rt.median < kRuleMedianTargetMs ? "" : "  rule median above target",
                    ratio < kRatioTarget ? "" : "  ratio above target");
            }
            std::vector<const Question*> handIn;
            for (const char* id : {"E001", "F001", "G001"})
                for (const Question& q : bench.questions())
                    if (q.id == id) handIn.push_back(&q);
            for (bool kept : {false, true}) {
                const auto h = bench.HandInOf(handIn, kept);
                std::string pids, sections;
                for (pid_t p : h.pids) {
                    if (!pids.empty()) pids += ',';
                    pids += std::to_string(p);
                }
                const bool one =
                    !h.pids.empty() && std::all_of(h.pids.begin(), h.pids.end(),
                                                   [&](pid_t p) { return p == h.pids[0]; });
                for (size_t i = 0; i < h.sections.size(); ++i) {
                    if (i) sections += ", ";
                    sections += KindName(handIn[i]->kind);
                    sections += ' ';
                    sections += std::to_string(static_cast<long>(h.sections[i]));
                    sections += " ms";
                }
                std::printf(
                    "hand-in E001+F001+G001%s: pass %.1f ms (%s; mandated pauses %.0f ms, not "
                    "waited), bare start + 3 loads %.1f ms, ratio %.2f (target < %.2f); office pid "
                    "per section %s%s\n",
                    kept ? ", office held by another client" : "", h.pass, sections.c_str(),
                    h.mandated, h.bare, h.pass / h.bare, kRatioTarget, pids.c_str(),
                    one ? " (one process)" : " (NOT one process)");
            }
            std::printf("\n");
        }
        std::printf("offices killed because they did not end by themselves: %d\n", bench.killed());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "office grading bench: %s\n", e.what());
        return 1;
    }
    return 0;
}
