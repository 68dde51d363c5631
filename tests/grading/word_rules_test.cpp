// The readers of the Word grader against fake documents: which member each
// rule type reads, the conversion it applies, and the literal values ("NULL",
// "Null", "null", "True", "False", "-1", "无该索引的形状!") it writes instead.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "grading/word_grade.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "support/fake_dispatch.h"

namespace {

using fake::Args;
using fake::Object;
using office::SameMember;
using office::Variant;

// ---------------------------------------------------------------------------
// A main text with Word's search: Content is a range over the whole text,
// whose Find narrows it to the next occurrence (letter case ignored) and
// whose paragraphs end with "\r". Every range shares the same formatting
// objects, which the tests fill with the values a rule should read.

struct Story {
    // Every paragraph, the last included, must end with "\r", since the helpers below find and
    // count paragraphs by that mark.
    std::string text;
    std::shared_ptr<Object> font = Object::Make("Font");
    std::shared_ptr<Object> shading = Object::Make("Shading");
    std::shared_ptr<Object> paragraphFormat = Object::Make("ParagraphFormat");
    std::shared_ptr<Object> pageSetup = Object::Make("PageSetup");
    std::shared_ptr<Object> dropCap = Object::Make("DropCap");
    std::vector<std::string> executes;  // the arguments of every Find.Execute

