#pragma once
// Entering the exam: a fresh exam environment at a first entry or a retry (an
// empty work folder, the examinee database made from the bank's template, the
// questions drawn by the question strategy, the examinee's row, the task
// files and the initial score records), or the interrupted exam reopened at a
// continue; then the entry status stored in the bank.
//
// Everything works on the data module `dm` and its exam state; nothing here
// shows a message. Failures are raised (ExamError and its kinds, messages in
// UTF-8); work done before a failure stays, as the caller reports the failure
// and the program ends.

#include "login/question_strategy.h"
#include "login/windows_environment.h"
#include "login/work_files.h"
#include "scoring/score_record.h"

// The start button's whole work, by dm->ExamStatus:
//   -2 (continue): ContinueExam;
//   1 (first entry) or -1 (retry): BuildExamEnvironment, MakeWindowsEnvironment
//     for dm->WorkDir, PrepareWorkFiles for 'E', 'F', 'G', InitScoreRecords;
// then StoreExamStatus(dm->ExamStatus) and TbMainFile and TbKsxxk closed.
// Any other status raises ExamError before anything is touched. Raises
// whatever the steps raise.
void EnterExamEnvironment();

// Reopens the examinee database in the work folder, attaches TbKsxxk to it,
// appends one row (zkh, xm, zsj from the exam state) and sets ExamStatus to 1.
// Questions, work files and score records stay as they are. Raises
// DatabaseError when the examinee database cannot be opened.
void ContinueExam();

// Builds a fresh environment for dm->TicketNo in dm->WorkDir:
// 1. an existing work folder is deleted (DeleteWorkDir) and made again, empty
//    (one level: the setting WorkRoot must exist);
// 2. the template (附加文件 Guid 1) is written to the examinee database file
//    and ksconn opened on it with the key ExamineeDbPassword;
// 3. DrawQuestions;
// 4. TbKsxxk attached to ksconn and one row appended (zkh, xm, zsj);
// 5. ExamStatus = 1, or the decrypted status of that new row plus 1 when the
//    row carries one.
// Afterwards ksconn and TbKsStk are open, TbKsxxk stays on ksconn, tkscQuery
// and TbMainFile are closed.
// Raises ExamError when the data module, the bank or the exam state is
// missing, or the ticket number is not a plain folder name (the work folder
// must be a folder of its own directly under WorkRoot); FileError when the
// old work folder cannot be removed or the new one not made; DatabaseError
// when the bank has no template; and whatever DrawQuestions raises.
void BuildExamEnvironment();

// Closes the examinee database, then deletes the work folder with everything
// in it, for good and without asking. Failures of the deletion are ignored
// (BuildExamEnvironment checks that the folder is gone). Raises ExamError,
// deleting nothing, when the exam state does not name a proper work folder.
void DeleteWorkDir();

// Draws the questions of the question strategy from the bank into 考生试题 of
// the open examinee database: for each strategy line and each of its items,
// in order, the questions whose st_no matches the item's pattern; fewer than
// count of them → all of them once, in the bank's natural order; exactly
// count → all of them, in natural order; more than count → count different
// ones picked at random (in the order picked); count 0 or less → none.
// The whole strategy is parsed before anything is drawn, and the rows are
// written in one transaction, so a failure leaves 考生试题 as it was.
// Raises ExamError when the strategy is missing or empty, ConversionError for
// a malformed line, DatabaseError for the queries and the copy.
void DrawQuestions();

// Stores `status` enciphered (field cipher, key FieldCipherKey) in
// 考生信息.status of dm->TicketNo in the system question bank, through
// dm->UpdateScoreQuery. A missing row changes nothing and raises nothing.
void StoreExamStatus(int status);
