#include "grading/excel_grade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "grading/excel_readers.h"
#include "grading/excel_register.h"
#include "grading/excel_value_text.h"
#include "grading/grade_info.h"
#include "platform/errors.h"
#include "platform/office/dispatch.h"
#include "platform/office/ole.h"
#include "platform/text/gbk.h"

using office::Variant;

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

using Args = std::vector<Variant>;
using Log = std::vector<std::string>;

std::string ArgsText(const Args& args) {
    if (args.empty()) return std::string();
    std::string s = "(";
    for (size_t i = 0; i < args.size(); ++i) {
        if (i) s += ",";
        s += args[i].kind() == Variant::Kind::Text ? args[i].asText() : office::VarToStr(args[i]);
    }
    return s + ")";
}

std::string Lower(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// An automation object for tests. Members given with Set or On answer as
// told (names matched without regard to case, as the servers match them);
// any other member gives a further Echo whose default value is the path of
// member names as they were sent, arguments included, such as
// "S.Range(B3,B3).font.shadow". Property writes and method calls are logged.
class Echo : public office::Dispatch {
public:
    using Handler = std::function<Variant(const Args&)>;

    Echo(std::string path, std::shared_ptr<Log> log)
        : path_(std::move(path)), log_(std::move(log)) {}

    Echo& Set(std::string_view member, Variant v) {
        handlers_[Lower(member)] = [v](const Args&) { return v; };
        return *this;
    }
    Echo& On(std::string_view member, Handler h) {
        handlers_[Lower(member)] = std::move(h);
        return *this;
    }

    Variant get(std::string_view member, const Args& args) override {
        auto it = handlers_.find(Lower(member));
        if (it != handlers_.end()) return it->second(args);
        if (member.empty()) return Variant::text(path_);
        return Variant::object(
            std::make_shared<Echo>(path_ + "." + std::string(member) + ArgsText(args), log_));
    }
    void put(std::string_view member, const Variant& value, const Args&) override {
        log_->push_back("put " + path_ + "." + std::string(member) + "=" + office::VarToStr(value));
    }
    Variant call(std::string_view member, const Args& args) override {
        log_->push_back("call " + path_ + "." + std::string(member) + ArgsText(args));
        return get(member, args);
    }
    std::string typeName() const override { return path_; }

private:
    std::string path_;
    std::shared_ptr<Log> log_;
    std::map<std::string, Handler> handlers_;
};

Variant Obj(const std::shared_ptr<Echo>& e) { return Variant::object(e); }

[[noreturn]] Variant Refuse(const std::string& what) { throw AutomationError(what); }

class FakeProvider : public office::OleProvider {
public:
    std::shared_ptr<office::Dispatch> running;  // null: no instance runs
    std::shared_ptr<office::Dispatch> created;
    int createCount = 0;

    std::shared_ptr<office::Dispatch> active(std::string_view progId) override {
        EXPECT_EQ(Lower(progId), "excel.application");
        return running;
    }
    std::shared_ptr<office::Dispatch> create(std::string_view progId) override {
        EXPECT_EQ(Lower(progId), "excel.application");
        ++createCount;
        return created;
    }
};

class RecordingProgress : public GradingProgress {
public:
    std::vector<std::pair<std::string, int>> steps;
    void StepProgress(const std::string& text, int step) override {
        steps.emplace_back(text, step);
    }
};

const std::string kPath = "C:\\KS\\2023001\\Excelst.xls";

std::string Line(int type, const std::string& target, const std::string& expected,
                 const std::string& actual = "", int result = 0, int points = 10) {
    TGradeInfo info{type, target, expected, "d", points, actual, result};
    return GradeInfoToStr(info, '~');
}

// An Excel application holding one workbook, open under `openPath`, with two
// worksheets: S1 (the first) and S2 (the active one). Opening any other path
// makes a second workbook, with sheets O1 (first) and O2 (active), the active
// workbook. Every sheet is an Echo, so each reader's member path shows in its
// value text; the charts of S1 are set up by the tests.
class ExcelGradeTest : public testing::Test {
protected:
    ExcelGradeTest() {
        s1_ = Sheet("S1");
        s2_ = Sheet("S2");
        o1_ = Sheet("O1");
        o2_ = Sheet("O2");
        book_ = Book("Book", "C:\\KS\\2023001", "Excelst.xls", s1_, s2_);
        opened_ = Book("Opened", "C:\\KS\\2023001", "Excelst.xls", o1_, o2_);

        app_ = std::make_shared<Echo>("App", log_);
        auto books = std::make_shared<Echo>("App.Workbooks", log_);
        books->On("Count", [this](const Args&) { return Variant::int32(int(openBooks_.size())); });
        books->On("item", [this](const Args& a) {
            int i = a.at(0).asInt32();
            if (i < 1 || i > int(openBooks_.size()))
                return Refuse("no workbook " + std::to_string(i));
            return Obj(openBooks_[i - 1]);
        });
        books->On("Open", [this](const Args& a) {
            if (openFails_) return Refuse("the file does not open");
            openBooks_.push_back(opened_);
            active_ = opened_;
            (void)a;
            return Obj(opened_);
        });
        app_->Set("workbooks", Obj(books));
        app_->On("activeWorkBook",
                 [this](const Args&) { return active_ ? Obj(active_) : Variant::null(); });
        provider_->running = app_;
        previous_ = office::SetOleProvider(provider_);
    }
    ~ExcelGradeTest() override { office::SetOleProvider(previous_); }

    std::shared_ptr<Echo> Sheet(const std::string& name) {
        auto s = std::make_shared<Echo>(name, log_);
        s->Set("name", Variant::text(name));
        s->On("Range", [this, name](const Args& a) {
            if (a.size() != 2) return Refuse("Range needs two arguments");
            if (a[0].asText() == "ZZ") return Refuse("no such range");
            return Obj(std::make_shared<Echo>(name + ".Range" + ArgsText(a), log_));
        });
        s->Set("Chartobjects", Obj(std::make_shared<Echo>(name + ".Chartobjects", log_)));
        return s;
    }

    std::shared_ptr<Echo> Book(const std::string& id, const std::string& path,
                               const std::string& name, const std::shared_ptr<Echo>& first,
                               const std::shared_ptr<Echo>& active) {
        auto b = std::make_shared<Echo>(id, log_);
        b->Set("path", Variant::text(path));
        b->Set("name", Variant::text(name));
        auto sheets = std::make_shared<Echo>(id + ".worksheets", log_);
        sheets->On("item", [first, active](const Args& a) {
            return Obj(a.at(0).asInt32() == 1 ? first : active);
        });
        b->Set("worksheets", Obj(sheets));
        b->Set("activeSheet", Obj(active));
        return b;
    }

    // Gives S1 `count` chart objects whose first chart is `chart`.
    void Charts(int count, const std::shared_ptr<Echo>& chart) {
        s1_->On("chartobjects", [count, chart, this](const Args& a) {
            if (a.empty()) {
                auto o = std::make_shared<Echo>("S1.Chartobjects", log_);
                o->Set("count", Variant::int32(count));
                return Obj(o);
            }
            if (a.at(0).asInt32() < 1 || a.at(0).asInt32() > count)
                return Refuse("no chart object there");
            auto holder = std::make_shared<Echo>("S1.chartobjects(1)", log_);
            holder->Set("chart", Obj(chart));
            return Obj(holder);
        });
    }

    // A chart with a title, a category axis with a title, a value axis
    // without one, and a legend.
    std::shared_ptr<Echo> Chart() {
        auto c = std::make_shared<Echo>("C", log_);
        c->Set("hastitle", Variant::boolean(true));
        c->Set("haslegend", Variant::boolean(true));
        c->Set("charttype", Variant::int32(51));
        auto title = std::make_shared<Echo>("C.ChartTitle", log_);
        title->Set("Caption", Variant::text(G("成绩图")));
        c->Set("ChartTitle", Obj(title));
        auto legend = std::make_shared<Echo>("C.legend", log_);
        legend->Set("position", Variant::int32(-4152));
        c->Set("legend", Obj(legend));
        auto category = std::make_shared<Echo>("C.axes(1)", log_);
        category->Set("hastitle", Variant::boolean(true));
        auto value = std::make_shared<Echo>("C.axes(2)", log_);
        value->Set("hastitle", Variant::boolean(false));
        c->On("axes", [category, value](const Args& a) {
            return Obj(a.at(0).asInt32() == 1 ? category : value);
        });
        auto series = std::make_shared<Echo>("C.SeriesCollection", log_);
        series->Set("count", Variant::int32(2));
        c->On("SeriesCollection", [series, this](const Args& a) {
            if (a.empty()) return Obj(series);
            return Obj(std::make_shared<Echo>("C.SeriesCollection" + ArgsText(a), log_));
        });
        return c;
    }

    // Grades one line against the workbook at kPath, already open, so on S1.
    TGradeInfo Grade(const TGradeInfo& in) {
        openBooks_ = {book_};
        active_ = book_;
        TExcelGrade grader;
        grader.SetFileName(kPath);
        TGradeInfo info = in;
        grader.GradeRule(info);
        return info;
    }
    TGradeInfo Grade(int type, const std::string& target, const std::string& expected = "x") {
        return Grade(TGradeInfo{type, target, expected, "d", 10, "old", 7});
    }

    bool Logged(const std::string& entry) const {
        return std::find(log_->begin(), log_->end(), entry) != log_->end();
    }

    std::shared_ptr<Log> log_ = std::make_shared<Log>();
    std::shared_ptr<Echo> app_, book_, opened_, s1_, s2_, o1_, o2_;
    std::vector<std::shared_ptr<Echo>> openBooks_{};
    std::shared_ptr<Echo> active_;
    bool openFails_ = false;
    std::shared_ptr<FakeProvider> provider_ = std::make_shared<FakeProvider>();
    std::shared_ptr<office::OleProvider> previous_;
};

// ---- value texts ---------------------------------------------------------

TEST(ExcelValueText, EachKindGivesItsText) {
    auto colour = std::make_shared<Echo>("Color", std::make_shared<Log>());
    colour->Set("", Variant::int32(255));
    const struct {
        Variant value;
        std::string text;
    } cases[] = {
        {Variant::boolean(true), "True"},
        {Variant::boolean(false), "False"},
        {Variant::real(8.38), "8.38"},
        {Variant::real(12.0), "12"},
        {Variant::real(14.25), "14.25"},
        {Variant::single(0.3f), "0.300000011920929"},
        {Variant::int32(-4142), "-4142"},
        {Variant::int32(16777215), "16777215"},
        {Variant::null(), ""},
        {Variant(), ""},
        {Variant::text(G("宋体")), G("宋体")},
        {Obj(colour), "255"},  // an object gives its default value
    };
    for (const auto& c : cases) {
        EXPECT_EQ(excel::ValueText(c.value), c.text) << c.value.kindName();
    }
}

TEST(ExcelValueText, StrictConversionsRefuseNull) {
    EXPECT_THROW(excel::StrictText(Variant::null()), ConversionError);
    EXPECT_EQ(excel::StrictText(Variant::int32(51)), "51");
    EXPECT_EQ(excel::StrictText(Variant()), "");
    EXPECT_EQ(excel::StrictText(Variant::text("T")), "T");

    EXPECT_THROW(excel::StrictBool(Variant::null()), ConversionError);
    EXPECT_THROW(excel::StrictBool(Variant::text("True")), ConversionError);
    EXPECT_TRUE(excel::StrictBool(Variant::boolean(true)));
    EXPECT_FALSE(excel::StrictBool(Variant::boolean(false)));
    EXPECT_TRUE(excel::StrictBool(Variant::int32(-1)));
    EXPECT_FALSE(excel::StrictBool(Variant()));
}

// ---- targets -------------------------------------------------------------

TEST(ExcelSplitTarget, DelimitedListRules) {
    using V = std::vector<std::string>;
    const struct {
        std::string target;
        V items;
    } cases[] = {
        {"A1:C3", V{"A1:C3"}},
        {"A1:C3-9", V{"A1:C3", "9"}},
        {"A1:C3-3", V{"A1:C3", "3"}},
        {"A1:C3-", V{"A1:C3", ""}},
        {"A1:C3-3-4", V{"A1:C3", "3", "4"}},
        {"  A1:C3 - 4", V{"A1:C3", "4"}},
        {"A1 C3", V{"A1", "C3"}},  // a blank ends an item
        {"a--b", V{"a", "", "b"}},
        {"\"A 1-2\"-3", V{"A 1-2", "3"}},
        {"\"say \"\"x\"\"\"", V{"say \"x\""}},
        {"\"open", V{"ope"}},  // no closing quote: the last character is lost
        {"", V{}},
        {"   ", V{}},
    };
    for (const auto& c : cases) EXPECT_EQ(excel::SplitTarget(c.target), c.items) << c.target;
}

TEST(ExcelBorderIndex, EdgeNumbers) {
    const std::pair<int, int> cases[] = {{1, 8},  {2, 9}, {3, 7}, {4, 10}, {5, 12},
                                         {6, 11}, {0, 0}, {7, 0}, {9, 0},  {-1, 0}};
    for (auto [edge, index] : cases) EXPECT_EQ(excel::BorderIndex(edge), index) << edge;
}

// ---- readers -------------------------------------------------------------

TEST_F(ExcelGradeTest, EveryRuleTypeReadsItsMember) {
    const struct {
        int type;
        std::string target, actual;
    } cases[] = {
        {10, "B3", "S1.Range(B3,B3).text"},
        {11, "B3", "S1.Range(B3,B3).font.name"},
        {12, "B3", "S1.Range(B3,B3).font.size"},
        {13, "B3", "S1.Range(B3,B3).font.color"},
        {14, "B3", "S1.Range(B3,B3).font.italic"},
        {15, "B3", "S1.Range(B3,B3).font.bold"},
        {16, "B3", "S1.Range(B3,B3).font.shadow"},
        {17, "A1:D5", "S1.Range(A1:D5,A1:D5).font.underline"},
        {20, "A1:C3", "S1.Range(A1:C3,A1:C3).borders.linestyle"},
        {21, "A1:C3", "S1.Range(A1:C3,A1:C3).borders.color"},
        {22, "A1:C3", "S1.Range(A1:C3,A1:C3).borders.weight"},
        {30, "C2", "S1.Range(C2,C2).interior.color"},
        {31, "C2", "S1.Range(C2,C2).interior.pattern"},
        {32, "C2", "S1.Range(C2,C2).interior.PatternColor"},
        {100, "D4", "S1.Range(D4,D4).Formula"},
        {101, "D4", "S1.Range(D4,D4).NumberFormat"},
        {102, "D4", "S1.Range(D4,D4).HorizontalAlignment"},
        {103, "D4", "S1.Range(D4,D4).VerticalAlignment"},
        {104, "D4", "S1.Range(D4,D4).Mergecells"},
        {105, "D4", "S1.Range(D4,D4).orientation"},
        {106, "D4", "S1.Range(D4,D4).WrapText"},
        {107, "D4", "S1.Range(D4,D4).ColumnWidth"},
        {108, "D4", "S1.Range(D4,D4).RowHeight"},
        {109, "D4", "S1.Range(D4,D4).UseStandardwidth"},
        {110, "D4", "S1.Range(D4,D4).UseStandardHeight"},
        {150, "", "S1"},
        {151, "", "S1.standardwidth"},
        {152, "ignored", "S1.standardheight"},
        {153, "", ""},
        {160, "", ""},
    };
    for (const auto& c : cases) {
        TGradeInfo info = Grade(c.type, c.target);
        EXPECT_EQ(info.Actual, c.actual) << c.type;
        EXPECT_EQ(info.Result, 0) << c.type;
        TGradeInfo pass = Grade(c.type, c.target, c.actual);
        EXPECT_EQ(pass.Result, kPassed) << c.type;
    }
}

TEST_F(ExcelGradeTest, BorderTargetsChooseTheEdge) {
    const struct {
        std::string target, actual;
    } cases[] = {
        {"A1:C3", "S1.Range(A1:C3,A1:C3).borders.linestyle"},
        {"A1:C3-9", "S1.Range(A1:C3,A1:C3).borders.linestyle"},
        {"A1:C3-3", "S1.Range(A1:C3,A1:C3).borders.item(7).linestyle"},
        {"A1:C3-1", "S1.Range(A1:C3,A1:C3).borders.item(8).linestyle"},
        {"A1:C3-2", "S1.Range(A1:C3,A1:C3).borders.item(9).linestyle"},
        {"A1:C3-4", "S1.Range(A1:C3,A1:C3).borders.item(10).linestyle"},
        {"A1:C3-5", "S1.Range(A1:C3,A1:C3).borders.item(12).linestyle"},
        {"A1:C3-6", "S1.Range(A1:C3,A1:C3).borders.item(11).linestyle"},
        {"A1:C3-0", "S1.Range(A1:C3,A1:C3).borders.linestyle"},
        {"A1:C3-3-4", "S1.Range(A1:C3,A1:C3).borders.linestyle"},  // three items
        {" B2 - 2", "S1.Range(B2,B2).borders.item(9).linestyle"},
    };
    for (const auto& c : cases) EXPECT_EQ(Grade(20, c.target).Actual, c.actual) << c.target;
}

TEST_F(ExcelGradeTest, ChartTargetIsComparedWithTheCountButTheFirstChartIsRead) {
    Charts(1, Chart());
    const struct {
        int type;
        std::string target, actual;
    } cases[] = {
        {50, "1", G("成绩图")},  {50, "0", G("成绩图")},
        {50, "-3", G("成绩图")}, {50, "2", ""},  // more charts asked for than the sheet has
        {51, "1", "51"},         {53, "0", "51"},
        {51, "2", ""},           {54, "1", "C.axes(1).axistitle.Caption"},
        {55, "1", ""},  // the value axis has no title
        {56, "1", "2"},          {57, "1", "C.SeriesCollection(1).formula"},
        {58, "1", "-4152"},      {59, "1", ""},
        {70, "1", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Grade(c.type, c.target).Actual, c.actual) << c.type << " " << c.target;
    }
    // An empty Actual passes only an empty Expected.
    EXPECT_EQ(Grade(50, "2", "").Result, kPassed);
    EXPECT_EQ(Grade(50, "2", G("成绩图")).Result, 0);
}

TEST_F(ExcelGradeTest, StrictChartConversionsLeaveTheRuleOnNull) {
    // Each case: the member made Null, the rule read, and whether the rule is
    // left unchanged (strict) or reads the empty text.
    const struct {
        const char* what;
        std::function<void(Echo& chart)> makeNull;
        int type;
        bool unchanged;
    } cases[] = {
        {"caption",
         [](Echo& c) {
             auto t = std::make_shared<Echo>("T", std::make_shared<Log>());
             t->Set("Caption", Variant::null());
             c.Set("ChartTitle", Obj(t));
         },
         50, true},
        {"has title", [](Echo& c) { c.Set("hastitle", Variant::null()); }, 50, true},
        {"chart type", [](Echo& c) { c.Set("charttype", Variant::null()); }, 52, true},
        {"axis has title",
         [](Echo& c) {
             auto a = std::make_shared<Echo>("A", std::make_shared<Log>());
             a->Set("hastitle", Variant::null());
             c.Set("axes", Obj(a));
         },
         54, true},
        {"axis caption",
         [](Echo& c) {
             auto a = std::make_shared<Echo>("A", std::make_shared<Log>());
             a->Set("hastitle", Variant::boolean(true));
             auto t = std::make_shared<Echo>("T", std::make_shared<Log>());
             t->Set("Caption", Variant::null());
             a->Set("axistitle", Obj(t));
             c.Set("axes", Obj(a));
         },
         55, true},
        {"legend position",
         [](Echo& c) {
             auto l = std::make_shared<Echo>("L", std::make_shared<Log>());
             l->Set("position", Variant::null());
             c.Set("legend", Obj(l));
         },
         58, true},
        {"has legend", [](Echo& c) { c.Set("haslegend", Variant::null()); }, 58, true},
        {"series count",
         [](Echo& c) {
             auto s = std::make_shared<Echo>("S", std::make_shared<Log>());
             s->Set("count", Variant::null());
             c.Set("SeriesCollection", Obj(s));
         },
         56, false},
        {"series formula",
         [](Echo& c) {
             auto s = std::make_shared<Echo>("S", std::make_shared<Log>());
             s->Set("formula", Variant::null());
             c.Set("SeriesCollection", Obj(s));
         },
         57, false},
    };
    for (const auto& c : cases) {
        auto chart = Chart();
        c.makeNull(*chart);
        Charts(1, chart);
        TGradeInfo info = Grade(TGradeInfo{c.type, "1", "", "d", 10, "old", 7});
        if (c.unchanged) {
            EXPECT_EQ(info.Actual, "old") << c.what;
            EXPECT_EQ(info.Result, 7) << c.what;
        } else {
            EXPECT_EQ(info.Actual, "") << c.what;
            EXPECT_EQ(info.Result, kPassed) << c.what;
        }
    }
    // No title: the Null caption is never read.
    auto chart = Chart();
    chart->Set("hastitle", Variant::boolean(false));
    chart->Set("ChartTitle", Variant::null());
    Charts(1, chart);
    EXPECT_EQ(Grade(50, "1").Actual, "");
}

TEST_F(ExcelGradeTest, NullOutsideTheChartGivesTheEmptyText) {
    auto mixed = std::make_shared<Echo>("Mixed", log_);
    auto font = std::make_shared<Echo>("Font", log_);
    font->Set("name", Variant::null());
    mixed->Set("font", Obj(font));
    mixed->Set("ColumnWidth", Variant::null());
    s1_->Set("Range", Obj(mixed));
    for (int type : {11, 107}) {
        TGradeInfo info = Grade(type, "E1:E2", "");
        EXPECT_EQ(info.Actual, "") << type;
        EXPECT_EQ(info.Result, kPassed) << type;
    }
}

TEST_F(ExcelGradeTest, ValueKindsAreComparedInTheirTextForm) {
    auto range = std::make_shared<Echo>("R", log_);
    range->Set("WrapText", Variant::boolean(true));
    range->Set("Mergecells", Variant::boolean(false));
    range->Set("ColumnWidth", Variant::real(8.38));
    range->Set("RowHeight", Variant::real(12.0));
    range->Set("HorizontalAlignment", Variant::int32(-4108));
    auto font = std::make_shared<Echo>("F", log_);
    font->Set("size", Variant::real(12));
    font->Set("underline", Variant::int32(2));
    range->Set("font", Obj(font));
    s1_->Set("Range", Obj(range));
    const struct {
        int type;
        std::string expected;
        int result;
    } cases[] = {
        {106, "True", kPassed},  {106, "TRUE", 0},    {106, "-1", 0},       {104, "False", kPassed},
        {107, "8.38", kPassed},  {107, "8.380", 0},   {108, "12", kPassed}, {108, "12.0", 0},
        {102, "-4108", kPassed}, {12, "12", kPassed}, {17, "2", kPassed},   {17, " 2", 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Grade(c.type, "A1", c.expected).Result, c.result) << c.type << " " << c.expected;
    }
}

TEST_F(ExcelGradeTest, AFailedReadKeepsTheIncomingActualAndResult) {
    Charts(0, Chart());
    const struct {
        int type;
        std::string target;
    } cases[] = {
        {10, "ZZ"},                                     // names no range
        {30, "ZZ"},     {20, "ZZ-3"}, {20, "A1:C3-x"},  // edge item not an integer
        {21, "A1:C3-"},                                 // empty edge item
        {22, ""},                                       // no items at all
        {50, "x"},                                      // chart number not an integer
        {51, "0"},                                      // no chart object to read
        {59, ""},
    };
    for (const auto& c : cases) {
        for (int result : {7, kPassed, 0}) {
            TGradeInfo in{c.type, c.target, "", "d", 10, "old text", result};
            TGradeInfo out = Grade(in);
            EXPECT_EQ(out, in) << c.type << " " << c.target;
        }
    }
}

TEST_F(ExcelGradeTest, ATypeWithoutReaderComparesTheLinesOwnActual) {
    EXPECT_EQ(Grade(TGradeInfo{40, "A1", "same", "d", 10, "same", 0}).Result, kPassed);
    EXPECT_EQ(Grade(TGradeInfo{40, "A1", "", "d", 10, "", 0}).Result, kPassed);
    TGradeInfo other = Grade(TGradeInfo{40, "A1", "a", "d", 10, "b", kPassed});
    EXPECT_EQ(other.Result, 0);
    EXPECT_EQ(other.Actual, "b");
    EXPECT_EQ(Grade(TGradeInfo{999, "", "Same", "d", 10, "same", kPassed}).Result, 0);
}

// ---- finding the workbook ------------------------------------------------

TEST_F(ExcelGradeTest, AnOpenWorkbookIsGradedOnItsFirstWorksheet) {
    openBooks_ = {book_};
    active_ = book_;  // S2 is its active sheet
    RuleList rules{Line(150, "", "S1"), Line(10, "A1", "")};
    TExcelGrade::GradeRules(rules, kPath, nullptr);
    EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed);
    EXPECT_EQ(StrToGradeInfo(rules[1], '~').Actual, "S1.Range(A1,A1).text");
    for (const std::string& e : *log_) EXPECT_EQ(e.find("Open"), std::string::npos) << e;
}