    // [begin, end) of the paragraph that holds `pos`, its mark included.
    std::pair<std::size_t, std::size_t> Paragraph(std::size_t index) const {
        // Each turn jumps past one mark. In "Title line\rBody text\r" index 1 gives begin 11 and
        // end 21, one past the second mark. The index counts from 0 and must be below
        // ParagraphCount(), otherwise find() has no mark to return.
        std::size_t begin = 0;
        for (std::size_t i = 0; i < index; ++i) begin = text.find('\r', begin) + 1;
        return {begin, text.find('\r', begin) + 1};
    }
    std::size_t ParagraphCount() const {
        // Counts the marks, so an empty text has no paragraph.
        return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\r'));
    }
    std::size_t ParagraphAt(std::size_t pos) const {
        // The number of marks before a position is the zero-based index of its paragraph: in the
        // example above position 11 has one mark before it and gives 1. A position on a mark still
        // belongs to the paragraph which that mark ends.
        return static_cast<std::size_t>(std::count(text.begin(), text.begin() + pos, '\r'));
    }
};

std::string Lower(std::string s) {
    // The cast is needed because tolower() is undefined for negative values, which GBK bytes
    // become where char is signed. Working byte by byte keeps the length, so a position found in
    // the lowered text also holds in the original.
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// The two classes need each other: a find moves its range, and a range creates its find.
class FakeRange;

// Search state of one range. Execute changes the range itself, as Word does, so a reader that goes
// on to ask that range for its font gets the font of the hit. The reference does not own the
// range; the range owns the find, so a find may be used only while its range lives.
class FakeFind : public office::Dispatch {
public:
    FakeFind(std::shared_ptr<Story> story, FakeRange& range)
        : story_(std::move(story)), range_(range) {}
    // Members not served here throw, so a reader that asks for something else ends as a failed
    // read and does not get a made-up value.
    Variant get(std::string_view member, const Args&) override {
        if (SameMember(member, "Found")) return Variant::boolean(found_);
        throw AutomationError("Find has no member " + std::string(member));
    }
    void put(std::string_view member, const Variant&, const Args&) override {
        throw AutomationError("Find." + std::string(member) + " is read-only here");
    }
    // Defined further down, where FakeRange is complete and its positions can be reached.
    Variant call(std::string_view member, const Args& args) override;
    std::string typeName() const override { return "Find"; }

private:
    std::shared_ptr<Story> story_;
    FakeRange& range_;
    bool found_ = false;
};

// A stretch of the story given by byte positions. Formatting comes from the shared story objects,
// so the tests tell by the paragraph or by the search result, not by the formatting, where a range
// stands.
class FakeRange : public office::Dispatch {
public:
    // limit_ keeps the first end. A hit shrinks end_, and later searches still have to reach the
    // end of the original range.
    FakeRange(std::shared_ptr<Story> story, std::size_t begin, std::size_t end)
        : story_(std::move(story)), begin_(begin), end_(end), limit_(end) {}

    Variant get(std::string_view member, const Args& args) override;
    void put(std::string_view member, const Variant&, const Args&) override {
        throw AutomationError("Range." + std::string(member) + " is read-only here");
    }
    std::string typeName() const override { return "Range"; }

private:
    std::shared_ptr<Story> story_;

public:
    // The covered text [begin_, end_); a search does not go past limit_.
    std::size_t begin_, end_, limit_;
    // Tells a fresh range from one narrowed to a hit: the first search starts at begin_, the next
    // ones at end_, so the same hit is not found twice.
    bool searched_ = false;

private:
    // Made on first use and then kept, so Found answers for the Execute that ran before it.
    std::shared_ptr<FakeFind> find_;
};

// Holds an index and works out its positions on request. It is the one fake that offers DropCap,
// so a drop cap rule has to go from the found range through its paragraph.
class FakeParagraph : public office::Dispatch {
public:
    FakeParagraph(std::shared_ptr<Story> story, std::size_t index)
        : story_(std::move(story)), index_(index) {}
    Variant get(std::string_view member, const Args&) override {
        if (SameMember(member, "DropCap")) return Variant::object(story_->dropCap);
        if (SameMember(member, "Range")) {
            // The range ends right after this paragraph's mark, and that end becomes its search
            // limit: a text standing in a later paragraph is not found through it.
            const auto [b, e] = story_->Paragraph(index_);
            return Variant::object(std::make_shared<FakeRange>(story_, b, e));
        }
        throw AutomationError("Paragraph has no member " + std::string(member));
    }
    Variant call(std::string_view member, const Args& args) override {
        // A property reached as a method call gets the same answer as a plain read.
        if (!SameMember(member, "Next")) return get(member, args);
        // The count is added to the index: Next(1) on paragraph 0 gives paragraph 1. A negative
        // count wraps around in unsigned arithmetic, so -1 on paragraph 1 gives 0, and -1 on
        // paragraph 0 gives a huge number that the check below turns into Nothing.
        const std::size_t next = index_ + static_cast<std::size_t>(args.at(0).asInt32());
        // Word gives Nothing after the last paragraph.
        if (next >= story_->ParagraphCount()) return Variant::object(nullptr);
        return Variant::object(std::make_shared<FakeParagraph>(story_, next));
    }
    void put(std::string_view member, const Variant&, const Args&) override {
        throw AutomationError("Paragraph." + std::string(member) + " is read-only here");
    }
    std::string typeName() const override { return "Paragraph"; }

private:
    std::shared_ptr<Story> story_;
    std::size_t index_;
};

Variant FakeRange::get(std::string_view member, const Args&) {
    if (SameMember(member, "Find")) {
        if (!find_) find_ = std::make_shared<FakeFind>(story_, *this);
        return Variant::object(find_);
    }
    if (SameMember(member, "Font")) return Variant::object(story_->font);
    if (SameMember(member, "Shading")) return Variant::object(story_->shading);
    if (SameMember(member, "ParagraphFormat")) return Variant::object(story_->paragraphFormat);
    if (SameMember(member, "PageSetup")) return Variant::object(story_->pageSetup);
    if (SameMember(member, "Paragraphs")) {
        // Built anew at each read from the current begin_, so after a hit First is the paragraph
        // of the hit. With "First paragraph\rSecond one\r" and a search for "second", begin_ is
        // 16, one mark precedes it, and First is paragraph 1.
        auto paragraphs = Object::Make("Paragraphs");
        paragraphs->Set("First",
                        std::make_shared<FakeParagraph>(story_, story_->ParagraphAt(begin_)));
        return Variant::object(paragraphs);
    }
    throw AutomationError("Range has no member " + std::string(member));
}

Variant FakeFind::call(std::string_view member, const Args& args) {
    if (!SameMember(member, "Execute")) return get(member, args);
    // Noted before the search, so misses are recorded as well.
    story_->executes.push_back(fake::ArgsText(args));
    // The text to find is the one argument that steers this fake. The others are just recorded,
    // and a test that cares about them compares the recorded text.
    const std::string needle = Lower(args.at(0).asText());
    const std::size_t from = range_.searched_ ? range_.end_ : range_.begin_;
    // Cut at the limit but still starting at position 0, so a position found here is a position in
    // the story.
    const std::string hay = Lower(story_->text.substr(0, range_.limit_));
    // An empty needle counts as not found. std::string::find would match it at `from` with no
    // width, the range would not move on, and a loop over the occurrences would not end.
    const std::size_t at = needle.empty() ? std::string::npos : hay.find(needle, from);
    found_ = at != std::string::npos;
    // After a miss the range stays on its last hit, or on the whole text if there was none, and
    // just `found_` changes.
    if (found_) {
        range_.begin_ = at;
        range_.end_ = at + needle.size();
        range_.searched_ = true;
    }
    return Variant::boolean(found_);
}

// ---------------------------------------------------------------------------
// Word with one document, opened by the grader.

class Word {
public:
    // The fakes are put in place first and the path is given last, because SetFileName connects
    // and opens at once. Members of `doc` may still be added afterwards, as the rules read them
    // when they are graded.
    explicit Word(std::string text = "") {
        story->text = std::move(text);
        provider->Serve("word.application", app);
        // No document is open, so the grader has to go through Open and receives `doc`.
        auto documents = fake::Collection("Documents", std::vector<Variant>{});
        documents->On("Open", [doc = doc](const Args&) { return Variant::object(doc); });
        app->Set("Documents", documents);
        // Each read of Content gives a new range over the whole text, so one rule's search does
        // not start where the previous one stopped.
        doc->On("Content", [story = story](const Args&) {
            return Variant::object(std::make_shared<FakeRange>(story, 0, story->text.size()));
        });
        grader.SetFileName("/exam/1001/wordst.doc");
    }

    // Grades one rule that comes with Actual "incoming" and Result 7.
    TGradeInfo Grade(int ruleType, const std::string& target = "",
                     const std::string& expected = "?") {
        // Both marks are recognisable: no reader gives "incoming", and a comparison writes -1 or
        // 0, not 7.
        TGradeInfo info{ruleType, target, expected, "item", 5, "incoming", 7};
        grader.GradeRule(info);
        return info;
    }
    std::string Read(int ruleType, const std::string& target = "") {
        return Grade(ruleType, target).Actual;
    }

    std::shared_ptr<Story> story = std::make_shared<Story>();
    std::shared_ptr<fake::Provider> provider = std::make_shared<fake::Provider>();
    fake::ScopedProvider scope{provider};
    std::shared_ptr<Object> app = Object::Make("Application");
    std::shared_ptr<Object> doc = Object::Make("Document");
    // Declared last and so destroyed first: when the grader goes away it still uses the
    // application, and the provider is still installed.
    TWordGrade grader{[](std::chrono::milliseconds) {}};
};

// A line that keeps what it brought: the read failed.
void ExpectKept(const TGradeInfo& info) {
    // Both fields have to be untouched. A Result of -1 or 0 would mean that the comparison ran
    // although the value could not be read.
    EXPECT_EQ(info.Actual, "incoming") << info.RuleType << " " << info.Target;
    EXPECT_EQ(info.Result, 7) << info.RuleType << " " << info.Target;
}

struct Read {
    int ruleType;
    std::string actual;
};

// The grader's texts are GBK while this source is UTF-8, so the expected text is converted once
// here.
const std::string kNoShape = text::Utf8ToGbk("无该索引的形状!");

// ---------------------------------------------------------------------------
// Found text: font and shading, paragraph, drop cap, columns, borders.

TEST(WordRules, FontAndShadingOfTheFoundText) {
    Word word("Title line\rBody text\r");
    // A font name outside ASCII shows that text passes through as GBK bytes.
    const std::string song = text::Utf8ToGbk("宋体");
    word.story->font->Set("Name", Variant::text(song))
        .Set("Size", Variant::single(10.5f))
        .Set("ColorIndex", Variant::int32(0))
        .Set("Italic", Variant::int32(0))
        .Set("Bold", Variant::int32(-1))
        .Set("Spacing", Variant::single(2.0f))
        .Set("Scaling", Variant::int32(150))
        .Set("Underline", Variant::int32(1));
    word.story->shading->Set("ForegroundPatternColorIndex", Variant::int32(6))
        .Set("Texture", Variant::int32(-7))
        .Set("BackgroundPatternColorIndex", Variant::int32(7));
    // Singles come with three decimals, 10.5 as "10.500". Whole numbers differ by rule: Bold keeps
    // its sign as "-1", while Texture is written as an unsigned 32-bit number, so -7 gives
    // 4294967296 - 7 = 4294967289. Types 1, 19 and 50 lie in the range but read no property; once
    // the text is found they give an empty Actual.
    const Read reads[] = {{11, song},    {12, "10.500"}, {13, "0"}, {14, "0"}, {15, "-1"},
                          {16, "2.000"}, {17, "150"},    {18, "1"}, {30, "6"}, {31, "4294967289"},
                          {32, "7"},     {1, ""},        {19, ""},  {50, ""}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "body"), r.actual) << r.ruleType;
}

TEST(WordRules, SearchIsCaseInsensitiveForwardAndStopsAtTheEnd) {
    // The story has capitals and the target has none, yet the hit is found.
    Word word("Some Text\r");
    word.story->font->Set("Bold", Variant::int32(-1));
    const TGradeInfo info = word.Grade(15, "some text", "-1");
    EXPECT_EQ(info.Actual, "-1");
    EXPECT_EQ(info.Result, -1);
    // Comparing the whole list checks two things: a single search was made, and the arguments
    // stand in their places. Forward is True and Wrap is 0, so the search runs towards the end and
    // stops there.
    EXPECT_EQ(word.story->executes,
              (std::vector<std::string>{
                  "(\"some text\",False,False,False,False,False,True,0,False,\"\",0)"}));
}

TEST(WordRules, TextNotFoundLeavesActualButStillCompares) {
    Word word("Body text\r");
    word.story->font->Set("Bold", Variant::int32(-1));
    // Text that is not found is not a failed read: the incoming Actual stays, but it is compared.
    // "incoming" against "-1" gives 0, "same" against "same" gives -1. Types 19 and 94 read no
    // property and would give an empty Actual after a hit, so keeping it shows that the search is
    // decided first.
    for (int ruleType : {15, 11, 19, 53, 59, 94}) {
        TGradeInfo info = word.Grade(ruleType, "missing", "-1");
        EXPECT_EQ(info.Actual, "incoming") << ruleType;
        EXPECT_EQ(info.Result, 0) << ruleType;
        info = TGradeInfo{ruleType, "missing", "same", "d", 5, "same", 0};
        word.grader.GradeRule(info);
        EXPECT_EQ(info.Result, -1) << ruleType;
    }
    // An empty incoming Actual fails against a non-empty Expected.
    TGradeInfo info{15, "missing", "-1", "d", 5, "", -1};
    word.grader.GradeRule(info);
    EXPECT_EQ(info.Actual, "");
    EXPECT_EQ(info.Result, 0);
}

TEST(WordRules, ParagraphFormatAndBordersOfTheFoundText) {
    Word word("Body text\r");
    word.story->paragraphFormat->Set("LeftIndent", Variant::single(42.0f))
        .Set("RightIndent", Variant::single(21.0f))
        .Set("Alignment", Variant::int32(3))
        .Set("SpaceBefore", Variant::single(12.0f))
        .Set("SpaceAfter", Variant::single(7.8f))
        .Set("LineSpacing", Variant::single(18.0f))
        .Set("FirstLineIndent", Variant::single(-21.0f));
    word.story->paragraphFormat->Child("Borders")
        ->Set("Enable", Variant::int32(-1))
        .Set("OutsideLineStyle", Variant::int32(7))
        .Set("OutsideLineWidth", Variant::int32(4))
        .Set("OutsideColorIndex", Variant::int32(2))
        .Set("DistanceFromLeft", Variant::int32(4));
    // An indent keeps its sign and its three decimals, -21 as "-21.000", and the single nearest to
    // 7.8 is rounded back to "7.800". Type 95 reads the distance from the left, while 94, 62, 80
    // and 100 have no property and give an empty text.
    const Read reads[] = {{51, "42.000"}, {52, "21.000"}, {53, "3"},       {54, "12.000"},
                          {55, "7.800"},  {56, "18.000"}, {57, "-21.000"}, {90, "-1"},
                          {91, "7"},      {92, "4"},      {93, "2"},       {95, "4"},
                          {94, ""},       {62, ""},       {80, ""},        {100, ""}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "text"), r.actual) << r.ruleType;
}

