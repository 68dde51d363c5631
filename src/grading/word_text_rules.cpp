// The readers of the text, paragraph, page, table, header, occurrence and
// paragraph-order rules of the Word grader.

#include <cstdint>
#include <vector>

#include "grading/int_text.h"
#include "grading/target_split.h"
#include "grading/word_grade.h"
#include "grading/word_target.h"
#include "grading/word_value_text.h"
#include "platform/errors.h"

using office::Variant;

namespace {

// The index counts from 1, as in Word's own collections.
Variant Item(const Variant& collection, std::int32_t index) {
    return collection.call("Item", {Variant::int32(index)});
}

std::int32_t Count(const Variant& collection) { return WordInteger(collection.get("Count")); }

// The answer when a setting does not apply, such as the distance of a drop cap that is not there.
const char* const kNull = "NULL";

// A search that goes on finding forever would hang the pass; no document
// holds this many occurrences of a text.
constexpr std::int32_t kMaxOccurrences = 1'000'000;

}  // namespace

// Must run before the first FindText of a rule. A hit shrinks range_ to the text found, so without
// a fresh range the next rule would search on from the previous rule's hit instead of from the
// start. find_ is taken from the new range because a Find object moves the range it came from.
void TWordGrade::StartSearchOverContent() {
    range_ = doc_.get("Content");
    find_ = range_.get("Find");
}

// Tells "not found" apart from "nothing to read". When Target does not occur, nullopt makes
// GradeRule compare the line's own Actual; when it occurs but the type has no case, such as 20,
// the reading is an empty text.
std::optional<std::string> TWordGrade::ReadFoundFont(const TGradeInfo& info) {
    StartSearchOverContent();
    if (!FindText(info.Target)) return std::nullopt;
    // From here range_ covers just the text found. If that text mixes formats, Word answers
    // numeric members such as Size or Bold with 9999999 rather than with the value of the first
    // character.
    switch (info.RuleType) {
        case 11:
            return WordText(range_.get("Font").get("Name"));
        case 12:
            return WordFixed(range_.get("Font").get("Size"));
        case 13:
            return WordEnum(range_.get("Font").get("ColorIndex"));
        case 14:
            return WordInt(range_.get("Font").get("Italic"));
        case 15:
            return WordInt(range_.get("Font").get("Bold"));
        case 16:
            return WordFixed(range_.get("Font").get("Spacing"));
        case 17:
            return WordInt(range_.get("Font").get("Scaling"));
        case 18:
            return WordEnum(range_.get("Font").get("Underline"));
        case 30:
            return WordEnum(range_.get("Shading").get("ForegroundPatternColorIndex"));
        case 31:
            return WordEnum(range_.get("Shading").get("Texture"));
        case 32:
            return WordEnum(range_.get("Shading").get("BackgroundPatternColorIndex"));
        default:
            return std::string();
    }
}