TEST_F(ExcelGradeTest, AWorkbookTheGraderOpensIsGradedOnItsActiveSheet) {
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Echo>> open;
        std::string path;
    } cases[] = {
        {"nothing open", {}, kPath},
        {"letter case differs", {book_}, "C:\\KS\\2023001\\excelst.xls"},
        {"folder case differs", {book_}, "c:\\ks\\2023001\\Excelst.xls"},
    };
    for (const auto& c : cases) {
        log_->clear();
        openBooks_ = c.open;
        active_ = c.open.empty() ? nullptr : c.open[0];
        RuleList rules{Line(150, "", "O2")};
        TExcelGrade::GradeRules(rules, c.path, nullptr);
        EXPECT_TRUE(Logged("call App.Workbooks.Open(" + c.path + ")")) << c.what;
        EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed) << c.what << ": " << rules[0];
    }
}

TEST_F(ExcelGradeTest, TheApplicationIsHiddenBeforeTheWorkbookIsOpened) {
    TExcelGrade grader;
    grader.SetFileName(kPath);
    ASSERT_FALSE(log_->empty());
    EXPECT_EQ(log_->front(), "put App.visible=False");
    EXPECT_EQ(log_->back(), "put App.visible=False");  // also when reading the active workbook
    log_->clear();
    grader.ExcelApp();
    EXPECT_EQ(*log_, Log{"put App.visible=False"});
}

