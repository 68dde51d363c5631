/*
 * Checks the grading of Excel answers against a scripted Excel application, so no real Excel is
 * needed. The fixture serves a fake application whose members return their own path as text, and a
 * shared journal records the calls made on it; a rule's Actual thus tells which member was read,
 * and the journal tells in which order. Tests either grade one rule through Grade, with the
 * workbook already open, or run a whole rule list through GradeRules and look at the rewritten
 * lines, the progress steps and the last call to the application. The first groups test the value
 * conversions and the target parser without the fixture.
 */
#include "grading/excel_grade.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "grading/excel_readers.h"
#include "grading/excel_register.h"
#include "grading/excel_value_text.h"
#include "grading/grade_info.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/fake_dispatch.h"

using fake::Args;
using fake::Object;
using office::Variant;
using Entries = std::vector<std::string>;

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

Variant Obj(const std::shared_ptr<Object>& o) { return Variant::object(o); }

// Keeps the steps in the order they arrive, so a test can compare both the message and the amount
// by which the grader advances.
class RecordingProgress : public GradingProgress {
public:
    std::vector<std::pair<std::string, int>> steps;
    void StepProgress(const std::string& text, int step) override {
        steps.emplace_back(text, step);
    }
};

const std::string kPath = "/home/ks/2023001/Excelst.xls";

// Builds a rule line in the stored form: type, target, expected, a fixed "d", points, actual and
// result, each followed by '~'. The parameters are in another order, so that the values tests
// seldom set can be left out.
std::string Line(int type, const std::string& target, const std::string& expected,
                 const std::string& actual = "", int result = 0, int points = 10) {
    TGradeInfo info{type, target, expected, "d", points, actual, result};
    return GradeInfoToStr(info, '~');
}

// Gives `object` the members `names`, each holding as a text the path of the
// member: prefix + "." + name.
void Named(Object& object, const std::string& prefix, std::initializer_list<const char*> names) {
    for (const char* name : names) object.Set(name, Variant::text(prefix + "." + name));
}

// An Excel application holding the workbooks of `openBooks_`. The workbook
// "Book" (at kPath) has the worksheets S1 (its first) and S2 (its active one);
// opening a path adds the workbook "Opened", with sheets O1 (first) and O2
// (active), and makes it the active workbook. A sheet's ranges hold as values
// the paths of their members ("S1.Range(B3,B3).font.shadow"), so each rule's
// Actual shows what was read; the range "ZZ" does not exist. The charts of S1
// are set up by the tests.
class ExcelGradeTest : public testing::Test {
protected:
    // The member initialisers have run by now, so journal_, app_ and provider_ can be used. The
    // handlers below capture this and look at openBooks_, active_ and openFails_ when they are
    // called, so a test can change these afterwards without setting up the fake again.
    ExcelGradeTest() {
        s1_ = Sheet("S1");
        s2_ = Sheet("S2");
        o1_ = Sheet("O1");
        o2_ = Sheet("O2");
        book_ = Book("Book", s1_, s2_);
        opened_ = Book("Opened", o1_, o2_);

        auto books = Object::Make("Workbooks", journal_);
        books->On("Count", [this](const Args&) { return Variant::int32(int(openBooks_.size())); });
        books->On("item", [this](const Args& a) {
            int i = a.at(0).asInt32();
            // Collections in Excel's object model count from 1, so index 0 and any index above the
            // count fail, as they would in the real application.
            if (i < 1 || i > int(openBooks_.size()))
                throw AutomationError("no workbook " + std::to_string(i));
            return Obj(openBooks_[i - 1]);
        });
        books->On("Open", [this](const Args&) {
            if (openFails_) throw AutomationError("the file does not open");
            // Whatever path is asked for, the same workbook "Opened" is added. Tests therefore
            // look in the journal to see which path was passed.
            openBooks_.push_back(opened_);
            active_ = opened_;
            return Obj(opened_);
        });
        app_->Set("Workbooks", books);
        app_->On("activeWorkBook",
                 [this](const Args&) { return active_ ? Obj(active_) : Variant::null(); });
        app_->On("quit", [](const Args&) { return Variant(); });
        // Serves app_ as an Excel that is already running. Tests that need Excel to be created, or
        // to be missing, call Serve again with other arguments.
        provider_->Serve("excel.application", app_);
    }

