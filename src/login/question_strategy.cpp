#include "login/question_strategy.h"

#include "core/dm.h"
#include "core/statements.h"
#include "grading/int_text.h"
#include "grading/rule_list.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"

namespace {

// Walks a strategy line field by field, each field ending at the next comma.
class FieldCursor {
public:
    explicit FieldCursor(std::string_view line) : line_(line) {}

    std::string_view text(const char* what) {
        const std::size_t comma = line_.find(',', pos_);
        if (comma == std::string_view::npos) fail(std::string("no comma after the ") + what);
        std::string_view field = line_.substr(pos_, comma - pos_);
        pos_ = comma + 1;
        return field;
    }

    std::int32_t number(const char* what) {
        std::string_view field = text(what);
        try {
            return StrToInt(field);
        } catch (const ConversionError&) {
            fail(std::string("the ") + what + " \"" + text::GbkToUtf8(field) +
                 "\" is not a decimal integer");
        }
    }

    [[noreturn]] void fail(const std::string& why) const {
        throw ConversionError("strategy line \"" + text::GbkToUtf8(line_) +
                              "\" is malformed: " + why);
    }

private:
    std::string_view line_;
    std::size_t pos_ = 0;
};

}  // namespace

WGradeRecord ParseStrategyLine(std::string_view line) {
    FieldCursor cursor(line);
    WGradeRecord record;
    record.Number = cursor.number("line number");
    record.Title = std::string(cursor.text("title"));
    const std::int32_t n = cursor.number("item count");
    if (n < 0) cursor.fail("the item count " + std::to_string(n) + " is negative");
    for (std::int32_t i = 1; i <= n; ++i) {
        FontParaItem item;
        const std::string nth = "item " + std::to_string(i);
        item.Number = cursor.number((nth + " number").c_str());
        item.Pattern = std::string(cursor.text((nth + " pattern").c_str()));
        item.Count = cursor.number((nth + " question count").c_str());
        // The draw keeps at most ten chosen positions per item; a larger count
        // is a mistake in the strategy, not something to draw around.
        if (item.Count > kMaxItemCount)
            cursor.fail(nth + " asks for " + std::to_string(item.Count) +
                        " questions; one item draws at most " + std::to_string(kMaxItemCount));
        record.Items.push_back(std::move(item));
    }
    return record;
}

std::vector<std::string> SplitStrategyText(std::string_view text) { return SplitRuleList(text); }

std::optional<std::vector<std::string>> ReadQuestionStrategy() {
    if (!dm) throw ExamError("the data module has not been created");
    if (!dm->sysconn) throw ExamError("the system question bank is not open");
    try {
        db::Query query(dm->sysconn, statements::SelectStrategy());
        query.open();
        if (query.isEmpty()) return std::nullopt;
        return SplitStrategyText(query.fieldText(text::Utf8ToGbk("试题策略")));
    } catch (const DatabaseError&) {
        // A bank without the column (or a sysconfig that cannot be read) has no
        // usable strategy; the draw reports that.
        return std::nullopt;
    }
}
