/*
 * Checks how section records are stored in and read from the examinee's row. StoreSectionScore
 * enciphers a plain record with the configured field key and writes it to the section's column for
 * the current ticket; ReadSectionRecord fetches, deciphers and splits it, and InitScoreRecords
 * writes the starting values. These functions work through the global dm, so the fixture must set
 * it, its ticket and its open bank first. The tests look at the results over a separate
 * connection.
 */
#include "scoring/score_record.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/schema.h"
#include "core/statements.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "scoring/score_readers.h"
#include "support/temp_dir.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// The index is the section number, so the order must match the section numbering of the scoring
// functions.
const char* const kColumns[] = {"xz1_fs",  "pd_fs",    "dz_fs", "win_fs",
                                "word_fs", "excel_fs", "ppt_fs"};
constexpr const char* kTicket = "20240100017";
// Serves as a control: its row must stay untouched while records are written for kTicket.
constexpr const char* kOtherTicket = "20240100018";

// A bank of its own with two examinees and a data module on it, with a field
// key other than the default, so that a hard-wired key would show.
class ScoreRecordTest : public ::testing::Test {
protected:
    // The bank file and both rows must exist before the data module opens the bank. dm is set
    // last, once the module is ready for the functions under test.
    ScoreRecordTest() {
        settings_ = Settings::defaults();
        settings_.BankPath = dir_ / "bank.mdb";
        settings_.WorkRoot = dir_.path();
        settings_.FieldCipherKey = "Lq7雪Pw";
        bank_ = schema::CreateSystemBank(settings_.BankPath, settings_);
        addExaminee(kTicket, "王小明");
        addExaminee(kOtherTicket, "李四");

        module_ = std::make_unique<Tdm>(settings_);
        module_->OpenSystemBank();
        module_->TicketNo = kTicket;
        dm = module_.get();
    }
    // The body runs before the members are destroyed, so dm never points to a dead module. The
    // members then go in reverse order: module_, bank_, and dir_ last, after the connections to
    // the file in it.
    ~ScoreRecordTest() override { dm = nullptr; }

    // Leaves out the score columns, so they start as Null; the tests rely on that to tell an
    // untouched column from a written one.
    void addExaminee(const std::string& zkh, const char* nameUtf8) {
        db::Statement s(bank_, G("insert into 考生信息 (zkh, xm, zsj) values (:zkh, :xm, 5400)"));
        s.setParam("zkh", db::Value::text(zkh));
        s.setParam("xm", db::Value::text(G(nameUtf8)));
        s.execute();
    }

    // The stored value of a column, read on the test's own connection.
    db::Value stored(const std::string& zkh, const std::string& column) {
        db::Query q(bank_, G("select * from 考生信息 where zkh = :z"));
        q.setParam("z", db::Value::text(zkh));
        q.open();
        // A fatal ASSERT needs a function returning void, so this one only records the failure,
        // and the next line avoids reading a field of an empty result.
        EXPECT_EQ(q.recordCount(), 1) << zkh;
        if (q.isEmpty()) return {};
        return q.field(column);
    }
    // The setting is held in UTF-8, but the fields are enciphered with its GBK bytes, so it must
    // be converted before deciphering.
    std::string key() const { return G(settings_.FieldCipherKey); }

    TempDir dir_;
    Settings settings_;
    std::shared_ptr<db::Connection> bank_;
    std::unique_ptr<Tdm> module_;
};

