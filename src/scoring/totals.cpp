/*
 * Turns an examinee's seven stored records into one integer sum in tenths and writes its
 * whole-point text back to the bank. SectionTenths scores the lines of one record, TotalTenths
 * deciphers and adds the records of a row, and ReadTotalTenths fetches that row for the current
 * ticket. CalcTotalScore runs this chain before it writes anything, and it alone turns an
 * exception into a plain false; the other functions let errors through.
 */
#include "scoring/totals.h"

#include <exception>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/sections.h"
#include "core/statements.h"
#include "grading/grade_info.h"
#include "platform/errors.h"
#include "scoring/score_info.h"
#include "scoring/score_readers.h"
#include "scoring/score_record.h"

namespace {

// Points of the items that count, added as the integers they are.
std::int64_t SumPassedPoints(const std::vector<std::string>& lines, char separator) {
    std::int64_t sum = 0;
    for (const auto& line : lines) {
        const TScoreInfo item = ParseScoreInfo(line, separator);
        // For these sections Points already holds tenths: passed items of 3 and 32 give 35, which
        // is 3.5 points. Items that do not count are parsed as well, so a malformed line raises
        // wherever it stands.
        if (item.Result == kPassed) sum += item.Points;
    }
    return sum;
}

Tdm& DataModule() {
    if (!dm) throw ExamError("the data module has not been created");
    return *dm;
}

}  // namespace

std::int64_t SectionTenths(int section, const std::vector<std::string>& lines) {
    switch (section) {
        case 0:
        case 1:
            // CountPassedItems takes the section because the weight differs: three right answers
            // are 30 tenths in section 0 and 60 in section 1.
            return std::int64_t{10} * CountPassedItems(section, lines);
        case 2:
            return std::int64_t{10} * SumItemPoints(lines, SectionSeparator(section));
        case 3:
        case 4:
        case 5:
        case 6:
            return SumPassedPoints(lines, SectionSeparator(section));
        default:
            throw ExamError("there is no section number " + std::to_string(section) +
                            " (sections are numbered 0 to 6)");
    }
}

std::int64_t TotalTenths(const db::RowSet& row, std::string_view key) {
    std::int64_t total = 0;
    for (int section = 0; section < sections::kCount; ++section) {
        const std::vector<std::string> lines = SectionRecordLines(row, section, key);
        try {
            // Only a parsing error is reworded here, to name the column at fault. Errors from
            // SectionRecordLines above pass through with their own text.
            total += SectionTenths(section, lines);
        } catch (const ConversionError& e) {
            throw ConversionError("the score record in column " +
                                  std::string(sections::ScoreColumn(section)) +
                                  " holds no score items: " + e.what());
        }
    }
    return total;
}

std::int64_t ReadTotalTenths() {
    Tdm& d = DataModule();
    const db::Query row = ReadExamineeRow();
    return TotalTenths(row, d.FieldKey());
}

std::string StoredTotalText(std::int64_t tenths) {
    // Integer division truncates towards zero, as the stored total must.
    return std::to_string(tenths / 10);
}

std::string TenthsText(std::int64_t tenths) {
    const bool negative = tenths < 0;
    // Negating in unsigned arithmetic also works for the smallest 64-bit value, whose positive
    // counterpart does not fit the signed type. The sign is kept apart because -5 / 10 is 0 and
    // would lose it; here -5 becomes "-0.5".
    const std::uint64_t magnitude = negative ? std::uint64_t(0) - static_cast<std::uint64_t>(tenths)
                                             : static_cast<std::uint64_t>(tenths);
    return (negative ? "-" : "") + std::to_string(magnitude / 10) + "." +
           std::to_string(magnitude % 10);
}

bool CalcTotalScore() {
    try {
        Tdm& d = DataModule();
        const std::int64_t tenths = ReadTotalTenths();
        const std::string cipher = EncryptText(StoredTotalText(tenths), d.FieldKey());
        // This statement belongs to the data module and outlives the call, so its old parameters
        // are cleared first and both new ones are bound after the SQL is set.
        db::Statement& s = d.UpdateScoreQuery;
        s.clearParams();
        s.setSql(std::string());
        s.setSql(statements::UpdateTotal());
        s.setParam(statements::kValue, db::Value::text(cipher));
        s.setParam(statements::kTicket, db::Value::text(d.TicketNo));
        s.execute();
        return true;
    } catch (const std::exception&) {
        // The previous total stays; the caller learns it from the result.
        return false;
    }
}