    // Builds a new range object on each call. The prefix is both its name in the journal and the
    // start of its members' texts, so with prefix "S1.Range(B3,B3)" reading font.size yields
    // "S1.Range(B3,B3).font.size".
    std::shared_ptr<Object> Range(const std::string& prefix) {
        auto r = Object::Make(prefix, journal_);
        Named(*r, prefix,
              {"text", "Formula", "NumberFormat", "HorizontalAlignment", "VerticalAlignment",
               "Mergecells", "orientation", "WrapText", "ColumnWidth", "RowHeight",
               "UseStandardwidth", "UseStandardHeight"});
        Named(*r->Child("font", prefix + ".font"), prefix + ".font",
              {"name", "size", "color", "italic", "bold", "shadow", "underline"});
        Named(*r->Child("interior", prefix + ".interior"), prefix + ".interior",
              {"color", "pattern", "PatternColor"});
        // The borders can be read in two ways: as a whole, or for one edge through item. The two
        // give different paths, such as "borders.weight" and "borders.item(7).weight", so a test
        // sees which one the grader chose.
        auto borders = r->Child("borders", prefix + ".borders");
        Named(*borders, prefix + ".borders", {"linestyle", "color", "weight"});
        borders->On("item", [this, prefix](const Args& a) {
            const std::string edge = prefix + ".borders.item(" + office::VarToStr(a.at(0)) + ")";
            auto b = Object::Make(edge, journal_);
            Named(*b, edge, {"linestyle", "color", "weight"});
            return Obj(b);
        });
        return r;
    }

    std::shared_ptr<Object> Sheet(const std::string& name) {
        auto s = Object::Make(name, journal_);
        s->Set("name", Variant::text(name));
        Named(*s, name, {"standardwidth", "standardheight"});
        s->On("Range", [this, name](const Args& a) {
            // The grader passes the cell address twice, as both corners of the range, and this
            // makes a call with a single argument fail. That is also why the expected paths read
            // "Range(B3,B3)".
            if (a.size() != 2) throw AutomationError("Range needs two arguments");
            if (a[0].asText() == "ZZ") throw AutomationError("no such range");
            return Obj(Range(name + ".Range(" + a[0].asText() + "," + a[1].asText() + ")"));
        });
        return s;
    }

    // Both workbooks get the same path and name, which together make up kPath. They differ in
    // their id, which appears in the journal, and in their sheets, which is how a test can tell
    // which workbook was graded.
    std::shared_ptr<Object> Book(const std::string& id, const std::shared_ptr<Object>& first,
                                 const std::shared_ptr<Object>& active) {
        auto b = Object::Make(id, journal_);
        b->Set("path", Variant::text("/home/ks/2023001"));
        b->Set("name", Variant::text("Excelst.xls"));
        b->Set("worksheets", fake::Collection(id + ".worksheets", {first, active}, journal_));
        b->Set("activeSheet", active);
        return b;
    }

    // Gives S1 `count` chart objects whose first chart is `chart`.
    void Charts(int count, const std::shared_ptr<Object>& chart) {
        // Without an argument chartobjects stands for the collection and gives the count; with an
        // index it gives one chart object. A count of 0 makes every index fail. A later call
        // replaces the earlier setup on S1.
        s1_->On("chartobjects", [this, count, chart](const Args& a) {
            if (a.empty()) {
                auto objects = Object::Make("Chartobjects", journal_);
                objects->Set("count", Variant::int32(count));
                return Obj(objects);
            }
            if (a.at(0).asInt32() < 1 || a.at(0).asInt32() > count)
                throw AutomationError("no chart object there");
            auto holder = Object::Make("ChartObject", journal_);
            holder->Set("chart", chart);
            return Obj(holder);
        });
    }

