#pragma once
// Storing and reading the section score records in the examinee's row of
// 考生信息 in the system question bank. A record's plain text is its item
// lines; what is stored is that text enciphered with the field cipher under
// the setting FieldCipherKey.

#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db.h"

// The value of a section that has not been graded yet. It is no score item,
// so every reader fails on it.
inline constexpr std::string_view kUngradedRecord = "NULL";
// The typing record of an examinee who has not typed: one item worth 0.
inline constexpr std::string_view kInitialTypingRecord = "C0,1,type,0,,-1,";

// Enciphers `plainRecord` with dm's field key and stores it in the section's
// column (0 to 6) of the row of dm->TicketNo, through dm->UpdateScoreQuery on
// sysconn. The number of rows changed is not looked at: without a row for the
// ticket nothing changes and nothing is raised. A section number outside 0 to
// 6 or a missing data module raise ExamError before anything is touched; a
// database error goes on to the caller.
void StoreSectionScore(int section, std::string_view plainRecord);

// The records of a new exam environment, sections 0 to 6 in order:
// kUngradedRecord everywhere except section 2, which gets kInitialTypingRecord.
void InitScoreRecords();

// Deciphers a stored record with `key` and splits the plain text into lines
// (at CR, LF or CR LF, as rule lists are split): an empty plain text gives no
// lines. A stored value that does not decipher (an empty or Null column among
// them) raises ConversionError.
std::vector<std::string> DecipherScoreRecord(std::string_view stored, std::string_view key);

// The lines of a section's record from a row of 考生信息, as read by
// "select * from 考生信息 where zkh=:v_zkh". Raises ExamError for a section
// number outside 0 to 6, DatabaseError when the row lacks the column or there
// is no current row, ConversionError as DecipherScoreRecord.
std::vector<std::string> SectionRecordLines(const db::RowSet& row, int section,
                                            std::string_view key);

// The row of dm->TicketNo in 考生信息, read through a query of its own on
// dm->sysconn. Raises ExamError without a data module and DatabaseError when
// the bank holds no row for the ticket.
db::Query ReadExamineeRow();

// Reads the section's record of dm->TicketNo through a query of its own on
// dm->sysconn and gives its lines. Raises DatabaseError when the bank holds no
// row for the ticket, and as SectionRecordLines otherwise.
std::vector<std::string> ReadSectionRecord(int section);