// The search comes first for every type, and the type then picks the object to read: paragraph
// format, drop cap, text columns or borders. Types between these groups, such as 62 or 80, reach
// the empty text at the end, but only when Target was found.
std::optional<std::string> TWordGrade::ReadFoundParagraph(const TGradeInfo& info) {
    StartSearchOverContent();
    if (!FindText(info.Target)) return std::nullopt;
    const std::int32_t t = info.RuleType;

    if (t >= 51 && t <= 57) {
        const Variant p = range_.get("ParagraphFormat");
        switch (t) {
            case 51:
                return WordFixed(p.get("LeftIndent"));
            case 52:
                return WordFixed(p.get("RightIndent"));
            case 53:
                return WordEnum(p.get("Alignment"));
            case 54:
                return WordFixed(p.get("SpaceBefore"));
            case 55:
                return WordFixed(p.get("SpaceAfter"));
            case 56:
                return WordFixed(p.get("LineSpacing"));
            default:
                return WordFixed(p.get("FirstLineIndent"));
        }
    }
    if (t >= 58 && t <= 61) {
        // The drop cap of the paragraph in which the found text begins.
        const Variant d = range_.get("Paragraphs").get("First").get("DropCap");
        // Returned before the check below, because 0 (no drop cap) is a proper answer to this
        // rule. For 59 to 61 the same 0 means there is nothing to describe.
        if (t == 58) return WordEnum(d.get("Position"));
        if (WordInteger(d.get("Position")) == 0) return std::string(kNull);
        if (t == 59) return WordText(d.get("FontName"));
        if (t == 60) return WordInt(d.get("LinesToDrop"));
        return WordFixed(d.get("DistanceFromText"));
    }
    if (t >= 71 && t <= 79) {
        // The text columns of the section that holds the found text.
        const Variant c = range_.get("PageSetup").get("TextColumns");
        switch (t) {
            case 71:
                return WordInt(c.get("Count"));
            case 72:
                return WordInt(c.get("EvenlySpaced"));
            case 73:
            case 74:
            case 75: {
                // One common spacing and width exist only when there are at least two columns and
                // Word's true, -1, says they are evenly spaced. The braces of this case keep the
                // variable out of the scope of the later labels, which could not jump over its
                // initialization.
                const bool even = Count(c) >= 2 && WordInteger(c.get("EvenlySpaced")) == -1;
                if (!even) return std::string(kNull);
                if (t == 73) return WordFixed(c.get("Spacing"));
                if (t == 74) return WordFixed(c.get("Width"));
                return WordInt(c.get("LineBetween"));
            }
            // Needs no count check, since a section has at least one column.
            case 76:
                return WordFixed(Item(c, 1).get("Width"));
            case 77:
                if (Count(c) < 2) return std::string(kNull);
                return WordFixed(Item(c, 1).get("SpaceAfter"));
            case 78:
                if (Count(c) < 2) return std::string(kNull);
                return WordFixed(Item(c, 2).get("Width"));
            default:
                // Space after column 2 needs a third column to follow it. With two columns, rule
                // 78 therefore gives the width of the second one, while rule 79 gives "NULL".
                if (Count(c) < 3) return std::string(kNull);
                return WordFixed(Item(c, 2).get("SpaceAfter"));
        }
    }
    // 94 is left out because it has no case and would otherwise land in the default branch, which
    // reads the distance for 95.
    if (t >= 90 && t <= 95 && t != 94) {
        const Variant b = range_.get("ParagraphFormat").get("Borders");
        switch (t) {
            case 90:
                return WordInt(b.get("Enable"));
            case 91:
                return WordEnum(b.get("OutsideLineStyle"));
            case 92:
                return WordEnum(b.get("OutsideLineWidth"));
            case 93:
                return WordEnum(b.get("OutsideColorIndex"));
            default:
                return WordInt(b.get("DistanceFromLeft"));
        }
    }
    return std::string();
}

// Reads the page setup of the whole document, without a search, so Target plays no part. The
// default branch serves 135.
std::optional<std::string> TWordGrade::ReadPageSetup(const TGradeInfo& info) {
    const Variant p = doc_.get("PageSetup");
    switch (info.RuleType) {
        case 131:
            return WordEnum(p.get("PaperSize"));
        case 132:
            return WordFixed(p.get("TopMargin"));
        case 133:
            return WordFixed(p.get("BottomMargin"));
        case 134:
            return WordFixed(p.get("LeftMargin"));
        default:
            return WordFixed(p.get("RightMargin"));
    }
}

std::optional<std::string> TWordGrade::ReadTable(const TGradeInfo& info) {
    const Variant tables = doc_.get("Tables");
    const std::int32_t n = Count(tables);
    // Tested before the conversion, so an empty Target gives "0" instead of failing as a number.
    // This holds for all table rules, border rules included.
    if (n == 0 || TrimBlanks(info.Target).empty()) return std::string("0");
    // Converted as it stands: a trailing blank makes it no number.
    const std::int32_t index = StrToInt(info.Target);
    // Word counts tables from 1. With three tables, Target "3" is the last valid one; "0" and "4"
    // raise, and the line keeps what it brought.
    if (index < 1 || index > n) {
        throw AutomationError("the document has no table " + std::to_string(index));
    }
    const Variant table = Item(tables, index);
    switch (info.RuleType) {
        case 151:
            // Gives the number of tables in the document, whichever table Target names, yet Target
            // must still name an existing one to get this far.
            return std::to_string(n);
        case 152:
            return WordInt(table.get("Rows").get("Count"));
        case 153:
            return WordInt(table.get("Columns").get("Count"));
        case 154:
            // Always the second column; in a table with a single column Word refuses the read.
            return WordFixed(Item(table.get("Columns"), 2).get("PreferredWidth"));
        case 160:
            return WordInt(table.get("Borders").get("Enable"));
        case 161:
            return WordEnum(table.get("Borders").get("OutsideLineStyle"));
        case 162:
            return WordEnum(table.get("Borders").get("OutsideLineWidth"));
        case 164:
            return WordEnum(table.get("Borders").get("OutsideColorIndex"));
        case 165:
            return WordEnum(table.get("Borders").get("InsideLineStyle"));
        case 166:
            return WordEnum(table.get("Borders").get("InsideLineWidth"));
        case 168:
            return WordEnum(table.get("Borders").get("InsideColorIndex"));
        default:
            return std::string();
    }
}