TEST_F(ExcelGradeTest, SettingTheSameOrAnEmptyFileNameOpensNothing) {
    {
        TExcelGrade grader;
        grader.SetFileName("");
        EXPECT_TRUE(log_->empty());
        EXPECT_TRUE(grader.ExcelApp().isObject());  // only now connected
    }
    log_->clear();
    TExcelGrade grader;
    grader.SetFileName(kPath);
    const size_t calls = log_->size();
    grader.SetFileName(kPath);
    EXPECT_EQ(log_->size(), calls);
    EXPECT_EQ(openBooks_.size(), 1u);
}

// ---- connecting, quitting, destruction -----------------------------------

TEST_F(ExcelGradeTest, ARunningExcelIsUsedElseOneIsCreated) {
    {
        TExcelGrade grader;
        grader.SetFileName(kPath);
        EXPECT_EQ(provider_->createCount, 0);
    }
    provider_->running = nullptr;
    provider_->created = app_;
    {
        TExcelGrade grader;
        grader.SetFileName(kPath);
        EXPECT_EQ(provider_->createCount, 1);
    }
    provider_->created = nullptr;
    TExcelGrade grader;
    EXPECT_THROW(grader.SetFileName(kPath), AutomationError);
}

TEST_F(ExcelGradeTest, WithAProgressWindowExcelIsQuitEvenForAnEmptyList) {
    RecordingProgress progress;
    RuleList rules;
    TExcelGrade::GradeRules(rules, kPath, &progress);
    EXPECT_TRUE(Logged("call App.Workbooks.Open(" + kPath + ")"));
    ASSERT_FALSE(log_->empty());
    EXPECT_EQ(log_->back(), "call App.quit");
    EXPECT_FALSE(Logged("put App.visible=True"));
    ASSERT_EQ(progress.steps.size(), 1u);
    EXPECT_EQ(progress.steps[0].first, G("准备对\u3000Excel操作题\u3000评分！"));
    EXPECT_EQ(progress.steps[0].second, 0);
}

