/*
 * Turns a bank's examinee table into CSV in UTF-8. RunResultsCommand gets the key, opens the bank
 * and walks the rows; PlainValue and SectionScore decipher stored values, and CsvField quotes each
 * finished field. A ConversionError inside those two helpers costs only one cell, which then shows
 * a marker, while a standard exception elsewhere in the run ends the command with exit code 1 and
 * no table.
 */
#include "exam-bank/results_command.h"

#include <exception>
#include <ostream>
#include <sstream>

#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/schema.h"
#include "core/sections.h"
#include "exam-bank/bank_tool.h"
#include "platform/db/db.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "scoring/score_record.h"
#include "scoring/totals.h"

namespace bank {

namespace {

constexpr const char* kUsage =
    "usage: exam-bank results BANK\n"
    "  prints one CSV row per examinee of BANK: ticket, name, status, the seven\n"
    "  section scores and the total, deciphered with the setting FieldCipherKey\n";

// A deciphered plain text (status, total), or the mark of why there is none.
std::string PlainValue(const db::Value& stored, const std::string& key) {
    if (stored.isNull() || stored.asText().empty()) return kNoValue;
    try {
        return text::GbkToUtf8(DecryptText(stored.asText(), key));
    } catch (const ConversionError&) {
        return kUnreadable;
    }
}

// A section's score as people read it, or the mark of why there is none.
std::string SectionScore(const db::Value& stored, int section, const std::string& key) {
    if (stored.isNull() || stored.asText().empty()) return kNoValue;
    try {
        const std::string plain = DecryptText(stored.asText(), key);
        // The placeholder is itself stored enciphered, so it can be recognised only after
        // deciphering. It must be ruled out before the next step, which reads the stored text as a
        // score record.
        if (plain == kUngradedRecord) return kNotGraded;
        const std::int64_t tenths =
            SectionTenths(section, DecipherScoreRecord(stored.asText(), key));
        // Objective and typing scores are whole points.
        return section <= 2 ? StoredTotalText(tenths) : TenthsText(tenths);
    } catch (const ConversionError&) {
        return kUnreadable;
    }
}

}  // namespace

std::string CsvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    // For example, the text a"b,c becomes "a""b,c" with the outer quotes included.
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

int RunResultsCommand(const std::vector<std::string>& args, const Settings& settings,
                      std::ostream& out, std::ostream& err) {
    if (args.size() != 2) {
        err << "exam-bank: 'results' takes 1 argument\n\n" << kUsage;
        return 2;
    }
    try {
        const std::string key = FieldKeyOf(settings);
        // Stops before the bank is opened; the handler below reports it and returns 1.
        if (key.empty()) throw ExamError("the setting FieldCipherKey is empty");
        auto conn = OpenBank(args[1], settings);
        db::Query q(conn, "select * from " + schema::ExamineeInfo().tableName());
        q.open();

        // Rows are built whole before anything is printed, so that a failure
        // half-way leaves no half table behind.
        std::ostringstream table;
        table << "ticket,name,status,single_choice,multiple_choice,typing,windows,word,excel,"
                 "powerpoint,total\n";
        for (q.first(); !q.eof(); q.next()) {
            std::vector<std::string> fields;
            // Ticket and name are not enciphered, only converted from GBK. An exception here has
            // no marker to fall back on and abandons the whole table.
            fields.push_back(text::GbkToUtf8(q.fieldText("zkh")));
            fields.push_back(text::GbkToUtf8(q.fieldText("xm")));
            fields.push_back(PlainValue(q.field("status"), key));
            // Sections count from 0 and must come in the order of the header's column names, which
            // are written out separately above.
            for (int section = 0; section < sections::kCount; ++section)
                fields.push_back(SectionScore(q.field(std::string(sections::ScoreColumn(section))),
                                              section, key));
            // This is the total as stored, not a sum of the section scores just read.
            fields.push_back(PlainValue(q.field("zf"), key));
            for (std::size_t i = 0; i < fields.size(); ++i)
                table << (i ? "," : "") << CsvField(fields[i]);
            table << "\n";
        }
        out << table.str() << std::flush;
        return 0;
    } catch (const std::exception& e) {
        err << "exam-bank: error: " << e.what() << "\n";
        return 1;
    }
}

}  // namespace bank
