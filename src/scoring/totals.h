#pragma once
// The exam total from the seven section score records.
//
// Scores are added in exact tenths of a point, not in single precision: a sum
// such as 5 + 0 + 7 + 0.3 + 19.3 + 19.3 + 7.1 is 58 and is stored as "58"
// (a single-precision running sum falls to 57.999996 and would be truncated
// to 57). The stored total is the sum truncated towards zero to whole points,
// so 57.5 is stored as "57"; the score window shows the same sum with one
// decimal.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/db/db.h"

// The score of section 0 to 6 from the lines of its deciphered record, in
// tenths of a point: 10 per right single-choice answer, 20 per right
// multiple-choice answer, the typing points times 10, and for the operation
// sections the sum of Points of the items that count (Result -1), parsed with
// the section's separator. Raises ConversionError for a line that is no score
// item (the placeholder "NULL" among them) and ExamError for a section number
// outside 0 to 6.
std::int64_t SectionTenths(int section, const std::vector<std::string>& lines);

// The total in tenths of all seven records of a row of 考生信息 (as read by
// "select * from 考生信息 where zkh=:v_zkh"), deciphered with `key`. Raises
// ConversionError when a record does not decipher or is no list of score items,
// DatabaseError when the row lacks a column or there is no current row.
std::int64_t TotalTenths(const db::RowSet& row, std::string_view key);

// TotalTenths of the row of dm->TicketNo, read through a query of its own on
// dm->sysconn; raises DatabaseError when there is no such row, and as
// TotalTenths otherwise. For the score window.
std::int64_t ReadTotalTenths();

// The stored text of a total: whole points, truncated towards zero ("57" for
// 575 tenths, "-5" for -59).
std::string StoredTotalText(std::int64_t tenths);

// The total with one decimal, as people read it: "58.0", "57.5", "-0.5".
std::string TenthsText(std::int64_t tenths);

// Computes the total of dm->TicketNo from the bank and stores StoredTotalText
// of it, enciphered with the field key, in zf through dm->UpdateScoreQuery.
// Never raises: when anything fails (a record still "NULL", one that does not
// decipher or parse, no row, a database error, no data module) zf keeps its
// value and false is returned. True when the total was written.
bool CalcTotalScore();