TEST(WordRules, DropCapReadsNullWithoutADropCap) {
    // Position decides: at 0 there is no drop cap, so 58 still reports "0" and 59 to 61 give
    // "NULL" although the fake has values for them. Any position above 0 in these cases lets the
    // values through.
    struct Case {
        int position;
        Read read;
    } cases[] = {
        {0, {58, "0"}},    {0, {59, "NULL"}},   {0, {60, "NULL"}},
        {0, {61, "NULL"}}, {1, {58, "1"}},      {1, {59, "Arial"}},
        {1, {60, "3"}},    {1, {61, "14.200"}}, {2, {60, "3"}},
    };
    for (const Case& c : cases) {
        Word word("First paragraph\rSecond one\r");
        word.story->dropCap->Set("Position", Variant::int32(c.position))
            .Set("FontName", Variant::text("Arial"))
            .Set("LinesToDrop", Variant::int32(3))
            .Set("DistanceFromText", Variant::single(14.2f));
        EXPECT_EQ(word.Read(c.read.ruleType, "second"), c.read.actual)
            << c.read.ruleType << " position " << c.position;
    }
}

// Spacing, width and separator of the whole set (73 to 75) are read for several even columns and
// give "NULL" for uneven ones. The values of single columns (77 to 79) need uneven columns,
// whereas 76 reads the first column's width even when there is just one.
TEST(WordRules, TextColumnsReadNullOutsideTheirCondition) {
    struct Case {
        int count;
        int evenlySpaced;
        Read read;
    } cases[] = {
        {1, -1, {71, "1"}},       {2, 0, {72, "0"}},       {1, -1, {73, "NULL"}},
        {2, 0, {73, "NULL"}},     {2, -1, {73, "21.250"}}, {2, -1, {74, "197.025"}},
        {3, 0, {74, "NULL"}},     {2, -1, {75, "-1"}},     {2, 0, {75, "NULL"}},
        {1, -1, {76, "415.300"}}, {1, -1, {77, "NULL"}},   {2, 0, {77, "15.000"}},
        {1, 0, {78, "NULL"}},     {2, 0, {78, "150.000"}}, {2, -1, {79, "NULL"}},
        {3, 0, {79, "25.000"}},   {2, -1, {70, ""}},
    };
    for (const Case& c : cases) {
        Word word("Body text\r");
        auto columns = word.story->pageSetup->Child("TextColumns");
        auto first = Object::Make("TextColumn");
        // The widths and gaps all differ, so the number read tells its source: 415.3 and 15 belong
        // to the first column, 150 and 25 to the second, 21.25 and 197.025 to the collection.
        first->Set("Width", Variant::single(415.3f)).Set("SpaceAfter", Variant::single(15.0f));
        auto second = Object::Make("TextColumn");
        second->Set("Width", Variant::single(150.0f)).Set("SpaceAfter", Variant::single(25.0f));
        columns->Set("Count", Variant::int32(c.count))
            .Set("EvenlySpaced", Variant::int32(c.evenlySpaced))
            .Set("Spacing", Variant::single(21.25f))
            .Set("Width", Variant::single(197.025f))
            .Set("LineBetween", Variant::int32(-1))
            .On("Item", [first, second](const Args& a) {
                // Columns count from 1; any other number gives the second one.
                return Variant::object(a.at(0).asInt32() == 1 ? first : second);
            });
        EXPECT_EQ(word.Read(c.read.ruleType, "body"), c.read.actual)
            << c.read.ruleType << " count " << c.count << " even " << c.evenlySpaced;
    }
}

