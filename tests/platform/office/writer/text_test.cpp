// Font, shading and search of found text on .doc files made from Flat ODF
// texts with known formatting.

#include <gtest/gtest.h>

#include "platform/text/gbk.h"
#include "writer_fixture.h"

using office::Variant;
using writer_test::Found;
using writer_test::Path;
using writer_test::Show;
using writer_test::WriterSession;

namespace {

struct Case {
    const char* find;
    const char* member;
    const char* expected;
};

void Check(const Variant& doc, const Case& c) {
    SCOPED_TRACE(std::string(c.find) + " -> " + c.member);
    try {
        EXPECT_EQ(Show(Path(Found(doc, c.find), c.member)), c.expected);
    } catch (const std::exception& e) {
        ADD_FAILURE() << e.what();
    }
}

}  // namespace

TEST(WriterText, FontOfFoundText) {
    const Variant doc = WriterSession::Get().open("fonts");
    const Case cases[] = {
        // East Asian text shows the East Asian font, Latin text the Latin one.
        {"红色黑体", "Font.Name", "String 黑体"},
        {"ArialBold", "Font.Name", "String Arial"},
        {"红色黑体ArialBold", "Font.Name", "String "},
        {"Plain", "Font.Name", "String Times New Roman"},
        {"普通文字", "Font.Name", "String 宋体"},
        {"波浪楷体", "Font.Name", "String 楷体_GB2312"},
        {"红色黑体ArialBold", "Font.NameFarEast", "String 黑体"},
        {"红色黑体ArialBold", "Font.NameAscii", "String Arial"},
        {"红色黑体", "Font.Size", "Single 10.5"},
        {"红色黑体ArialBold", "Font.Size", "Single 10.5"},
        {"Plain", "Font.Size", "Single 12"},
        {"红色黑体", "Font.Bold", "Long -1"},
        {"ArialBold", "Font.Bold", "Long -1"},
        {"Plain", "Font.Bold", "Long 0"},
        {"红色黑体", "Font.ColorIndex", "Long 6"},
        {"红色黑体", "Font.Color", "Long 255"},
        {"Plain", "Font.ColorIndex", "Long 0"},
        {"DoubleNavy", "Font.ColorIndex", "Long 9"},
        {"ItalicUnder", "Font.Italic", "Long -1"},
        {"斜体", "Font.Italic", "Long -1"},
        {"Plain", "Font.Italic", "Long 0"},
        {"ItalicUnder", "Font.Underline", "Long 1"},
        {"DoubleNavy", "Font.Underline", "Long 3"},
        {"波浪楷体", "Font.Underline", "Long 11"},
        {"Words mode", "Font.Underline", "Long 2"},
        {"Plain", "Font.Underline", "Long 0"},
        {"加宽缩放Spaced", "Font.Spacing", "Single 2"},
        {"Plain", "Font.Spacing", "Single 0"},
        {"加宽缩放Spaced", "Font.Scaling", "Long 150"},
        {"Plain", "Font.Scaling", "Long 100"},
        // Text over two runs: what differs is mixed.
        {"Mixed", "Font.Bold", "Long 9999999"},
        {"Mixed", "Font.Name", "String "},
        {"Mixed", "Font.Size", "Single 9999999"},
        {"Mixed", "Font.ColorIndex", "Long 9999999"},
        {"Mixed", "Font.Italic", "Long 0"},
    };
    for (const Case& c : cases) Check(doc, c);
}

TEST(WriterText, ShadingOfFoundText) {
    const Variant doc = WriterSession::Get().open("fonts");
    const Case cases[] = {
        {"黄色底纹", "Shading.BackgroundPatternColorIndex", "Long 7"},
        {"黄色底纹", "Shading.ForegroundPatternColorIndex", "Long 0"},
        {"黄色底纹", "Shading.Texture", "Long 0"},
        {"Plain", "Shading.BackgroundPatternColorIndex", "Long 0"},
        {"Plain", "Shading.Texture", "Long 0"},
        {"Shaded 双", "Shading.Texture", "Long 9999999"},
    };
    for (const Case& c : cases) Check(doc, c);
}

// The search covers the main story (the body with its tables) only, in
// document order, and a further Execute goes on after the text found.
TEST(WriterText, FindSearchesTheMainStoryInOrder) {
    const Variant doc = WriterSession::Get().open("fonts");
    const Variant f = Variant::boolean(false);
    auto execute = [&](const Variant& find, const std::string& utf8) {
        find.call("Execute",
                  {Variant::text(text::Utf8ToGbk(utf8)), f, f, f, f, f, Variant::boolean(true),
                   Variant::int32(0), f, Variant::text(""), Variant::int32(0)});
        return find.get("Found").asBool();
    };

    // Word's text of the main story: paragraph marks, and a table cell and
    // its row each ending with "\r\a".
    EXPECT_EQ(
        text::GbkToUtf8(doc.get("Content").get("Text").asText()),
        "普通文字Plain 红色黑体ArialBold 后面\r斜体下划线ItalicUnder 和 加宽缩放Spaced\r"
        "黄色底纹Shaded 双下划线DoubleNavy 波浪楷体 Words mode\rMixedBold repeat Repeat REPEAT\r"
        "cell repeat\r\a\r\aafter repeat^ caret 1^2\r");

    const Variant range = doc.get("Content");
    const Variant find = range.get("Find");
    EXPECT_FALSE(execute(find, "HeaderOnly"));

    // "repeat" three times in a paragraph, once in a table cell, once after
    // it; not the header's.
    const Variant all = doc.get("Content");
    const Variant again = all.get("Find");
    std::vector<std::string> found;
    while (execute(again, "repeat")) found.push_back(text::GbkToUtf8(all.get("Text").asText()));
    EXPECT_EQ(found, (std::vector<std::string>{"repeat", "Repeat", "REPEAT", "repeat", "repeat"}));

    // The Find of the range goes on from where the range is, whichever Find
    // object of it runs, and for another text too.
    const Variant t = Variant::boolean(true);
    const Variant r = doc.get("Content");
    r.get("Find").call("Execute", {Variant::text("REPEAT"), t, f, f, f, f, t, Variant::int32(0), f,
                                   Variant::text(""), Variant::int32(0)});
    ASSERT_EQ(r.get("Text").asText(), "REPEAT");
    ASSERT_TRUE(execute(r.get("Find"), "repeat"));
    EXPECT_EQ(text::GbkToUtf8(r.get("Paragraphs").get("First").get("Range").get("Text").asText()),
              "cell repeat\r");
    ASSERT_TRUE(execute(r.get("Find"), "after"));
    EXPECT_EQ(r.get("Text").asText(), "after");

    // Word's codes: "^^" is a caret, "^#" a digit.
    EXPECT_TRUE(execute(doc.get("Content").get("Find"), "repeat^^ caret"));
    const Variant digits = doc.get("Content");
    ASSERT_TRUE(execute(digits.get("Find"), "^#^^^#"));
    EXPECT_EQ(digits.get("Text").asText(), "1^2");
    // A paragraph mark cannot be searched for in one paragraph.
    EXPECT_THROW(execute(doc.get("Content").get("Find"), "REPEAT^p"), AutomationError);
    // Case counts when asked to.
    const Variant exact = doc.get("Content");
    exact.get("Find").call("Execute", {Variant::text("REPEAT"), t, f, f, f, f, t, Variant::int32(0),
                                       f, Variant::text(""), Variant::int32(0)});
    EXPECT_EQ(exact.get("Text").asText(), "REPEAT");
}