    // A chart with a title, a category axis with a title, a value axis
    // without one, two series and a legend on the right.
    std::shared_ptr<Object> Chart() {
        auto c = Object::Make("C", journal_);
        c->Set("hastitle", Variant::boolean(true));
        c->Set("haslegend", Variant::boolean(true));
        c->Set("charttype", Variant::int32(51));
        c->Child("ChartTitle")->Set("Caption", Variant::text(G("成绩图")));
        c->Child("legend")->Set("position", Variant::int32(-4152));
        auto category = Object::Make("Axis1", journal_);
        category->Set("hastitle", Variant::boolean(true));
        category->Child("axistitle")->Set("Caption", Variant::text("C.axes(1).axistitle.Caption"));
        auto value = Object::Make("Axis2", journal_);
        value->Set("hastitle", Variant::boolean(false));
        // Any axis number other than 1 gives the value axis, the one without a title.
        c->On("axes", [category, value](const Args& a) {
            return Obj(a.at(0).asInt32() == 1 ? category : value);
        });
        auto series = Object::Make("SeriesCollection", journal_);
        series->Set("count", Variant::int32(2));
        auto first = Object::Make("Series", journal_);
        first->Set("formula", Variant::text("C.SeriesCollection(1).formula"));
        c->On("SeriesCollection", [series, first](const Args& a) {
            if (a.empty()) return Obj(series);
            // The count says 2, but only the first series can be fetched. A grader that went
            // through the series would fail here.
            if (a.at(0).asInt32() != 1) throw AutomationError("no such series");
            return Obj(first);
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
    // Starts with the Actual "old" and the Result 7, values that no successful read here produces.
    // If they are still there afterwards, the rule was left alone; an empty Actual means that the
    // reader really wrote an empty text.
    TGradeInfo Grade(int type, const std::string& target, const std::string& expected = "x") {
        return Grade(TGradeInfo{type, target, expected, "d", 10, "old", 7});
    }

    const Entries& Log() const { return journal_->entries; }
    bool Logged(const std::string& entry) const { return journal_->Count(entry) > 0; }
    static std::string OpenEntry(const std::string& path) {
        return "call Workbooks.Open(\"" + path + "\")";
    }

    // The order of these members matters. app_ is made with journal_, and scoped_ takes provider_,
    // so each must follow the one it uses. Destruction runs the other way, so scoped_ goes before
    // the provider.
    std::shared_ptr<fake::Journal> journal_ = std::make_shared<fake::Journal>();
    std::shared_ptr<Object> app_ = Object::Make("App", journal_);
    std::shared_ptr<Object> book_, opened_, s1_, s2_, o1_, o2_, active_;
    std::vector<std::shared_ptr<Object>> openBooks_;
    bool openFails_ = false;
    std::shared_ptr<fake::Provider> provider_ = std::make_shared<fake::Provider>();
    fake::ScopedProvider scoped_{provider_};
};

// ---- value texts ---------------------------------------------------------

TEST(ExcelValueText, EachKindGivesItsText) {
    auto colour = Object::Make("Color");
    // The empty member name holds the object's default value, which is what ValueText reads when
    // it is given an object.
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

// Null and an empty Variant are different things to the strict conversions: Null throws, while an
// empty one gives "" or False. StrictBool accepts numbers but refuses text, even the word "True".
// ValueText, by contrast, turns both Null and empty into "".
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
        {"\"open", V{"ope"}},    // no closing quote: the last character is lost
        {"\"a\"\"b", V{"a\""}},  // ... of the text after the last doubled quote
        {"\"a\"\"", V{"a\""}},
        {"", V{}},
        {"   ", V{}},
    };
    for (const auto& c : cases) EXPECT_EQ(excel::SplitTarget(c.target), c.items) << c.target;
}

// Turns the edge number of a target into the index passed to borders.item. Anything outside 1 to 6
// gives 0, which the border readers take to mean the borders of the range as a whole.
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
        // The expected text "x" matches no member, so the first pass shows the reading and a
        // failed comparison. The second pass grades with the text just listed as Expected and must
        // succeed. For types 153 and 160 the empty Actual replaces "old", so these are read as
        // empty and not skipped.
        TGradeInfo info = Grade(c.type, c.target);
        EXPECT_EQ(info.Actual, c.actual) << c.type;
        EXPECT_EQ(info.Result, 0) << c.type;
        TGradeInfo pass = Grade(c.type, c.target, c.actual);
        EXPECT_EQ(pass.Result, kPassed) << c.type;
    }
}