// ---------------------------------------------------------------------------
// Page setup, tables, page numbers, header.

TEST(WordRules, PageSetupOfTheDocument) {
    Word word;
    // This is the document's own page setup. The column rules use a different object, the one
    // reached from the found text.
    word.doc->Child("PageSetup")
        ->Set("PaperSize", Variant::int32(7))
        .Set("TopMargin", Variant::single(72.0f))
        .Set("BottomMargin", Variant::single(72.0f))
        .Set("LeftMargin", Variant::single(89.85f))
        .Set("RightMargin", Variant::single(62.35f));
    const Read reads[] = {
        {131, "7"}, {132, "72.000"}, {133, "72.000"}, {134, "89.850"}, {135, "62.350"}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType), r.actual) << r.ruleType;
}

// The row count is the one difference between tables made here, so rule 152 shows which table was
// taken.
std::shared_ptr<Object> Table(int rows) {
    auto table = Object::Make("Table");
    table->Child("Rows")->Set("Count", Variant::int32(rows));
    auto second = Object::Make("Column");
    second->Set("PreferredWidth", Variant::single(125.0f));
    table->Child("Columns")->Set("Count", Variant::int32(4)).On("Item", [second](const Args& a) {
        // A reader that asked for another column would fail and leave "incoming", so "125.000"
        // proves that rule 154 reads column 2.
        if (a.at(0).asInt32() != 2) throw AutomationError("only column 2 is set up");
        return Variant::object(second);
    });
    table->Child("Borders")
        ->Set("Enable", Variant::int32(-1))
        .Set("OutsideLineStyle", Variant::int32(7))
        .Set("OutsideLineWidth", Variant::int32(4))
        .Set("OutsideColorIndex", Variant::int32(2))
        .Set("InsideLineStyle", Variant::int32(1))
        .Set("InsideLineWidth", Variant::int32(6))
        .Set("InsideColorIndex", Variant::int32(6));
    return table;
}

