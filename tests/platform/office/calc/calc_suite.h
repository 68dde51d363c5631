#pragma once
// One real LibreOffice per test suite, on a pipe and profile of its own in a
// temp folder, reached as "excel.application" the way the Excel grader
// reaches it. The fixture workbooks are written as Flat ODF and turned into
// .xls once per suite by a separate soffice run (with the project's font
// aliases, as the exam's office has them). The office the suite started is
// ended at the end.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/office/ole.h"
#include "platform/office/uno/office_session.h"
#include "platform/office/variant.h"
#include "support/temp_dir.h"
#include "xls_file.h"

class CalcTest : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();

    // The fixture `name` ("cells", "formats", "charts") as LibreOffice saved
    // it as .xls.
    static std::filesystem::path Xls(const std::string& name);
    // A copy of a fixture (or any file) under a new name in the suite's folder.
    static std::filesystem::path Copy(const std::filesystem::path& from, const std::string& name);
    static office::Variant App();
    // The workbook opened through Workbooks.Open.
    static office::Variant Open(const std::filesystem::path& file);
    // Closes every open workbook without saving.
    static void CloseAll();
    // The folder of the Microsoft-made documents; empty when it is missing.
    static std::filesystem::path MsOfficeDir();

    // Follows a member path: "Range(A1).Font.Name", "Borders(8).LineStyle",
    // "ChartObjects(1).Chart.ChartType". A number in parentheses is a Long,
    // anything else a text; Range(X) passes X twice, as the grader does.
    static office::Variant Walk(const office::Variant& from, const std::string& path);
    // The grader's text of the value at the path (an object gives its
    // default value).
    static std::string Read(const office::Variant& from, const std::string& path);
    // The value's kind name at the path ("Double", "Null", ...).
    static std::string Kind(const office::Variant& from, const std::string& path);

private:
    static std::unique_ptr<TempDir> tmp_;
    static std::shared_ptr<office::uno::OfficeSession> session_;
    static std::shared_ptr<office::OleProvider> previous_;
};