// Edge 3 goes through BorderIndex to 7 and so reads borders.item(7). The edge is used only if the
// target has exactly two items and the number is in range; otherwise, as with "-9", "-0" or three
// items, the range's borders are read as one.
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
    // Type 20 stands for the three border rules here, as the edge is chosen by the target and not
    // by the member read.
    for (const auto& c : cases) EXPECT_EQ(Grade(20, c.target).Actual, c.actual) << c.target;
}

// The target number is only held against the count: with one chart, 2 is too many and gives an
// empty text, while 1, 0 and -3 do not exceed it. The chart then read is number 1 in each case,
// since the fake would throw for index 0 or -3.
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

// The two outcomes differ for the mark. Expected is empty here, so a Null read as "" passes, while
// a strict conversion throws and leaves the earlier Actual and Result standing.
TEST_F(ExcelGradeTest, StrictChartConversionsLeaveTheRuleOnNull) {
    // Each case: the member made Null, the rule read, and whether the rule is
    // left unchanged (strict) or reads the empty text.
    const struct {
        const char* what;
        std::function<void(Object& chart)> makeNull;
        int type;
        bool unchanged;
    } cases[] = {
        {"caption",
         [](Object& c) {
             auto t = Object::Make("T");
             t->Set("Caption", Variant::null());
             c.Set("ChartTitle", Obj(t));
         },
         50, true},
        {"has title", [](Object& c) { c.Set("hastitle", Variant::null()); }, 50, true},
        {"chart type", [](Object& c) { c.Set("charttype", Variant::null()); }, 52, true},
        {"axis has title",
         [](Object& c) {
             auto a = Object::Make("A");
             a->Set("hastitle", Variant::null());
             // Setting a plain value replaces the handler that Chart installed, so this object now
             // answers for both axis numbers. The same goes for SeriesCollection further down,
             // which then serves as both the collection and the single series.
             c.Set("axes", Obj(a));
         },
         54, true},
        {"axis caption",
         [](Object& c) {
             auto a = Object::Make("A");
             a->Set("hastitle", Variant::boolean(true));
             auto t = Object::Make("T");
             t->Set("Caption", Variant::null());
             a->Set("axistitle", Obj(t));
             c.Set("axes", Obj(a));
         },
         55, true},
        {"legend position",
         [](Object& c) {
             auto l = Object::Make("L");
             l->Set("position", Variant::null());
             c.Set("legend", Obj(l));
         },
         58, true},
        {"has legend", [](Object& c) { c.Set("haslegend", Variant::null()); }, 58, true},
        {"series count",
         [](Object& c) {
             auto s = Object::Make("S");
             s->Set("count", Variant::null());
             c.Set("SeriesCollection", Obj(s));
         },
         56, false},
        {"series formula",
         [](Object& c) {
             auto s = Object::Make("S");
             s->Set("formula", Variant::null());
             c.Set("SeriesCollection", Obj(s));
         },
         57, false},
    };
    for (const auto& c : cases) {
        auto chart = Chart();
        // Each case starts from a new complete chart, so exactly one member is Null and the
        // outcome can be put down to it.
        c.makeNull(*chart);
        Charts(1, chart);
        TGradeInfo info = Grade(TGradeInfo{c.type, "1", "", "d", 10, "old", 7});
        if (c.unchanged) {
            // Had the Null been read as an empty text, it would have matched the empty Expected
            // and the Result would be kPassed. The 7 shows that no comparison took place.
            EXPECT_EQ(info.Actual, "old") << c.what;
            EXPECT_EQ(info.Result, 7) << c.what;
        } else {
            EXPECT_EQ(info.Actual, "") << c.what;
            EXPECT_EQ(info.Result, kPassed) << c.what;
        }
    }
    // No title: the Null caption is never read.
    auto chart = Chart();
    // A strict read of the Null caption would leave "old" in place. The empty Actual shows that
    // hastitle is asked first and decides whether the caption is touched.
    chart->Set("hastitle", Variant::boolean(false));
    chart->Set("ChartTitle", Variant::null());
    Charts(1, chart);
    EXPECT_EQ(Grade(50, "1").Actual, "");
}