TEST(WordRules, TablesByNumber) {
    Word word;
    // Two tables of 3 and 5 rows: rule 152 gives "3" for target "1" and "5" for "2", while rule
    // 151 gives the number of tables, "2", for either.
    word.doc->Set("Tables", fake::Collection("Tables", {Table(3), Table(5)}));
    const struct {
        int ruleType;
        std::string target, actual;
    } reads[] = {
        {151, "1", "2"},
        {151, "2", "2"},
        {152, "1", "3"},
        {152, "2", "5"},
        {152, " 2", "5"},
        {153, "1", "4"},
        {154, "1", "125.000"},
        {160, "1", "-1"},
        {161, "1", "7"},
        {162, "1", "4"},
        {164, "1", "2"},
        {165, "1", "1"},
        {166, "1", "6"},
        {168, "1", "6"},
        {163, "1", ""},
        {180, "2", ""},
        // An empty target gives "0" whatever the rule and however many tables.
        {151, "", "0"},
        {152, " \t", "0"},
    };
    // A blank before the number is accepted, as " 2" shows, but one after it is not, as "1 " shows
    // below. Types 163 and 180 have no property and give an empty text for a valid table.
    for (const auto& r : reads) {
        EXPECT_EQ(word.Read(r.ruleType, r.target), r.actual)
            << r.ruleType << " '" << r.target << "'";
    }
    // A number beyond the tables, below them, with a trailing blank, or none.
    for (const char* target : {"3", "0", "-1", "1 ", "x", "1.0"}) {
        // Rule 151 reports just the number of tables, yet it refuses a bad table number like the
        // others do.
        ExpectKept(word.Grade(151, target));
        ExpectKept(word.Grade(152, target));
    }
}

TEST(WordRules, TablesWithoutAnyTableGiveZero) {
    Word word;
    word.doc->Set("Tables", fake::Collection("Tables", std::vector<Variant>{}));
    // With no table the answer is "0" before the target or the rule is looked at: 163, which has
    // no property, gives it as well, and so does the target "x", which fails as soon as there are
    // tables.
    for (int ruleType : {151, 152, 161, 163}) EXPECT_EQ(word.Read(ruleType, "1"), "0") << ruleType;
    EXPECT_EQ(word.Read(152, "x"), "0");
}

std::shared_ptr<Object> HeaderFooter(std::vector<int> alignments, int start) {
    std::vector<std::shared_ptr<Object>> numbers;
    // One page number object for each alignment, so the size of the list is the Count that a
    // reader sees; an empty list stands for a part without page numbers.
    for (int a : alignments) {
        auto n = Object::Make("PageNumber");
        n->Set("Alignment", Variant::int32(a));
        numbers.push_back(n);
    }
    auto pageNumbers = fake::Collection("PageNumbers", numbers);
    // The starting number belongs to the collection, so it can be read even when the collection is
    // empty.
    pageNumbers->Set("StartingNumber", Variant::int32(start));
    auto part = Object::Make("HeaderFooter");
    part->Set("PageNumbers", pageNumbers);
    return part;
}

TEST(WordRules, PageNumbersOfThePrimaryHeaderAndFooter) {
    Word word;
    // The second header and footer carry other values, alignment 2 and start 9, so reading the
    // wrong item would change the results.
    auto section = Object::Make("Section");
    word.doc->Set("Sections", fake::Collection("Sections", {section}));
    // Item 2 (first-page) must not be read.
    section->Set("Headers",
                 fake::Collection("Headers", {HeaderFooter({}, 0), HeaderFooter({2}, 9)}));
    section->Set("Footers",
                 fake::Collection("Footers", {HeaderFooter({1, 2}, 3), HeaderFooter({}, 9)}));
    // The footer has two numbers: 184 gives their count 2, 185 the start 3 and 186 the alignment
    // of the first, 1. The header has none, so its alignment rule 183 has nothing to read and
    // gives "-1", not a failed read.
    const Read reads[] = {{181, "0"}, {182, "0"}, {183, "-1"}, {184, "2"}, {185, "3"}, {186, "1"}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType), r.actual) << r.ruleType;
}

TEST(WordRules, HeaderTextAndAlignment) {
    Word word;
    auto range = Object::Make("Range");
    // Blanks in front and the paragraph mark behind have to be cut off, while the blank inside the
    // text stays.
    range->Set("text", Variant::text("  " + text::Utf8ToGbk("页眉") + " Header\r"));
    range->Child("ParagraphFormat")->Set("alignment", Variant::int32(1));
    auto header = Object::Make("HeaderFooter");
    header->Set("Range", range);
    auto section = Object::Make("Section");
    section->Set("Headers", fake::Collection("Headers", {header}));
    word.doc->Set("Sections", fake::Collection("Sections", {section}));

    const std::string text = text::Utf8ToGbk("页眉") + " Header";
    // 191 and 193 give the same text, 192 and 194 the same alignment, and the target plays no part
    // in any of them.
    const Read reads[] = {{191, text}, {193, text}, {192, "1"}, {194, "1"}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "ignored"), r.actual) << r.ruleType;

    // An alignment that arrives as a floating-point value is written as a whole number, "2",
    // without decimals.
    range->Child("ParagraphFormat")->Set("alignment", Variant::real(2.0));
    EXPECT_EQ(word.Read(192), "2");
    // A mixed alignment that is no number fails the read.
    range->Child("ParagraphFormat")->Set("alignment", Variant::null());
    ExpectKept(word.Grade(192));
}