// Also covers what must not change: the other sections' columns, the other examinee, the total and
// the status.
TEST_F(ScoreRecordTest, EachSectionIsStoredEncipheredInItsColumn) {
    const char* records[] = {
        "A001,0,,0,2,-1,\r\nA002,0,,0,,1,\r\n",
        "X001,0,,0,134,-1,\r\n",
        "C001,1,type,12,,-1,",
        "D001,1,建立文件夹,30,1,-1,\r\n",
        "E001,5,正文字体为宋体,15,黑体,0,\r\n",
        "F001~12~求和,公式~30~=SUM(B3,B4)~-1~\r\n",
        "",
    };
    // Goes upward, so at each step the columns after the current one must still be Null, while
    // those before it already hold records.
    for (int section = 0; section < 7; ++section) {
        SCOPED_TRACE(kColumns[section]);
        const std::string plain = G(records[section]);
        StoreSectionScore(section, plain);
        EXPECT_EQ(dm->UpdateScoreQuery.sql(), statements::UpdateSectionScore(section));

        const db::Value value = stored(kTicket, kColumns[section]);
        ASSERT_EQ(value.kind(), db::Value::Kind::Text);
        EXPECT_NE(value.asText(), plain);
        // Two hex digits for the seed and two for each plain byte: the 19 bytes of
        // "C001,1,type,12,,-1," become 2 + 38 = 40 characters. A Chinese character here takes two
        // bytes in GBK and so four digits.
        EXPECT_EQ(value.asText().size(), 2 + 2 * plain.size()) << "hex pairs, seed first";
        EXPECT_EQ(DecryptText(value.asText(), key()), plain);
        // An empty text leaves only the seed, with no content that could show which key was used.
        if (!plain.empty()) {
            EXPECT_NE(DecryptText(value.asText(), "KovaRed"), plain)
                << "enciphered with the setting, not the default key";
        }

        // Read back through the data module's bank.
        EXPECT_EQ(ReadSectionRecord(section), DecipherScoreRecord(value.asText(), key()));
        // Nothing else in the row moved.
        for (int other = section + 1; other < 7; ++other)
            EXPECT_TRUE(stored(kTicket, kColumns[other]).isNull()) << kColumns[other];
        EXPECT_TRUE(stored(kOtherTicket, kColumns[section]).isNull());
    }
    EXPECT_TRUE(stored(kTicket, "ie_fs").isNull());
    EXPECT_TRUE(stored(kTicket, "Outlook_fs").isNull());
    EXPECT_TRUE(stored(kTicket, "zf").isNull());
    EXPECT_TRUE(stored(kTicket, "status").isNull());

    // The stored record ends in a line break, yet one line comes back and not an extra empty one.
    EXPECT_EQ(ReadSectionRecord(3), std::vector<std::string>{G("D001,1,建立文件夹,30,1,-1,")});
    EXPECT_EQ(ReadSectionRecord(6), std::vector<std::string>{});
}

// A second write overwrites the first. Adding a line would give 5 + 9 = 14, and plain appending
// would give 5, since the parser stops at the sixth separator.
TEST_F(ScoreRecordTest, ANewRecordReplacesTheOldOne) {
    StoreSectionScore(2, "C001,1,type,5,,-1,");
    StoreSectionScore(2, "C001,1,type,9,,-1,");
    EXPECT_EQ(SumItemPoints(ReadSectionRecord(2), ','), 9);
}

TEST_F(ScoreRecordTest, InitialRecordsAreSixPlaceholdersAndAZeroTypingRecord) {
    InitScoreRecords();
    for (int section = 0; section < 7; ++section) {
        SCOPED_TRACE(kColumns[section]);
        const std::string cipher = stored(kTicket, kColumns[section]).asText();
        // The typing record is a real item with Result -1 and 0 points, so it can be summed at
        // once; the other six hold the text "NULL", which is different from a database Null.
        EXPECT_EQ(DecryptText(cipher, key()), section == 2 ? "C0,1,type,0,,-1," : "NULL");
        EXPECT_NE(cipher, section == 2 ? "C0,1,type,0,,-1," : "NULL");
        EXPECT_TRUE(stored(kOtherTicket, kColumns[section]).isNull());
    }
    EXPECT_TRUE(stored(kTicket, "zf").isNull());

    // Never typing scores 0; a placeholder is no record to score.
    EXPECT_EQ(SumItemPoints(ReadSectionRecord(2), ','), 0);
    EXPECT_THROW(CountPassedItems(0, ReadSectionRecord(0)), ConversionError);
    EXPECT_THROW(SumItemTenths(ReadSectionRecord(5), '~'), ConversionError);
}

