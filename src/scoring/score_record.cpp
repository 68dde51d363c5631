/*
 * Moves section records between plain lines and enciphered column text. Writing enciphers the
 * record and updates the row of the current ticket; reading fetches that row, picks the section's
 * column, deciphers it and splits it into lines. Both directions take the key from the data
 * module, so a record reads back only under the key it was stored with.
 */
#include "scoring/score_record.h"

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/sections.h"
#include "core/statements.h"
#include "grading/rule_list.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

Tdm& DataModule() {
    if (!dm) throw ExamError("the data module has not been created");
    return *dm;
}

std::string ColumnOf(int section) {
    auto column = sections::ScoreColumn(section);
    if (column.empty())
        throw ExamError("there is no section number " + std::to_string(section) +
                        " (sections are numbered 0 to 6)");
    return std::string(column);
}

}  // namespace

void StoreSectionScore(int section, std::string_view plainRecord) {
    Tdm& d = DataModule();
    // Looked up first: an unknown section number leaves the query as it was.
    const std::string& sql = statements::UpdateSectionScore(section);
    // Enciphered before the shared query is touched, so a failure here leaves that query as it was
    // too.
    const std::string cipher = EncryptText(plainRecord, d.FieldKey());

    db::Statement& q = d.UpdateScoreQuery;
    q.clearParams();
    q.setSql(std::string());
    q.setSql(sql);
    q.setParam(statements::kValue, db::Value::text(cipher));
    q.setParam(statements::kTicket, db::Value::text(d.TicketNo));
    q.execute();
}

void InitScoreRecords() {
    // A raise ends the loop: if section 3 fails, sections 0 to 2 have been executed and 4 to 6 are
    // not attempted.
    for (int section = 0; section < sections::kCount; ++section)
        StoreSectionScore(section, section == 2 ? kInitialTypingRecord : kUngradedRecord);
}

std::vector<std::string> DecipherScoreRecord(std::string_view stored, std::string_view key) {
    return SplitRuleList(DecryptText(stored, key));
}

std::vector<std::string> SectionRecordLines(const db::RowSet& row, int section,
                                            std::string_view key) {
    // Resolved outside the try, so a bad section number stays an ExamError.
    const std::string column = ColumnOf(section);
    try {
        return DecipherScoreRecord(row.fieldText(column), key);
    } catch (const ConversionError& e) {
        // Raised again as the same type, so callers that catch ConversionError still do, now with
        // the column named.
        throw ConversionError("the score record in column " + column +
                              " does not decipher: " + e.what());
    }
}

db::Query ReadExamineeRow() {
    Tdm& d = DataModule();
    db::Query q(d.sysconn, statements::SelectExamineeRow());
    q.setParam(statements::kTicket, db::Value::text(d.TicketNo));
    q.open();
    if (q.isEmpty())
        throw DatabaseError("the question bank has no examinee with the ticket number " +
                            text::GbkToUtf8(d.TicketNo));
    return q;
}

std::vector<std::string> ReadSectionRecord(int section) {
    Tdm& d = DataModule();
    // The returned name is dropped; the call matters for the ExamError it raises.
    ColumnOf(section);  // refuse a bad number before going to the bank
    const db::Query row = ReadExamineeRow();
    return SectionRecordLines(row, section, d.FieldKey());
}
