// Types a 3,000-byte mixed Chinese/ASCII source into the typing window on the
// offscreen platform, one character per event (keys for ASCII, an input
// method's committed text for Chinese), with a wrong character corrected by
// Backspace every so often, and prints how long the window's change handler
// took per keystroke (median, 99th percentile, worst, total) and how long the
// whole keystroke took (the edit's own insert and layout included).
//
// Two sources: one long paragraph (the worst case for re-laying out the
// boxes) and the same text in paragraphs of about 500 bytes. A third run
// re-enters the window with the whole text typed and times the first
// keystroke, which compares the whole text again.

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTextEdit>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/dm.h"
#include "core/keys.h"
#include "core/schema.h"
#include "exam/ui/type_form.h"
#include "exam/ui/type_target_edit.h"
#include "platform/text/gbk.h"

namespace {

using Clock = std::chrono::steady_clock;

// About 3,000 GBK bytes of Chinese sentences with ASCII words and numbers.
std::string MakeSource(bool paragraphs) {
    const char* pieces[] = {
        "计算机是一种能够按照程序运行，自动、高速处理海量数据的现代化智能电子设备。",
        "The first computer ENIAC was built in 1946. ",
        "由硬件系统和软件系统所组成，没有安装任何软件的计算机称为裸机。",
        "Windows, Word, Excel and PowerPoint 2010 ",
        "可分为超级计算机、工业控制计算机、网络计算机、个人计算机、嵌入式计算机五类。",
        "CPU 3.2 GHz, RAM 16 GB; ",
    };
    std::string utf8;
    std::size_t bytes = 0, sinceBreak = 0;
    for (int i = 0; bytes < 3000; ++i) {
        std::string piece = pieces[i % 6];
        std::size_t n = text::Utf8ToGbk(piece).size();
        if (bytes + n > 3000) break;
        utf8 += piece;
        bytes += n;
        sinceBreak += n;
        if (paragraphs && sinceBreak >= 500 && bytes + 1 < 3000) {
            utf8 += "\n";
            ++bytes;
            sinceBreak = 0;
        }
    }
    while (bytes < 3000) {
        utf8 += "x";
        ++bytes;
    }
    return text::Utf8ToGbk(utf8);
}

struct Stats {
    std::vector<double> handlerUs;    // per keystroke: the handler's time summed
    std::vector<double> keystrokeUs;  // per keystroke: the whole event
    double pendingUs = 0;             // handler time of the keystroke under way
    int depth = 0;
    int calls = 0;   // outermost handler calls
    int nested = 0;  // calls from inside the handler (its own formatting)

    void endKeystroke(double keyUs) {
        keystrokeUs.push_back(keyUs);
        handlerUs.push_back(pendingUs);
        pendingUs = 0;
    }
};

double Percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    std::size_t i = static_cast<std::size_t>(p * static_cast<double>(v.size() - 1) + 0.5);
    return v[std::min(i, v.size() - 1)];
}

void Print(const char* name, const Stats& s, std::size_t bytes) {
    double total = 0, keyTotal = 0;
    for (double d : s.handlerUs) total += d;
    for (double d : s.keystrokeUs) keyTotal += d;
    std::printf(
        "%-28s %5zu bytes %5zu keys %5d+%d calls  handler: median %7.1f us  p99 %7.1f us  worst "
        "%8.1f us  "
        "total %7.1f ms | keystroke: median %7.1f us  worst %8.1f us  total %7.1f ms\n",
        name, bytes, s.keystrokeUs.size(), s.calls, s.nested, Percentile(s.handlerUs, 0.5),
        Percentile(s.handlerUs, 0.99), Percentile(s.handlerUs, 1.0), total / 1000,
        Percentile(s.keystrokeUs, 0.5), Percentile(s.keystrokeUs, 1.0), keyTotal / 1000);
}