// Excel gives Null for a property that differs within a range. Cell rules read it as an empty
// text, so they can pass or fail, unlike the strict chart rules above that stay as they were.
TEST_F(ExcelGradeTest, NullOutsideTheChartGivesTheEmptyText) {
    auto mixed = Object::Make("Mixed", journal_);
    auto font = Object::Make("Font", journal_);
    font->Set("name", Variant::null());
    mixed->Set("font", Obj(font));
    mixed->Set("ColumnWidth", Variant::null());
    // Replaces the sheet's Range handler by one fixed object, whatever address is asked for. The
    // default range would give paths and could not show a Null.
    s1_->Set("Range", Obj(mixed));
    for (int type : {11, 107}) {
        TGradeInfo info = Grade(type, "E1:E2", "");
        EXPECT_EQ(info.Actual, "") << type;
        EXPECT_EQ(info.Result, kPassed) << type;
    }
}

// The comparison is between two texts, exact to the character: "TRUE" is not "True", "12.0" is not
// "12", and a leading blank counts. Expected values must be written the way ValueText writes them,
// so a real of 12.0 is matched by "12" and a boolean by its word, not by -1.
TEST_F(ExcelGradeTest, ValueKindsAreComparedInTheirTextForm) {
    auto range = Object::Make("R", journal_);
    range->Set("WrapText", Variant::boolean(true));
    range->Set("Mergecells", Variant::boolean(false));
    range->Set("ColumnWidth", Variant::real(8.38));
    range->Set("RowHeight", Variant::real(12.0));
    range->Set("HorizontalAlignment", Variant::int32(-4108));
    auto font = Object::Make("F", journal_);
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
    // With no charts, the target "0" does not exceed the count of 0, so the reader goes on to
    // fetch chart 1 and the fake throws. That is the case where the count check passes and the
    // read still fails.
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
        // Expected is empty, so taking a failed read for an empty text would turn the Result into
        // a pass. Trying three incoming results shows that the old one is kept whatever it was,
        // even an earlier pass.
        for (int result : {7, kPassed, 0}) {
            TGradeInfo in{c.type, c.target, "", "d", 10, "old text", result};
            TGradeInfo out = Grade(in);
            EXPECT_EQ(out, in) << c.type << " " << c.target;
        }
    }
}

// For such a type nothing is read from the workbook, so the Actual stays as it came in the line.
// The comparison still runs and overwrites the Result: an earlier pass becomes 0 if the two texts
// differ, letter case included.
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
    for (const std::string& e : Log()) EXPECT_EQ(e.find(".Open("), std::string::npos) << e;
}

// An open workbook is taken only if its path and name equal the requested path exactly, letter
// case included. In the second and third cases book_ is open under another spelling, so the grader
// calls Open and ends up on O2, the active sheet of the workbook it opened.
TEST_F(ExcelGradeTest, AWorkbookTheGraderOpensIsGradedOnItsActiveSheet) {
    const struct {
        const char* what;
        std::vector<std::shared_ptr<Object>> open;
        std::string path;
    } cases[] = {
        {"nothing open", {}, kPath},
        {"letter case differs", {book_}, "/home/ks/2023001/excelst.xls"},
        {"folder case differs", {book_}, "c:\\ks\\2023001\\Excelst.xls"},
    };
    for (const auto& c : cases) {
        // The journal goes on growing over the cases, so an Open entry from an earlier round could
        // hide a missing one here.
        journal_->entries.clear();
        openBooks_ = c.open;
        active_ = c.open.empty() ? nullptr : c.open[0];
        RuleList rules{Line(150, "", "O2")};
        TExcelGrade::GradeRules(rules, c.path, nullptr);
        EXPECT_TRUE(Logged(OpenEntry(c.path))) << c.what;
        EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed) << c.what << ": " << rules[0];
    }
}

