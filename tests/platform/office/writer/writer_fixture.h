#pragma once
// Tests of the Word object model on a real LibreOffice. The fixture documents
// are Flat ODF texts written by the tests and turned into Word 97 .doc files
// by one separate soffice run; then one office session (its own pipe and
// profile in a temp folder) serves every test of the program, through
// CreateOleObject("word.application") as the grader reaches it. The session
// ends, and every office process it started with it, when the program ends.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/variant.h"

namespace writer_test {

using office::Variant;

// One fixture document: its name (without extension) and Flat ODF text.
struct FlatText {
    std::string name;
    std::string xml;
};

// Every fixture the tests may open (fixture_texts.cpp).
const std::vector<FlatText>& FixtureTexts();

class WriterSession {
public:
    // Starts on first use; converts every fixture then.
    static WriterSession& Get();
    // Ends the office (from the test environment at the end of the program).
    static void End();

    // "word.application".
    Variant word();
    // Opens a converted fixture (name without extension) or any .doc by its
    // path, with the grader's Documents.Open arguments; already open ones
    // are given again.
    Variant open(const std::string& fixture);
    Variant openFile(const std::filesystem::path& path);
    std::filesystem::path fixturePath(const std::string& name) const;
    const std::filesystem::path& folder() const;

    ~WriterSession();

private:
    WriterSession();
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// Shortcuts for the tables of cases: a member path ("Font.Name") read on an
// object, one get per dot; a part "Item(2)" calls Item with that argument.
Variant Path(const Variant& from, const std::string& path);
// The value with its kind, for messages and comparisons: "Long -1",
// "Single 10.5", "String 黑体" (UTF-8).
std::string Show(const Variant& v);

// The main-story range after Content.Find.Execute of `text` (GBK converted
// from UTF-8 here); fails the test when not found.
Variant Found(const Variant& document, const std::string& utf8Text);

}  // namespace writer_test