// ---------------------------------------------------------------------------
// Occurrences and paragraph order.

TEST(WordRules, CountOccurrencesGivesOneLessThanTheOccurrences) {
    // "aaaa" holds "aa" twice, at 0 and 2, because each search goes on from the end of the last
    // hit; two hits give "1". No hit gives "0" as well, not "-1", so a single occurrence and none
    // cannot be told apart by this rule.
    const struct {
        std::string text, target, actual;
    } cases[] = {
        {"one two one two one\r", "one", "2"},
        {"One ONE one\r", "one", "2"},
        {"one\r", "one", "0"},
        {"nothing here\r", "one", "0"},
        {"aaaa\r", "aa", "1"},
        {"ab\rab\rab\rab\r", "AB", "3"},
    };
    for (const auto& c : cases) {
        Word word(c.text);
        EXPECT_EQ(word.Read(201, c.target), c.actual) << c.text << " / " << c.target;
    }
}

TEST(WordRules, ParagraphOrderLooksForTheSecondTextInTheNextParagraph) {
    const std::string text = "Alpha first\rBeta second\rGamma third\r";
    // The target is split at its dash, and blanks and double quotes around each half are dropped.
    // "Alpha-Beta" finds Alpha in paragraph 0 and Beta in paragraph 1, so it is "True"; for
    // "Alpha-Gamma" the next paragraph does not hold Gamma. No dash, or a second one, gives
    // "False".
    const struct {
        std::string target, actual;
    } cases[] = {
        {"Alpha-Beta", "True"},        {"alpha - beta", "True"},
        {"Beta-Gamma", "True"},        {"Alpha-Gamma", "False"},
        {"Beta-Alpha", "False"},       {"Missing-Beta", "False"},
        {"Alpha B-Beta", "False"},     {"Alpha", "False"},
        {"Alpha-Beta-Gamma", "False"}, {"", "False"},
        {"\"first\"-second", "True"},  {"first-\"Beta second\"", "True"},
    };
    for (const auto& c : cases) {
        Word word(text);
        EXPECT_EQ(word.Read(450, c.target), c.actual) << c.target;
    }
    // Gamma is found here, unlike the first text of "Missing-Beta", and the trouble comes one step
    // later. That is why this line is kept while the other one answers "False".
    Word word(text);
    // The last paragraph has no next one: the read fails.
    ExpectKept(word.Grade(450, "Gamma-Alpha"));
    EXPECT_EQ(word.Read(451, "Alpha-Beta"), "");
}

// ---------------------------------------------------------------------------
// Shapes.

std::shared_ptr<Object> Shape(int type) {
    auto s = Object::Make("Shape");
    // Rule 300 reports this number, and other rules choose by it: the picture rules answer for 13
    // and the text effect rules for 15.
    s->Set("Type", Variant::int32(type));
    return s;
}

// Adds the shapes after the base class has opened the document, which works because a rule fetches
// Shapes when it is graded.
class ShapeWord : public Word {
public:
    explicit ShapeWord(std::vector<std::shared_ptr<Object>> shapes) {
        doc->Set("Shapes", fake::Collection("Shapes", shapes));
    }
};

TEST(WordRules, ShapeIndexBeyondTheShapesOrNotAboveZero) {
    // With two shapes, index 3 is too large and gives a fixed text: "NULL" for types up to 359 and
    // the message for types from 360 on. Types such as 322 or 366, which read no property, give it
    // too, so the index is checked before the type.
    ShapeWord word({Shape(1), Shape(15)});
    for (int ruleType : {300, 306, 320, 322, 350, 357, 359}) {
        EXPECT_EQ(word.Read(ruleType, "3"), "NULL") << ruleType;
    }
    for (int ruleType : {360, 366, 375, 380, 389, 400, 415}) {
        EXPECT_EQ(word.Read(ruleType, "3"), kNoShape) << ruleType;
    }
    // Below 1 or not a clean number is a failed read, not a "NULL".
    for (const char* target : {"0", "-1", "x", "", "1 "}) {
        for (int ruleType : {300, 320, 360, 380, 400}) ExpectKept(word.Grade(ruleType, target));
    }
    // No shapes at all: index 1 is beyond them.
    ShapeWord empty({});
    EXPECT_EQ(empty.Read(341, "1"), "NULL");
    EXPECT_EQ(empty.Read(403, "1"), kNoShape);
    // Zero fails even without any shape, so the lower bound counts before the comparison with the
    // number of shapes.
    ExpectKept(empty.Grade(341, "0"));
}

TEST(WordRules, TextFrameOnlyWhenTheShapeHasText) {
    auto box = Shape(17);
    box->Child("TextFrame")
        ->Set("HasText", Variant::int32(-1))
        .Set("MarginTop", Variant::single(3.6f))
        .Set("MarginLeft", Variant::single(7.2f))
        .Set("MarginBottom", Variant::single(3.6f))
        .Set("MarginRight", Variant::single(7.0866f))
        .Set("Orientation", Variant::int32(1));
    box->Child("TextFrame")->Child("TextRange")->Set("Text", Variant::text("Box text"));
    auto empty = Shape(1);
    // HasText 0 turns the whole group to "NULL", even type 300, which reports no more than the
    // shape's type.
    empty->Child("TextFrame")->Set("HasText", Variant::int32(0));
    auto picture = Shape(13);
    // Type 300 goes through the text frame as well, so a shape that refuses the frame fails the
    // read although its type could be given.
    picture->Fail("TextFrame", "pictures have no text frame");
    ShapeWord word({box, empty, picture});

    // The last margin is rounded to three decimals, 7.0866 to "7.087".
    const Read reads[] = {{300, "17"},    {301, "3.600"}, {302, "7.200"},   {303, "3.600"},
                          {304, "7.087"}, {305, "1"},     {306, "Box text"}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "1"), r.actual) << r.ruleType;
    for (int ruleType : {300, 301, 306}) EXPECT_EQ(word.Read(ruleType, "2"), "NULL") << ruleType;
    ExpectKept(word.Grade(300, "3"));
}