TEST_F(ExcelGradeTest, TheApplicationIsHiddenOnEveryUse) {
    TExcelGrade grader;
    grader.SetFileName(kPath);
    ASSERT_TRUE(Logged(OpenEntry(kPath)));
    // Every member the grader reaches on the application comes right after
    // the application was set invisible, the first one included.
    int appUses = 0;
    for (size_t i = 0; i < Log().size(); ++i) {
        const std::string& e = Log()[i];
        // Keeps just the reads and calls made on the application itself. Entries of other objects
        // start with another name, and the "put App." entries are the hiding that is being
        // checked.
        if (e.rfind("get App.", 0) != 0 && e.rfind("call App.", 0) != 0) continue;
        ++appUses;
        ASSERT_GT(i, 0u) << e;
        EXPECT_EQ(Log()[i - 1], "put App.visible=False") << e;
    }
    // No workbook is open at the start, so the count is 0 and no item is asked for, which leaves
    // these four uses.
    EXPECT_EQ(appUses, 4);  // Workbooks (count, open), activeWorkBook twice
    journal_->entries.clear();
    // Asking for the application is enough to hide it again, even if nothing is then done with it.
    grader.ExcelApp();
    EXPECT_EQ(Log(), Entries{"put App.visible=False"});
}

TEST_F(ExcelGradeTest, SettingTheSameOrAnEmptyFileNameOpensNothing) {
    {
        TExcelGrade grader;
        grader.SetFileName("");
        // An empty name equals the initial one, so it does not even connect to Excel.
        EXPECT_TRUE(Log().empty());
        EXPECT_TRUE(grader.ExcelApp().isObject());  // only now connected
    }
    journal_->entries.clear();
    TExcelGrade grader;
    grader.SetFileName(kPath);
    const size_t calls = Log().size();
    grader.SetFileName(kPath);
    // The second call changes nothing in the journal: a repeated name neither looks for the
    // workbook again nor opens it twice.
    EXPECT_EQ(Log().size(), calls);
    EXPECT_EQ(openBooks_.size(), 1u);
    grader.Quit();  // nothing held any more
    journal_->entries.clear();
    // Clearing the name after Quit must not start Excel again. The name changes to empty, and the
    // journal stays empty too.
    grader.SetFileName("");
    EXPECT_EQ(grader.FileName(), "");
    EXPECT_TRUE(Log().empty());
}

// ---- connecting, quitting, destruction -----------------------------------

TEST_F(ExcelGradeTest, ARunningExcelIsUsedElseOneIsCreated) {
    {
        TExcelGrade grader;
        grader.SetFileName(kPath);
        EXPECT_EQ(provider_->activeCalls, 1);
        EXPECT_EQ(provider_->createCalls, 0);
    }
    // Here the second argument stands for a running Excel and the third for one that can be
    // created. With null for both, connecting fails and SetFileName lets the AutomationError
    // through.
    provider_->Serve("excel.application", nullptr, app_);
    {
        TExcelGrade grader;
        grader.SetFileName(kPath);
        EXPECT_EQ(provider_->createCalls, 1);
    }
    provider_->Serve("excel.application", nullptr, nullptr);
    TExcelGrade grader;
    EXPECT_THROW(grader.SetFileName(kPath), AutomationError);
}

// Even without rules the workbook is opened and one step is reported, the one for the preparation,
// with an amount of 0. The quit has to be the last entry: nothing may touch the application
// afterwards, not even the end of the grader.
TEST_F(ExcelGradeTest, WithAProgressWindowExcelIsQuitEvenForAnEmptyList) {
    RecordingProgress progress;
    RuleList rules;
    TExcelGrade::GradeRules(rules, kPath, &progress);
    EXPECT_TRUE(Logged(OpenEntry(kPath)));
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), "call App.quit");
    EXPECT_FALSE(Logged("put App.visible=True"));
    ASSERT_EQ(progress.steps.size(), 1u);
    EXPECT_EQ(progress.steps[0].first, G("准备对\u3000Excel操作题\u3000评分！"));
    EXPECT_EQ(progress.steps[0].second, 0);
}

