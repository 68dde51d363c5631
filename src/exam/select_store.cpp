/*
 * Turns the rows of one exam section into node records and later writes each node's answer back to
 * its row. ReadSectionQuestions fills the records through the data module's shared FilterQuery, so
 * that query is left open on the section read last. StoreQuestionAnswer needs only the record: its
 * Answer and Cleared fields decide between writing a text, writing Null and leaving the row alone.
 */
#include "exam/select_store.h"

#include "core/dm.h"
#include "exam/answer_text.h"
#include "platform/text/gbk.h"

namespace {

std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

}  // namespace

std::string QuestionCaption(int n) { return G("第") + std::to_string(n) + G("小题"); }

node SectionRecord(bool single) {
    node record;
    record.QuestionText = G("请在左边选择试题！");
    record.IsSingle = single;
    return record;
}

std::vector<node> ReadSectionQuestions(Tdm& module, char letter, bool single) {
    const std::string prefix = single ? G("单项选题第") : G("多项选择题第");
    db::Query& q = module.FilterQuery;
    q.close();
    q.setParam("v_stno", db::Value::text(std::string(1, letter) + "%"));
    q.open();
    const int count = q.recordCount();
    std::vector<node> questions;
    questions.reserve(count);
    q.first();
    for (int n = 1; n <= count; ++n) {
        node record;
        record.QuestionNo = q.fieldText("st_no");
        record.QuestionText =
            prefix + std::to_string(n) + G("小题") + "\r\n" + q.fieldText("st_lr");
        record.Item1 = q.fieldText("st_item1");
        record.Item2 = q.fieldText("st_item2");
        record.Item3 = q.fieldText("st_item3");
        record.Item4 = q.fieldText("st_item4");
        record.StdAnswer = q.fieldText("st_da");
        record.IsSingle = single;
        const db::Value answer = q.field("ksda");
        // Null and an empty text differ here: a ksda holding "" still marks the question answered.
        if (!answer.isNull()) {
            record.Answer = answer.asText();
            record.Answered = true;
        }
        questions.push_back(std::move(record));
        q.next();
    }
    return questions;
}

bool StoreQuestionAnswer(db::Table& table, const node& record) {
    const bool given = !TrimControls(record.Answer).empty();
    // Success, not failure: nothing was due, so the table is not even searched.
    if (!given && !record.Cleared) return true;
    if (!table.locate("st_no", record.QuestionNo)) return false;
    table.edit();
    try {
        // Trimming only decides whether an answer exists; the text itself is stored untrimmed.
        table.setField("ksda", given ? db::Value::text(record.Answer) : db::Value());
        table.post();
    } catch (...) {
        table.cancel();
        throw;
    }
    return true;
}
