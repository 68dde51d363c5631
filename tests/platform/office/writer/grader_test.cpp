// The Word grader on real LibreOffice: rule lines graded against a .doc
// through "word.application", as at the end of the exam.

#include <gtest/gtest.h>

#include "grading/word_grade.h"
#include "platform/text/gbk.h"
#include "writer_fixture.h"

using writer_test::WriterSession;

namespace {

// One grading rule and the answer it must give on a fixture. The strings are UTF-8 here and are
// converted to GBK before the grader gets them.
struct Line {
    std::int32_t type;
    // What the rule is applied to, in a form that depends on the rule: a piece of the document's
    // text, a number as in the "tables" rows, two texts joined by a hyphen for 450, or empty as in
    // the "page" rows for 131 and 134.
    const char* target;
    // Serves twice, as the rule's Expected and as the exact text that Actual must hold afterwards.
    // The number format therefore counts: rule 12 has to write "10.500", and "10.5" would fail the
    // comparison.
    const char* expected;
};

}  // namespace

TEST(WriterGrader, RuleLinesOnRealDocuments) {
    WriterSession& session = WriterSession::Get();
    // Called for its effect only, and ahead of the first TWordGrade, which needs the provider.
    session.word();  // the provider is installed by the session
    struct Document {
        const char* fixture;
        std::vector<Line> lines;
    };
    // "NULL" and the message "无该索引的形状!" are answers that the grader writes itself, so such rows
    // must pass like those with a measured value.
    const std::vector<Document> documents = {
        {"fonts",
         {{11, "红色黑体", "黑体"},
          {12, "红色黑体", "10.500"},
          {13, "红色黑体", "6"},
          {15, "ArialBold", "-1"},
          {14, "Plain", "0"},
          {18, "ItalicUnder", "1"},
          {16, "加宽缩放", "2.000"},
          {17, "加宽缩放", "150"},
          {32, "黄色底纹", "7"},
          {31, "黄色底纹", "0"},
          {201, "repeat", "4"},
          {201, "HeaderOnly", "0"}}},
        {"paragraphs",
         {{51, "CenterPara", "42.000"},
          {53, "CenterPara", "1"},
          {53, "RightHanging", "2"},
          {56, "JustifyExact", "20.000"},
          {57, "RightHanging", "-21.000"},
          {58, "DropCapPara", "1"},
          {59, "DropCapPara", "黑体"},
          {59, "LastOne", "NULL"},
          {61, "DropCapPara", "14.200"},
          {90, "RedBox", "-1"},
          {92, "BlueBox", "12"},
          {93, "RedBox", "6"},
          {95, "RedBox", "4"},
          {450, "AlphaPara-BetaPara", "True"},
          {450, "BetaPara-AlphaPara", "False"},
          {450, "BeforeTable-CellFirst", "True"}}},
        {"page",
         {{131, "", "11"},
          {134, "", "89.850"},
          {71, "TwoColumns", "2"},
          {73, "TwoColumns", "21.250"},
          {74, "TwoColumns", "171.225"},
          {73, "FirstSection", "NULL"},
          {78, "ThreeColumns", "125.000"},
          {79, "TwoColumns", "NULL"},
          {191, "", ""}}},
        {"header",
         {{191, "", "页眉文字HeaderText"},
          {192, "", "2"},
          {182, "", "3"},
          {183, "", "-1"},
          {186, "", "-1"}}},
        {"pagenumbers", {{184, "", "1"}, {186, "", "1"}, {181, "", "0"}}},
        {"tables",
         {{151, "1", "3"},
          {152, "2", "3"},
          {153, "1", "3"},
          {154, "1", "125.000"},
          {161, "1", "7"},
          {162, "1", "4"},
          {164, "1", "2"},
          {165, "1", "1"},
          {168, "1", "6"},
          {151, "", "0"}}},
        {"shapes",
         {{300, "2", "17"},
          {306, "2", "文本框BoxText\rSecond line"},
          {300, "1", "NULL"},
          {302, "2", "7.200"},
          {320, "2", "AnchorOne "},
          {330, "1", "5"},
          {326, "3", "-999995.000"},
          {341, "3", "108.000"},
          {343, "6", "30.000"},
          {354, "3", "2"},
          {350, "1", "NULL"},
          {360, "1", "16764057"},
          {380, "1", "255"},
          {383, "4", "3.000"},
          {382, "7", "7"},
          {363, "6", "65535"},
          {364, "6", "255"},
          {400, "5", "艺术字Art"},
          {403, "5", "4294967295"},
          {407, "5", "21"},
          {400, "3", "无该索引的形状!"},
          {300, "8", "NULL"}}},
    };
    for (const Document& d : documents) {
        // One grader takes all the lines of a document in order. The empty callback returns at
        // once, so a pause requested through it costs the test no time.
        TWordGrade grade([](std::chrono::milliseconds) {});
        grade.SetFileName(text::Utf8ToGbk(session.fixturePath(d.fixture).string()));
        for (const Line& l : d.lines) {
            TGradeInfo info;
            info.RuleType = l.type;
            info.Target = text::Utf8ToGbk(l.target);
            info.Expected = text::Utf8ToGbk(l.expected);
            // No row expects this text, so a rule that leaves Actual alone is caught. That matters
            // most for 191 on "page", where the right answer is an empty string that has to be
            // written.
            info.Actual = "incoming";
            grade.GradeRule(info);
            // Both checks are EXPECTs, so a mismatch doesn't stop the remaining lines, and the
            // message names the row in UTF-8.
            EXPECT_EQ(text::GbkToUtf8(info.Actual), l.expected)
                << d.fixture << " rule " << l.type << " " << l.target;
            EXPECT_EQ(info.Result, kPassed) << d.fixture << " rule " << l.type << " " << l.target;
        }
    }
}

// A read that fails keeps the line as it came: a table beyond the last.
TEST(WriterGrader, FailedReadKeepsTheIncomingLine) {
    WriterSession& session = WriterSession::Get();
    session.word();
    TWordGrade grade([](std::chrono::milliseconds) {});
    grade.SetFileName(text::Utf8ToGbk(session.fixturePath("tables").string()));
    TGradeInfo info;
    // The same rule on the same fixture gives "3" for table 2 in the test above, so the target is
    // what makes this read fail.
    info.RuleType = 152;
    info.Target = "9";
    info.Expected = "3";
    info.Actual = "before";
    // Preset so that the last check can tell an untouched Result from one set by grading.
    info.Result = 7;
    grade.GradeRule(info);
    // Unlike shape 8 under rule 300, which is answered with "NULL", the absent table leaves both
    // fields as they were.
    EXPECT_EQ(info.Actual, "before");
    EXPECT_EQ(info.Result, 7);
}
