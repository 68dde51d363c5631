#pragma once
// Every statement the exam issues against its two databases, in one place, as
// the GBK text the engine layer takes. Values are always bound by name, never
// pasted into the text; the parameter names below are the ones the texts use.
//
// The texts are in the dialect of the engine behind the db layer (SQLite):
// where the bank's original dialect differed ("select top 1 ...") the
// equivalent form is given here, so callers never see the difference.

#include <string>

namespace statements {

// Parameter names, without the leading ':'.
inline constexpr const char* kPattern = "v_stno";    // LIKE pattern on st_no
inline constexpr const char* kTicket = "v_zkh";      // ticket number
inline constexpr const char* kValue = "v_df";        // enciphered value to store
inline constexpr const char* kTime = "vTime";        // seconds left
inline constexpr const char* kTimeTicket = "vZkh";   // ticket number of the clock update
inline constexpr const char* kQuestionNo = "vstno";  // one question number

// Examinee database (ksconn).
// "select * from 考生试题 where st_no like :v_stno"
const std::string& SelectExamineeQuestions();
// "select st_no,st_da1 from 考生试题 where st_no=:vstno"
const std::string& SelectQuestionComment();

// System question bank (sysconn).
// "select * from 试题 where st_no like :v_stno"
const std::string& SelectBankQuestions();
// "select * from 考生信息 where zkh=:v_zkh"
const std::string& SelectExamineeRow();
// "select * from sysconfig"
const std::string& SelectConfig();
// The first row's strategy: "select 试题策略 from sysconfig limit 1".
const std::string& SelectStrategy();
// "update 考生信息 set zsj= :vTime where zkh= :vZkh"
const std::string& UpdateRemainTime();
// "update 考生信息 set status = :v_df where zkh=:v_zkh"
const std::string& UpdateStatus();
// "update 考生信息 set <column> = :v_df where zkh=:v_zkh" for the score column
// of section 0 to 6 (xz1_fs, pd_fs, dz_fs, win_fs, word_fs, excel_fs,
// ppt_fs). Raises ExamError for any other section number.
const std::string& UpdateSectionScore(int section);
// "update 考生信息 set zf = :v_df where zkh=:v_zkh"
const std::string& UpdateTotal();

}  // namespace statements
