#pragma once
// One real LibreOffice for the whole suite, on a pipe and profile of its own
// in a temp folder, reached as "powerpoint.application" the way the grader
// reaches it. The fixture presentations are written as Flat ODF and turned
// into .ppt once, by a separate soffice run. The office this suite started is
// ended at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <string>

#include "platform/office/uno/office_session.h"
#include "platform/office/variant.h"
#include "support/temp_dir.h"

class ImpressTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // The fixture file `name` as written (".fodp") or as LibreOffice saved it
    // (".ppt").
    static std::filesystem::path File(const std::string& name, const std::string& ext);
    // The presentation opened through Presentations.Open.
    static office::Variant Open(const std::filesystem::path& file);
    static office::Variant App();
    // The folder of the Microsoft-made documents; empty when it is missing.
    static std::filesystem::path MsOfficeDir();

    // Follows a member path from `from`: "TextFrame.TextRange.Font.Size",
    // "ActionSettings(1).Hyperlink.Address". An object at the end gives its
    // default value; the result is the automation client's text of it.
    static std::string Read(const office::Variant& from, const std::string& path);
    static office::Variant Walk(const office::Variant& from, const std::string& path);
    static office::Variant Shape(const office::Variant& presentation, int slide, int shape);

private:
    static std::unique_ptr<TempDir> tmp_;
    static std::shared_ptr<office::uno::OfficeSession> session_;
    static std::shared_ptr<office::OleProvider> previous_;
};
