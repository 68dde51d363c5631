#pragma once
// A real system question bank and a real examinee database in a temp folder,
// with the data module on both, for the grading of sections and the total.
// The field key is not the default one, so that a hard-wired key would show.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/schema.h"
#include "core/sections.h"
#include "platform/text/gbk.h"
#include "scoring/score_record.h"
#include "support/temp_dir.h"

namespace exam_fixture {

inline std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

inline constexpr const char* kTicket = "20240100017";

class ExamFixture : public testing::Test {
protected:
    ExamFixture() {
        settings_ = Settings::defaults();
        settings_.BankPath = dir_ / "bank.mdb";
        settings_.WorkRoot = dir_ / "work";
        settings_.FieldCipherKey = "Lq7雪Pw";
        std::filesystem::create_directories(settings_.WorkRoot);
        bank_ = schema::CreateSystemBank(settings_.BankPath, settings_);
        db::Statement s(bank_, G("insert into 考生信息 (zkh, xm, zsj) values (:zkh, :xm, 5400)"));
        s.setParam("zkh", db::Value::text(kTicket));
        s.setParam("xm", db::Value::text(G("王小明")));
        s.execute();

        module_ = std::make_unique<Tdm>(settings_);
        dm = module_.get();
        module_->OpenSystemBank();
        module_->TicketNo = kTicket;
        module_->WorkDir = module_->WorkDirFor(kTicket);
        std::filesystem::create_directories(module_->WorkDirPath());
        std::ofstream(module_->ExamineeDbFile(), std::ios::binary)
            << schema::MakeExamineeTemplate(ExamineeDbKeyOf(settings_));
        module_->OpenExamineeDb();
        InitScoreRecords();
    }
    ~ExamFixture() override { dm = nullptr; }

    // A drawn question in the examinee database; nullopt leaves a column Null.
    void AddQuestion(const std::string& stNo, std::optional<std::string> stDa,
                     std::optional<std::string> ksda, std::optional<std::string> stDa1 = {}) {
        db::Statement s(module_->ksconn, G("insert into 考生试题 (st_no, st_da, ksda, st_da1) "
                                           "values (:no, :da, :ks, :da1)"));
        auto value = [](const std::optional<std::string>& v) {
            return v ? db::Value::text(*v) : db::Value();
        };
        s.setParam("no", db::Value::text(stNo));
        s.setParam("da", value(stDa));
        s.setParam("ks", value(ksda));
        s.setParam("da1", value(stDa1));
        s.execute();
    }
    void AddOperationQuestion(const std::string& stNo, const std::string& rules) {
        AddQuestion(stNo, std::nullopt, std::nullopt, rules);
    }

    // The stored value of a column of the examinee's row, read on the test's
    // own connection.
    db::Value Stored(const std::string& column) {
        db::Query q(bank_, G("select * from 考生信息 where zkh = :z"));
        q.setParam("z", db::Value::text(kTicket));
        q.open();
        EXPECT_EQ(q.recordCount(), 1);
        return q.isEmpty() ? db::Value() : q.field(column);
    }
    // The plain text of a section's stored record.
    std::string Record(int section) {
        return DecryptText(Stored(std::string(sections::ScoreColumn(section))).asText(), key());
    }
    // Stores a plain record as the exam would.
    void PutRecord(int section, const std::string& plain) { StoreSectionScore(section, plain); }
    void PutTotal(const std::string& plain) {
        db::Statement s(bank_, G("update 考生信息 set zf = :v where zkh = :z"));
        s.setParam("v", db::Value::text(EncryptText(plain, key())));
        s.setParam("z", db::Value::text(kTicket));
        s.execute();
    }
    std::string key() const { return G(settings_.FieldCipherKey); }
    std::filesystem::path workDir() const { return module_->WorkDirPath(); }

    TempDir dir_;
    Settings settings_;
    std::shared_ptr<db::Connection> bank_;
    std::unique_ptr<Tdm> module_;
};

}  // namespace exam_fixture