// Works on a row the caller has already opened, with the key passed in, so several sections can be
// read from one query.
TEST_F(ScoreRecordTest, SectionRecordLinesReadsTheRowOfAQuery) {
    StoreSectionScore(4, G("E001,5,字体,15,宋体,-1,\r\nE001,6,字号,10,12,0,\r\n"));
    db::Query q(bank_, statements::SelectExamineeRow());
    q.setParam(statements::kTicket, db::Value::text(kTicket));
    q.open();
    ASSERT_EQ(q.recordCount(), 1);
    const auto lines = SectionRecordLines(q, 4, key());
    EXPECT_EQ(lines,
              (std::vector<std::string>{G("E001,5,字体,15,宋体,-1,"), G("E001,6,字号,10,12,0,")}));
    // Only the first item has Result -1, so 15 / 10 = 1.5 and the 10 points of the second are left
    // out.
    EXPECT_EQ(SumItemTenths(lines, ','), 1.5f);
    // A column never written (Null) does not decipher.
    EXPECT_THROW(SectionRecordLines(q, 3, key()), ConversionError);
    EXPECT_THROW(SectionRecordLines(q, 7, key()), ExamError);
}

// The ticket is bound, never pasted: no row matches, so nothing changes and
// nothing is raised.
TEST_F(ScoreRecordTest, WithoutARowForTheTicketNothingChanges) {
    // Pasted into the SQL text, the third value would make the condition true for other rows. The
    // fourth is the real ticket plus a blank, which must not match either.
    const char* tickets[] = {"20249999999", "", "x' or '1'='1", "20240100017 "};
    for (const char* ticket : tickets) {
        SCOPED_TRACE(ticket);
        dm->TicketNo = ticket;
        // Writing for an unknown ticket is silent, so the caller gets no sign that nothing was
        // stored; only the read below raises an error.
        EXPECT_NO_THROW(StoreSectionScore(3, "D001,1,a,30,1,-1,"));
        EXPECT_NO_THROW(InitScoreRecords());
        EXPECT_THROW(ReadSectionRecord(3), DatabaseError);
    }
    for (const char* column : kColumns) {
        EXPECT_TRUE(stored(kTicket, column).isNull()) << column;
        EXPECT_TRUE(stored(kOtherTicket, column).isNull()) << column;
    }
}

// Both checks must come before any write, which the Null columns confirm. -1 and 7 are the numbers
// just outside the valid range.
TEST_F(ScoreRecordTest, RefusesBadSectionNumbersAndAMissingModule) {
    for (int section : {-1, 7, 42}) {
        SCOPED_TRACE(section);
        EXPECT_THROW(StoreSectionScore(section, "NULL"), ExamError);
        EXPECT_THROW(ReadSectionRecord(section), ExamError);
    }
    for (const char* column : kColumns) EXPECT_TRUE(stored(kTicket, column).isNull()) << column;

    // The module itself stays alive in module_; only the global pointer is cleared, and the
    // destructor can clear it again without harm.
    dm = nullptr;
    EXPECT_THROW(StoreSectionScore(0, "NULL"), ExamError);
    EXPECT_THROW(InitScoreRecords(), ExamError);
    EXPECT_TRUE(stored(kTicket, kColumns[0]).isNull());
}

// A bank that cannot be written reports its database error to the caller.
TEST_F(ScoreRecordTest, ADatabaseErrorGoesToTheCaller) {
    // Cuts the connection of the one query that stores scores, so the section number and dm are
    // still valid and the failure comes from the database layer.
    module_->UpdateScoreQuery.setConnection(nullptr);
    EXPECT_THROW(StoreSectionScore(0, "NULL"), DatabaseError);
}

}  // namespace
