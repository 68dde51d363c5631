// Flat ODF sources turned into .doc, .xls and .ppt by LibreOffice, and the
// sources refused before any office runs.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exam-bank/flat_odf_conversion.h"
#include "grading/office_setup.h"
#include "platform/errors.h"
#include "tool_fixture.h"

namespace {

namespace fs = std::filesystem;

// `mime` is only the tail of the media type: "text" completes
// application/vnd.oasis.opendocument.text. The body may use just the prefixes declared on the root
// (office, text, table, draw, svg); another one would have to be declared here first, or the XML
// breaks the namespace rules.
std::string FlatOdf(const char* mime, const std::string& body) {
    return std::string(R"(<?xml version="1.0" encoding="UTF-8"?>
<office:document xmlns:office="urn:oasis:names:tc:opendocument:xmlns:office:1.0" xmlns:text="urn:oasis:names:tc:opendocument:xmlns:text:1.0" xmlns:table="urn:oasis:names:tc:opendocument:xmlns:table:1.0" xmlns:draw="urn:oasis:names:tc:opendocument:xmlns:drawing:1.0" xmlns:svg="urn:oasis:names:tc:opendocument:xmlns:svg-compatible:1.0" office:version="1.3" office:mimetype="application/vnd.oasis.opendocument.)") +
           mime + R"(">
 <office:body>)" +
           body + R"(</office:body>
</office:document>
)";
}

const std::string kText = FlatOdf("text", "<office:text><text:p>文字处理</text:p></office:text>");
const std::string kSheet = FlatOdf(
    "spreadsheet",
    "<office:spreadsheet><table:table table:name=\"表一\"><table:table-row><table:table-cell "
    "office:value-type=\"string\"><text:p>电子表格</text:p></table:table-cell></table:table-row>"
    "</table:table></office:spreadsheet>");
const std::string kSlides = FlatOdf(
    "presentation",
    "<office:presentation><draw:page draw:name=\"p1\"><draw:frame svg:x=\"1cm\" svg:y=\"1cm\" "
    "svg:width=\"10cm\" svg:height=\"2cm\"><draw:text-box><text:p>演示文稿</text:p></draw:text-box>"
    "</draw:frame></draw:page></office:presentation>");