TEST_F(ExcelGradeTest, WithoutAProgressWindowExcelIsLeftVisible) {
    RuleList rules{Line(150, "", "O2")};
    TExcelGrade::GradeRules(rules, kPath, nullptr);
    EXPECT_FALSE(Logged("call App.quit"));
    ASSERT_FALSE(log_->empty());
    EXPECT_EQ(log_->back(), "put App.visible=True");
}

TEST_F(ExcelGradeTest, TheLinesAreGradedInPlaceWithProgressSteps) {
    RecordingProgress progress;
    RuleList rules{Line(150, "", "O2", "", 0, 15), Line(40, "", "a", "b", -1, 5)};
    TExcelGrade::GradeRules(rules, kPath, &progress);
    EXPECT_EQ(rules[0], "150~~O2~d~15~O2~-1~");
    EXPECT_EQ(rules[1], "40~~a~d~5~b~0~");
    const std::string step = G("正在对\u3000Excel操作题\u3000评分！");
    ASSERT_EQ(progress.steps.size(), 3u);
    EXPECT_EQ(progress.steps[1], std::make_pair(step, 15));
    EXPECT_EQ(progress.steps[2], std::make_pair(step, 5));
}

TEST_F(ExcelGradeTest, ErrorsOutsideTheRulesReachTheCallerAfterQuitting) {
    // A line that does not parse: those before it are graded, the rest stay.
    RecordingProgress progress;
    const std::string third = Line(150, "", "O2", "old", 3);
    RuleList rules{Line(150, "", "O2"), "150~~O2~", third};
    EXPECT_THROW(TExcelGrade::GradeRules(rules, kPath, &progress), ConversionError);
    EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed);
    EXPECT_EQ(rules[1], "150~~O2~");
    EXPECT_EQ(rules[2], third);
    EXPECT_EQ(log_->back(), "call App.quit");

    // The workbook does not open: no line is graded.
    log_->clear();
    openBooks_.clear();
    openFails_ = true;
    RuleList untouched{Line(150, "", "O2")};
    const RuleList before = untouched;
    EXPECT_THROW(TExcelGrade::GradeRules(untouched, kPath, &progress), AutomationError);
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(log_->back(), "call App.quit");

    // Without a progress window the application is made visible again.
    log_->clear();
    EXPECT_THROW(TExcelGrade::GradeRules(untouched, kPath, nullptr), AutomationError);
    EXPECT_EQ(log_->back(), "put App.visible=True");
}

TEST_F(ExcelGradeTest, QuitDropsEverythingAndConnectsAnewWhenNothingIsHeld) {
    TExcelGrade grader;
    grader.SetFileName(kPath);
    grader.Quit();
    EXPECT_FALSE(grader.Workbook().isObject());
    EXPECT_FALSE(grader.Worksheet().isObject());
    EXPECT_EQ(log_->back(), "call App.quit");
    log_->clear();
    grader.Quit();  // nothing held: attaches again, hides and quits
    EXPECT_EQ(*log_, (Log{"put App.visible=False", "call App.quit"}));
}

TEST_F(ExcelGradeTest, RegisteredAsTheExcelSectionPass) {
    SectionGraders graders;
    RegisterExcelGrader(graders);
    ASSERT_TRUE(graders.excel);
    RuleList rules{Line(150, "", "O2")};
    graders.excel(rules, kPath, nullptr);
    EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed);
}

}  // namespace
