/*
 * Hands out the SQL texts of the exam, one function per statement. A text is converted from UTF-8
 * to GBK on the first call and kept in a function-local static, so the returned references stay
 * valid while the program runs and later calls convert nothing. The score updates are the
 * exception in form: they are built together as an array and picked by section number.
 */
#include "core/statements.h"

#include <array>

#include "core/sections.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace statements {

namespace {

std::string Gbk(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

// A column name can't be bound as a parameter, so every section needs a text of its own. Only the
// name from ScoreColumn() is pasted in; the score and the ticket number stay bound.
std::array<std::string, sections::kCount> MakeScoreUpdates() {
    std::array<std::string, sections::kCount> texts;
    for (int s = 0; s < sections::kCount; ++s)
        texts[s] = Gbk("update 考生信息 set " + std::string(sections::ScoreColumn(s)) +
                       " = :v_df where zkh=:v_zkh");
    return texts;
}

}  // namespace

const std::string& SelectExamineeQuestions() {
    static const std::string s = Gbk("select * from 考生试题 where st_no like :v_stno");
    return s;
}

const std::string& SelectQuestionComment() {
    static const std::string s = Gbk("select st_no,st_da1 from 考生试题 where st_no=:vstno");
    return s;
}

const std::string& SelectBankQuestions() {
    static const std::string s = Gbk("select * from 试题 where st_no like :v_stno");
    return s;
}

const std::string& SelectExamineeRow() {
    static const std::string s = Gbk("select * from 考生信息 where zkh=:v_zkh");
    return s;
}

const std::string& SelectConfig() {
    static const std::string s = Gbk("select * from sysconfig");
    return s;
}

const std::string& SelectStrategy() {
    // No ordering clause: "first" is the engine's natural order, as for every
    // other read of sysconfig.
    static const std::string s = Gbk("select 试题策略 from sysconfig limit 1");
    return s;
}

const std::string& UpdateRemainTime() {
    static const std::string s = Gbk("update 考生信息 set zsj= :vTime where zkh= :vZkh");
    return s;
}

const std::string& UpdateStatus() {
    static const std::string s = Gbk("update 考生信息 set status = :v_df where zkh=:v_zkh");
    return s;
}

const std::string& UpdateSectionScore(int section) {
    static const auto texts = MakeScoreUpdates();
    // Checked before indexing, because operator[] of std::array makes no range check; kCount
    // itself is already out of range.
    if (section < 0 || section >= sections::kCount)
        throw ExamError("no score column for section number " + std::to_string(section));
    return texts[section];
}

const std::string& UpdateTotal() {
    static const std::string s = Gbk("update 考生信息 set zf = :v_df where zkh=:v_zkh");
    return s;
}

}  // namespace statements
