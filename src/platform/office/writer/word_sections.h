#pragma once
// Word's Sections of the document. Writer has no sections of Word's kind
// (new-page sections become page styles, continuous ones text sections),
// so only the first section is offered: the page style the document begins
// with, its headers, footers and page setup.
//
// Members: Item(1) (also the default member), First. Section members:
// Headers, Footers, PageSetup.

#include <com/sun/star/beans/XPropertySet.hpp>
#include <memory>

#include "platform/office/writer/word_object.h"

namespace office::writer {

class WordSections : public WordObject<WordSections> {
public:
    explicit WordSections(std::shared_ptr<WordContext> context);
    static const MemberTable<WordSections>& members();
    std::string typeName() const override { return "Sections"; }
};

class WordSection : public WordObject<WordSection> {
public:
    WordSection(std::shared_ptr<WordContext> context,
                Reference<css::beans::XPropertySet> pageStyle);
    static const MemberTable<WordSection>& members();
    std::string typeName() const override { return "Section"; }

private:
    Reference<css::beans::XPropertySet> style_;
};

}  // namespace office::writer