TEST(WordRules, LayoutPositionWrappingSizeAndPicture) {
    auto picture = Shape(13);
    auto firstWord = Object::Make("Range");
    // The blank after the word is part of what Word returns, and rule 320 keeps it; this text is
    // not trimmed as the header's is.
    firstWord->Set("Text", Variant::text("AnchorOne "));
    picture->Child("Anchor")->Set("Words", fake::Collection("Words", {firstWord}));
    picture->Set("LockAnchor", Variant::int32(0))
        .Set("RelativeHorizontalPosition", Variant::int32(1))
        .Set("RelativeVerticalPosition", Variant::int32(2))
        .Set("Top", Variant::single(31.75f))
        .Set("Left", Variant::single(-999995.0f))
        .Set("LockAspectRatio", Variant::int32(-1))
        .Set("Height", Variant::single(86.85f))
        .Set("Width", Variant::single(100.0f))
        .Set("Rotation", Variant::single(30.0f));
    picture->Child("WrapFormat")
        ->Set("Type", Variant::int32(0))
        .Set("Side", Variant::int32(3))
        .Set("DistanceTop", Variant::single(0.0f))
        .Set("DistanceLeft", Variant::single(9.0f))
        .Set("DistanceBottom", Variant::single(0.0f))
        .Set("DistanceRight", Variant::single(9.05f))
        .Set("AllowOverlap", Variant::int32(-1));
    picture->Child("PictureFormat")
        ->Set("CropLeft", Variant::single(4.5f))
        .Set("CropTop", Variant::single(0.0f))
        .Set("CropRight", Variant::single(1.25f))
        .Set("CropBottom", Variant::single(2.0f))
        .Set("ColorType", Variant::int32(2))
        .Set("Brightness", Variant::single(0.85f))
        .Set("Contrast", Variant::single(0.15f));
    auto rectangle = Shape(1);
    // Touching the picture format would fail and leave "incoming". The "NULL" expected for the
    // second shape therefore proves that its type is checked first.
    rectangle->Fail("PictureFormat", "a rectangle has no picture format");
    ShapeWord word({picture, rectangle});

    // The same -1 is written in two ways: LockAspectRatio (340) as unsigned "4294967295",
    // AllowOverlap (336) as "-1". Type 357 gives "NULL" even for a picture, whereas 322, 337 and
    // 359 give an empty text.
    const Read reads[] = {
        {320, "AnchorOne "}, {321, "0"},          {323, "1"},
        {324, "2"},          {325, "31.750"},     {326, "-999995.000"},
        {330, "0"},          {331, "3"},          {332, "0.000"},
        {333, "9.000"},      {334, "0.000"},      {335, "9.050"},
        {336, "-1"},         {340, "4294967295"}, {341, "86.850"},
        {342, "100.000"},    {343, "30.000"},     {350, "4.500"},
        {351, "0.000"},      {352, "1.250"},      {353, "2.000"},
        {354, "2"},          {355, "0.850"},      {356, "0.150"},
        {357, "NULL"},       {322, ""},           {337, ""},
        {359, ""},
    };
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "1"), r.actual) << r.ruleType;
    for (int ruleType : {350, 353, 356, 357})
        EXPECT_EQ(word.Read(ruleType, "2"), "NULL") << ruleType;
}

std::shared_ptr<Object> Filled(int fillType, int gradientColorType = 2) {
    auto shape = Shape(1);
    auto fill = shape->Child("Fill");
    // Every property is set whatever the fill type, so a "Null" in the results comes from the
    // rule's own condition and not from a missing member.
    fill->Set("Type", Variant::int32(fillType))
        .Set("Transparency", Variant::single(0.5f))
        .Set("GradientColorType", Variant::int32(gradientColorType))
        .Set("PresetGradientType", Variant::int32(24))
        .Set("GradientStyle", Variant::int32(1))
        .Set("GradientVariant", Variant::int32(2))
        .Set("TextureName", Variant::text("Canvas"))
        .Set("Pattern", Variant::int32(16));
    // The two colours differ, so a rule that took the background for the foreground would be
    // noticed.
    fill->Child("ForeColor")->Set("RGB", Variant::int32(16764057));
    fill->Child("BackColor")->Set("RGB", Variant::int32(255));
    return shape;
}

