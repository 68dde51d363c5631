#pragma once
// Reading the objective questions of the examinee database into node records
// and writing the answers back.

#include <string>
#include <vector>

#include "exam/select_node.h"
#include "platform/db/db.h"

class Tdm;

// The questions of one section in the order the query gives them: reruns the
// data module's FilterQuery with the pattern `letter` + "%" ("A%" single
// choice, "X%" multiple choice). Question n (from 1) gets the text
// `prefix` + n + "小题" + CR LF + st_lr, where the prefix is "单项选题第" for
// single choice and "多项选择题第" for multiple choice. A non-Null ksda is
// loaded as the answer and marks the question answered. Database errors go
// on to the caller.
std::vector<node> ReadSectionQuestions(Tdm& module, char letter, bool single);

// The section node's record: "请在左边选择试题！" as its text.
node SectionRecord(bool single);

// The tree caption of question n: "第" + n + "小题" (GBK).
std::string QuestionCaption(int n);

// Writes the answer of one question node into ksda of `table` (考生试题, open):
// the answer when it is not blank after trimming; Null when the examinee
// cleared the answer; nothing otherwise. The row is found by st_no without
// regard to case; returns false when a value was due but no row has that
// number. A refused write (DatabaseError) is cancelled and goes on.
bool StoreQuestionAnswer(db::Table& table, const node& record);
