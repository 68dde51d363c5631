#pragma once
// Word's Words of a Range, by LibreOffice's word boundaries: a word with the
// blanks after it, as Word counts them; the paragraph mark is a word of its
// own. Word's own breaking of Chinese text is not reproduced.
//
// Members: Count, Item(i) (also the default member).

#include <com/sun/star/text/XTextRange.hpp>
#include <memory>
#include <vector>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordRange;

class WordWords : public WordObject<WordWords> {
public:
    WordWords(std::shared_ptr<WordContext> context, std::shared_ptr<WordRange> range);

    static const MemberTable<WordWords>& members();
    std::string typeName() const override { return "Words"; }

    Variant item(const Args& args);
    Variant count();

private:
    // The words from the range's start, at most `limit` of them.
    struct Word {
        Reference<css::text::XTextRange> range;
        bool mark = false;  // the paragraph mark
    };
    std::vector<Word> words(size_t limit);

    std::shared_ptr<WordRange> range_;
};

}  // namespace office::writer