class Bench {
public:
    explicit Bench(const std::string& sourceGbk) {
        std::filesystem::path root(dir_.path().toStdString());
        settings_.BankPath = root / "bank.mdb";
        settings_.WorkRoot = root / "work";
        schema::CreateSystemBank(settings_.BankPath, settings_);
        module_ = std::make_unique<Tdm>(settings_);
        dm = module_.get();
        dm->OpenSystemBank();
        dm->TicketNo = "CD123456789";
        dm->WorkDir = dm->WorkDirFor(dm->TicketNo);
        std::filesystem::create_directories(dm->WorkDirPath());
        schema::CreateExamineeTables(
            *db::Connection::create(dm->ExamineeDbFile(), ExamineeDbKeyOf(settings_)));
        dm->OpenExamineeDb();
        dm->TbKsStk.open();
        dm->TbKsStk.append();
        dm->TbKsStk.setField("st_no", db::Value::text("C001"));
        dm->TbKsStk.setField("st_lr", db::Value::text(sourceGbk));
        dm->TbKsStk.post();
    }
    ~Bench() {
        dm = nullptr;
        module_.reset();
    }

    // Opens a window whose change handler is timed.
    std::unique_ptr<TTypeForm> open(Stats& stats) {
        auto form = std::make_unique<TTypeForm>();
        form->show();
        form->Timer1.stop();
        QObject::disconnect(form->targetRich, &QTextEdit::textChanged, form.get(), nullptr);
        TTypeForm* f = form.get();
        QObject::connect(f->targetRich, &QTextEdit::textChanged, f, [f, &stats] {
            // Only the outermost call counts: the handler's own formatting
            // signals a change too, which it ignores at once.
            if (stats.depth++ == 0) {
                auto t0 = Clock::now();
                f->targetRichChange();
                stats.pendingUs +=
                    std::chrono::duration<double, std::micro>(Clock::now() - t0).count();
                ++stats.calls;
            } else {
                f->targetRichChange();
                ++stats.nested;
            }
            --stats.depth;
        });
        QCoreApplication::processEvents();
        return form;
    }

private:
    QTemporaryDir dir_;
    Settings settings_;
    std::unique_ptr<Tdm> module_;
};

void SendKey(QWidget* w, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(w, &release);
}

void SendChar(QWidget* w, QChar c) {
    if (c == QLatin1Char('\n')) {
        SendKey(w, Qt::Key_Return, QStringLiteral("\r"));
    } else if (c.unicode() < 0x80) {
        int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        SendKey(w, key, QString(c));
    } else {
        QInputMethodEvent e;
        e.setCommitString(QString(c));
        QApplication::sendEvent(w, &e);
    }
}

// Types the whole source; every 97th character is first typed wrong and taken
// back with Backspace. Painting runs between keystrokes, as it would for a
// person, outside the measured times.
void TypeAll(TTypeForm& f, const QString& source, Stats& stats) {
    QWidget* w = f.targetRich;
    auto timed = [&](auto&& send) {
        auto t0 = Clock::now();
        send();
        stats.endKeystroke(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        QCoreApplication::processEvents();
    };
    for (qsizetype i = 0; i < source.size(); ++i) {
        if (i % 97 == 50) {
            timed([&] { SendChar(w, QLatin1Char('#')); });
            timed([&] { SendKey(w, Qt::Key_Backspace, QString()); });
        }
        timed([&] { SendChar(w, source[i]); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QApplication app(argc, argv);

    for (bool paragraphs : {false, true}) {
        std::string source = MakeSource(paragraphs);
        Bench bench(source);
        Stats stats;
        auto form = bench.open(stats);
        TypeAll(*form, text::GbkToQString(source), stats);
        bool same = form->targetRich->toPlainText() == text::GbkToQString(source);
        Print(paragraphs ? "typing, ~500-byte paragraphs" : "typing, one paragraph", stats,
              source.size());
        if (!same) std::printf("  (the typed text differs from the source!)\n");

        // Leave and come back: the first keystroke at the end compares the
        // whole stored text again.
        form->ExitBitBtnClick();
        form.reset();
        Stats again;
        auto second = bench.open(again);
        auto t0 = Clock::now();
        SendChar(second->targetRich, QLatin1Char('x'));
        again.endKeystroke(std::chrono::duration<double, std::micro>(Clock::now() - t0).count());
        Print(paragraphs ? "re-entry, ~500-byte paras" : "re-entry, one paragraph", again,
              source.size());
        second->ExitBitBtnClick();
    }
    return 0;
}