// Without a progress window the application stays open for the user, so it must be shown again at
// the end; the grader had hidden it on each use.
TEST_F(ExcelGradeTest, WithoutAProgressWindowExcelIsLeftVisible) {
    RuleList rules{Line(150, "", "O2")};
    TExcelGrade::GradeRules(rules, kPath, nullptr);
    EXPECT_FALSE(Logged("call App.quit"));
    ASSERT_FALSE(Log().empty());
    EXPECT_EQ(Log().back(), "put App.visible=True");
}

// A step advances the progress by the points of its line, here 15 and then 5, whether the rule
// passes or not. The first step is the preparation, so two lines make three steps. Both results
// are written back into the list: -1 is the pass, and the second line's earlier -1 becomes 0
// because "b" is not "a".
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

// Unlike a failed read, which leaves one rule as it was, an unreadable line or a workbook that
// does not open ends the whole run with an exception. The application must still be left in the
// right state: quit with a progress window, visible without one.
TEST_F(ExcelGradeTest, ErrorsOutsideTheRulesReachTheCallerAfterQuitting) {
    // A line that does not parse: those before it are graded, the rest stay.
    RecordingProgress progress;
    const std::string third = Line(150, "", "O2", "old", 3);
    // The second line stops after the expected text. The first has been graded and written back by
    // then, and the third still holds its "old" and 3, so a list can be left partly graded.
    RuleList rules{Line(150, "", "O2"), "150~~O2~", third};
    EXPECT_THROW(TExcelGrade::GradeRules(rules, kPath, &progress), ConversionError);
    EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed);
    EXPECT_EQ(rules[1], "150~~O2~");
    EXPECT_EQ(rules[2], third);
    EXPECT_EQ(Log().back(), "call App.quit");

    // The workbook does not open: no line is graded.
    journal_->entries.clear();
    // The run above left its workbook open, and the grader would find it there. Emptying the list
    // forces a call to Open, which now fails.
    openBooks_.clear();
    openFails_ = true;
    RuleList untouched{Line(150, "", "O2")};
    const RuleList before = untouched;
    EXPECT_THROW(TExcelGrade::GradeRules(untouched, kPath, &progress), AutomationError);
    EXPECT_EQ(untouched, before);
    EXPECT_EQ(Log().back(), "call App.quit");

    // Without a progress window the application is made visible again.
    journal_->entries.clear();
    EXPECT_THROW(TExcelGrade::GradeRules(untouched, kPath, nullptr), AutomationError);
    EXPECT_EQ(Log().back(), "put App.visible=True");
}

TEST_F(ExcelGradeTest, QuitDropsEverythingAndConnectsAnewWhenNothingIsHeld) {
    TExcelGrade grader;
    grader.SetFileName(kPath);
    // Quit lets go of the workbook and the worksheet as well as the application, so the grader
    // holds no object of an Excel that has ended.
    grader.Quit();
    EXPECT_FALSE(grader.Workbook().isObject());
    EXPECT_FALSE(grader.Worksheet().isObject());
    EXPECT_EQ(Log().back(), "call App.quit");
    journal_->entries.clear();
    // A second Quit is not without effect: with no application held it connects again, and hides
    // and quits whatever Excel it finds.
    grader.Quit();  // nothing held: attaches again, hides and quits
    EXPECT_EQ(Log(), (Entries{"put App.visible=False", "call App.quit"}));
}

// Registering fills the excel entry of the section table, which then takes the same arguments as
// GradeRules. Grading a line through it shows that the entry really leads to this grader: the
// workbook is opened and its active sheet O2 is read.
TEST_F(ExcelGradeTest, RegisteredAsTheExcelSectionPass) {
    SectionGraders graders;
    RegisterExcelGrader(graders);
    ASSERT_TRUE(graders.excel);
    RuleList rules{Line(150, "", "O2")};
    graders.excel(rules, kPath, nullptr);
    EXPECT_EQ(StrToGradeInfo(rules[0], '~').Result, kPassed);
}

}  // namespace