// The eight bytes are the signature of an OLE compound file, the container shared by binary .doc,
// .xls and .ppt. So this tells such a file from XML or a zip package, but not the three formats
// from one another. rfind with position 0 looks at the start of the file only.
bool IsCompoundFile(const fs::path& file) {
    return FileBytes(file).rfind(std::string("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8), 0) == 0;
}

// Sources are written under dir/src and documents are asked for in dir/out, so a listing of
// dir/out shows only what the conversion left there. Tests change `options` before they convert;
// googletest builds a new fixture for each test, so such a change does not reach the next one.
class FlatOdfConversion : public ::testing::Test {
protected:
    TempDir dir;
    bank::ConversionOptions options;

    void SetUp() override { options.fontAliases = OfficeFontAliasesFile(); }

    // The name decides the format expected and the content is written as given, so the two can be
    // made to disagree. Using a name twice in one test overwrites the first source.
    fs::path source(const std::string& name, const std::string& content) {
        const fs::path file = dir / "src" / name;
        WriteFile(file, content);
        return file;
    }

    // The message of the ExamError the conversion raises; empty when none.
    std::string refusal(const std::vector<fs::path>& sources) {
        // Only ExamError is caught; any other exception leaves here and fails the test. A
        // conversion that unexpectedly succeeds gives an empty message, in which the callers'
        // searches for a piece of text find nothing, so that fails too.
        try {
            bank::ConvertFlatOdf(sources, dir / "out", options);
        } catch (const ExamError& e) {
            return e.what();
        }
        return {};
    }
};

// Only the last extension of the file name counts: "a.fodt.bak" has no format, the dot in "dir.x"
// plays no part, and "fodt" without a dot has no extension at all.
TEST(FlatOdfFormats, ByExtensionWithoutRegardToCase) {
    const std::pair<const char*, const char*> cases[] = {
        {"a.fodt", "doc"}, {"a.FODS", "xls"}, {"dir.x/a.Fodp", "ppt"}, {"a.odt", ""},
        {"a.doc", ""},     {"fodt", ""},      {"a.fodt.bak", ""}};
    for (const auto& [file, format] : cases) EXPECT_EQ(bank::OfficeFormatFor(file), format) << file;
}

// All three kinds in one call: each becomes a document of its format, named
// after its source, in the order given.
TEST_F(FlatOdfConversion, EachKindBecomesItsOfficeDocument) {
    // The two text sources are kept apart on purpose of the order check: results collected kind by
    // kind would not match `expected`. The last source also has a blank in its name and an
    // upper-case extension.
    const std::vector<fs::path> sources = {
        source("slides.fodp", kSlides), source("words.fodt", kText), source("sheet.fods", kSheet),
        source("more words.FODT", kText)};
    const std::vector<fs::path> made = bank::ConvertFlatOdf(sources, dir / "out", options);
    const std::vector<fs::path> expected = {dir / "out" / "slides.ppt", dir / "out" / "words.doc",
                                            dir / "out" / "sheet.xls",
                                            dir / "out" / "more words.doc"};
    ASSERT_EQ(made, expected);
    for (const fs::path& file : made) EXPECT_TRUE(IsCompoundFile(file)) << file;
    // Nothing but the documents is left behind: no profiles, no logs.
    std::vector<fs::path> left;
    for (const auto& entry : fs::directory_iterator(dir / "out")) left.push_back(entry.path());
    EXPECT_EQ(left.size(), 4u);
}

TEST_F(FlatOdfConversion, SourcesThatAreNoFlatOdfAreRefusedBeforeAnyOfficeRuns) {
    // The office would not run at all: every refusal comes first.
    options.program = (dir / "no" / "soffice").string();
    // A good source goes first in each call below. Were the office started for it before the
    // second source had been looked at, the message would be about the missing program and would
    // not name the bad file.
    const fs::path good = source("good.fodt", kText);
    // source() writes its file while this table is being built; missing.fodt is only a path and is
    // not written. sheet.fodt is sound XML of the wrong kind, a spreadsheet under the extension
    // for text, and the message has to quote the media type found in it.
    struct Case {
        fs::path file;
        const char* says;
    } cases[] = {
        {source("plain.odt", kText), "not a Flat ODF source"},
        {dir / "src" / "missing.fodt", "no such file"},
        {source("broken.fodt", kText.substr(0, kText.size() / 2)), "not well-formed XML"},
        {source("words.txt.fodt", "just words\n"), "not well-formed XML"},
        {source("sheet.fodt", kSheet), "application/vnd.oasis.opendocument.spreadsheet"},
        {source("other.fodp", "<?xml version=\"1.0\"?><document/>"), "not a Flat ODF document"},
        {source("empty.fods", ""), "not well-formed XML"},
        {source("comment.fods", "<?xml version=\"1.0\"?><!-- nothing -->"), "not well-formed XML"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file.filename().string());
        const std::string message = refusal({good, c.file});
        EXPECT_NE(message.find(c.file.string()), std::string::npos) << message;
        EXPECT_NE(message.find(c.says), std::string::npos) << message;
    }
    // Two sources that would give the same document.
    const fs::path twin = dir / "other" / "good.fodt";
    // The folders differ but the stem does not, so both sources map to out/good.doc. Without the
    // refusal one document would replace the other.
    WriteFile(twin, kText);
    const std::string message = refusal({good, twin});
    EXPECT_NE(message.find("good.doc"), std::string::npos) << message;
    // good.fodt was the first source in each refused call of this test, so a document here would
    // mean that one of them had converted it.
    EXPECT_FALSE(fs::exists(dir / "out" / "good.doc"));
}

// The same missing program as in the test before, but now with nothing wrong in the source, so the
// conversion gets as far as the office and has to report the path it tried.
TEST_F(FlatOdfConversion, AMissingOfficeIsNamed) {
    options.program = (dir / "no" / "soffice").string();
    const std::string message = refusal({source("good.fodt", kText)});
    EXPECT_NE(message.find("LibreOffice"), std::string::npos) << message;
    EXPECT_NE(message.find(options.program), std::string::npos) << message;
}

// An office that ends without making the document: the source is named and
// the office's own words come with it.
TEST_F(FlatOdfConversion, AFailedRunNamesTheSourceAndTellsWhatTheOfficeSaid) {
    // A shell script stands in for the office. This first one exits with 0 and makes no document,
    // so an exit code of 0 alone must not be taken for success.
    const fs::path fake = dir / "fake-soffice";
    WriteFile(fake, "#!/bin/sh\necho 'Error: source file could not be loaded'\nexit 0\n");
    // The script can only be started with the execute bit set. It is set once, and the rewrites of
    // the same file below rely on it staying.
    fs::permissions(fake, fs::perms::owner_all);
    options.program = fake.string();
    const fs::path good = source("good.fods", kSheet);
    std::string message = refusal({good});
    EXPECT_NE(message.find(good.string()), std::string::npos) << message;
    EXPECT_NE(message.find("source file could not be loaded"), std::string::npos) << message;

    // With a code other than 0 the message carries both the code and the output.
    WriteFile(fake, "#!/bin/sh\necho 'crashed'\nexit 3\n");
    message = refusal({good});
    EXPECT_NE(message.find("code 3"), std::string::npos) << message;
    EXPECT_NE(message.find("crashed"), std::string::npos) << message;

    // One that never ends is stopped.
    WriteFile(fake, "#!/bin/sh\nexec sleep 60\n");
    // One second against the script's sixty. Through exec the sleep takes the place of the shell,
    // so there is a single process to stop and no child that outlives it. The limit is shortened
    // only here, which leaves the earlier runs the default time.
    options.timeout = std::chrono::seconds(1);
    message = refusal({good});
    EXPECT_NE(message.find("did not finish"), std::string::npos) << message;
}

}  // namespace