std::optional<std::string> TWordGrade::ReadPageNumbers(const TGradeInfo& info) {
    const std::int32_t t = info.RuleType;
    const Variant section = Item(doc_.get("Sections"), 1);
    // The types come in two parallel triples: 181 to 183 ask the header, 184 to 186 the footer.
    // That is why the switch pairs 181 with 184 and 182 with 185, and leaves 183 and 186 to the
    // default branch.
    const Variant parts = section.get(t <= 183 ? "Headers" : "Footers");
    // Item 1 is the primary header or footer.
    const Variant numbers = Item(parts, 1).get("PageNumbers");
    switch (t) {
        case 181:
        case 184:
            return WordInt(numbers.get("Count"));
        case 182:
        case 185:
            return WordInt(numbers.get("StartingNumber"));
        default:
            // Without a page number there is no item 1 to ask, so the answer is "-1" instead of a
            // failed read.
            if (Count(numbers) < 1) return std::string("-1");
            return WordEnum(Item(numbers, 1).get("Alignment"));
    }
}

std::optional<std::string> TWordGrade::ReadHeader(const TGradeInfo& info) {
    const Variant header = Item(Item(doc_.get("Sections"), 1).get("Headers"), 1).get("Range");
    // 191 and 193 share the text reading; 192 and 194 go on to the alignment.
    if (info.RuleType == 191 || info.RuleType == 193) {
        // Trimming takes the final paragraph mark away too.
        return TrimBlanks(WordText(header.get("text")));
    }
    const Variant alignment = header.get("ParagraphFormat").get("alignment");
    // Checked by hand because the number is converted here directly, so any other kind ends in an
    // error that names it.
    if (!alignment.isNumber()) {
        throw ConversionError("the header's alignment of kind " + alignment.kindName() +
                              " is no integer");
    }
    return std::to_string(alignment.asInt32());
}

// Keeps no position of its own: each hit moves the range, and the next FindText goes on after it.
// With three occurrences, the first call takes the first, the loop counts the second and third,
// the next search fails and the result is "2". A text that occurs once or not at all gives "0".
std::optional<std::string> TWordGrade::CountOccurrences(const TGradeInfo& info) {
    StartSearchOverContent();
    FindText(info.Target);
    // Counting starts at the second occurrence: the value is one less than
    // the number of occurrences, as the bank's expected values are.
    std::int32_t count = 0;
    bool found = FindText(info.Target);
    while (found) {
        if (++count >= kMaxOccurrences) {
            throw AutomationError("the search for a text does not come to an end");
        }
        found = FindText(info.Target);
    }
    return std::to_string(count);
}

// Answers whether B occurs in the paragraph right after the one where A first begins. With the
// paragraphs "Alpha", "Beta" and "Gamma", the Target "Alpha-Beta" gives "True" and "Alpha-Gamma"
// gives "False", because Gamma is two paragraphs on.
std::optional<std::string> TWordGrade::ReadParagraphOrder(const TGradeInfo& info) {
    StartSearchOverContent();
    if (info.RuleType == 451) return std::string();

    static const std::string kTrue = "True";
    static const std::string kFalse = "False";
    const std::vector<std::string> parts = SplitTarget(info.Target, '-');
    // Both texts are needed, so a Target that does not split into exactly two parts counts as a
    // wrong order, not as a failed read.
    if (parts.size() != 2) return kFalse;
    if (!FindText(parts[0])) return kFalse;

    // The paragraph after the one in which the first text begins; the last
    // paragraph has none, and reading on from nothing fails the read.
    const Variant next = range_.get("Paragraphs").get("First").call("Next", {Variant::int32(1)});
    if (!next.isObject()) throw AutomationError("the paragraph has no next paragraph");
    // Range and search are replaced together to confine the second search to that one paragraph.
    // With the old search, B would also be found further down the document.
    range_ = next.get("Range");
    find_ = range_.get("Find");
    return FindText(parts[1]) ? kTrue : kFalse;
}