TEST(WordRules, FillByItsTypeAndGradientColourType) {
    // Shapes: 1 solid, 2 patterned, 3 one-colour gradient, 4 two-colour
    // gradient, 5 preset gradient, 6 textured.
    ShapeWord word({Filled(1), Filled(2), Filled(3, 1), Filled(3, 2), Filled(3, 3), Filled(4)});
    // The spelling matters: "Null" means that the fill has another type, "null" that it is a
    // gradient of another colour type. Rule 364 gives "Null" for the solid shape, "null" for the
    // one-colour gradient and "255" for the two-colour one. Types 366 and 373 give an empty text
    // for every shape.
    const struct {
        int ruleType;
        std::vector<std::string> byShape;
    } cases[] = {
        {360, {"16764057", "Null", "Null", "Null", "Null", "Null"}},
        {361, {"0.5", "Null", "Null", "Null", "Null", "Null"}},
        {362, {"Null", "Null", "1", "2", "3", "Null"}},
        {363, {"Null", "Null", "16764057", "16764057", "null", "Null"}},
        {364, {"Null", "Null", "null", "255", "null", "Null"}},
        {365, {"Null", "Null", "null", "null", "24", "Null"}},
        {367, {"Null", "Null", "1", "1", "1", "Null"}},
        {368, {"Null", "Null", "2", "2", "2", "Null"}},
        {369, {"Null", "Null", "Null", "Null", "Null", "Canvas"}},
        {370, {"Null", "16", "Null", "Null", "Null", "Null"}},
        {371, {"Null", "16764057", "Null", "Null", "Null", "Null"}},
        {372, {"Null", "255", "Null", "Null", "Null", "Null"}},
        {366, {"", "", "", "", "", ""}},
        {373, {"", "", "", "", "", ""}},
    };
    for (const auto& c : cases) {
        for (std::size_t i = 0; i < c.byShape.size(); ++i) {
            EXPECT_EQ(word.Read(c.ruleType, std::to_string(i + 1)), c.byShape[i])
                << c.ruleType << " shape " << i + 1;
        }
    }
}

TEST(WordRules, FillTransparencyIsTheSingleInGeneralForm) {
    auto shape = Filled(1);
    ShapeWord word({shape});
    // The shape is already in the document, but both hold the same object, so a change made now is
    // seen by the next read.
    shape->Child("Fill")->Set("Transparency", Variant::single(0.3f));
    // The single nearest to 0.3 is written with 15 significant digits, which shows its rounding
    // error. The other singles get three fixed decimals, and here zero is "0", not "0.000".
    EXPECT_EQ(word.Read(361, "1"), "0.300000011920929");
    shape->Child("Fill")->Set("Transparency", Variant::single(0.0f));
    EXPECT_EQ(word.Read(361, "1"), "0");
}

TEST(WordRules, LineOfAShape) {
    auto shape = Shape(1);
    auto line = shape->Child("Line");
    line->Set("Style", Variant::int32(1))
        .Set("DashStyle", Variant::int32(4))
        .Set("Weight", Variant::single(0.75f))
        .Set("Pattern", Variant::int32(-2));
    line->Child("ForeColor")->Set("RGB", Variant::int32(255));
    line->Child("BackColor")->Set("RGB", Variant::int32(16777215));
    ShapeWord word({shape});
    // Pattern is written unsigned, so -2 gives 4294967296 - 2 = 4294967294, while the weight has
    // three decimals. 386 and 389 lie in the range without a property and give an empty text.
    const Read reads[] = {{380, "255"},        {381, "1"},        {382, "4"}, {383, "0.750"},
                          {384, "4294967294"}, {385, "16777215"}, {386, ""},  {389, ""}};
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "1"), r.actual) << r.ruleType;
}

TEST(WordRules, TextEffectOnlyOnWordArt) {
    auto art = Shape(15);
    art->Child("TextEffect")
        ->Set("Text", Variant::text(text::Utf8ToGbk("艺术字")))
        .Set("FontName", Variant::text("Arial Black"))
        .Set("FontItalic", Variant::int32(0))
        .Set("FontBold", Variant::int32(-1))
        .Set("FontSize", Variant::single(36.0f))
        .Set("NormalizedHeight", Variant::int32(-1))
        .Set("PresetTextEffect", Variant::int32(0))
        .Set("PresetShape", Variant::int32(9))
        .Set("RotatedChars", Variant::int32(0))
        .Set("Tracking", Variant::single(1.5f))
        .Set("KernedPairs", Variant::boolean(true));
    auto picture = Shape(13);
    // Makes any touch of the text effect a failed read, so the message expected for this shape
    // shows that the type is tested beforehand.
    picture->Fail("TextEffect", "a picture has no text effect");
    ShapeWord word({art, picture});
    // Flags of -1 come out as "4294967295", and so does KernedPairs, a Boolean: Automation stores
    // True as -1.
    const Read reads[] = {
        {400, text::Utf8ToGbk("艺术字")},
        {401, "Arial Black"},
        {402, "0"},
        {403, "4294967295"},
        {404, "36.000"},
        {405, "4294967295"},
        {406, "0"},
        {407, "9"},
        {408, "0"},
        {409, "1.500"},
        {410, "4294967295"},
        {411, ""},
        {415, ""},
    };
    for (const Read& r : reads) EXPECT_EQ(word.Read(r.ruleType, "1"), r.actual) << r.ruleType;
    // A shape that is no WordArt gets the same message as an index beyond the shapes, even for
    // 411, which gives an empty text on WordArt.
    for (int ruleType : {400, 403, 410, 411})
        EXPECT_EQ(word.Read(ruleType, "2"), kNoShape) << ruleType;
}

TEST(WordRules, FailedReadKeepsTheIncomingActualAndResult) {
    Word word("Body text\r");
    // The text is found, so the failure happens at the property itself. It must not be treated
    // like a missing text, which would still be compared and overwrite the 7.
    word.story->font->Fail("Size", "Word refuses the size");
    ExpectKept(word.Grade(12, "body"));
    // A member that gives no number.
    word.story->font->Set("Bold", Variant());
    ExpectKept(word.Grade(15, "body"));
    // Page setup missing altogether.
    ExpectKept(word.Grade(131));
}

}  // namespace
