#pragma once
// A system question bank in a temp folder, a data module on it, and a message
// recorder answering every box: what the login window and the exam-mode
// dialog need around them.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/keys.h"
#include "core/schema.h"
#include "core/settings.h"
#include "platform/db/db.h"
#include "platform/text/gbk.h"
#include "platform/ui/message_recorder.h"
#include "support/save_shot.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"

inline std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

class LoginFixture : public ::testing::Test {
protected:
    LoginFixture() {
        settings.BankPath = dir / "bank.mdb";
        settings.WorkRoot = dir / "work";
        std::filesystem::create_directories(settings.WorkRoot);
        bank = schema::CreateSystemBank(settings.BankPath, settings);
        module = std::make_unique<Tdm>(settings);
        dm = module.get();
        dm->OpenSystemBank();
    }
    ~LoginFixture() override {
        module.reset();
        dm = nullptr;
    }

    std::string Cipher(const std::string& plainGbk) const {
        return EncryptText(plainGbk, FieldKeyOf(settings));
    }
    std::string Plain(const std::string& cipher) const {
        return DecryptText(cipher, FieldKeyOf(settings));
    }

    // An examinee row; status and zf are given plain (enciphered here) or left Null.
    void addExaminee(const std::string& zkh, const std::string& xmUtf8, int zsj,
                     std::optional<std::string> status, std::optional<std::string> zf = {}) {
        db::Statement s(bank, G("insert into 考生信息 (zkh, xm, zsj, status, zf) "
                                "values (:zkh, :xm, :zsj, :status, :zf)"));
        s.setParam("zkh", db::Value::text(zkh));
        s.setParam("xm", db::Value::text(G(xmUtf8)));
        s.setParam("zsj", db::Value::integer(zsj));
        s.setParam("status", status ? db::Value::text(Cipher(*status)) : db::Value());
        s.setParam("zf", zf ? db::Value::text(Cipher(*zf)) : db::Value());
        s.execute();
    }

    // Writes a stored column of an examinee row as it stands (no cipher).
    void setRaw(const std::string& zkh, const std::string& column, const std::string& value) {
        db::Statement s(bank, G("update 考生信息 set " + column + " = :v where zkh = :zkh"));
        s.setParam("v", db::Value::text(value));
        s.setParam("zkh", db::Value::text(zkh));
        s.execute();
    }

    // The sysconfig row; texts in UTF-8, all but the strategy enciphered.
    void setConfig(const std::string& type, const std::string& display, const std::string& retry,
                   const std::string& resume,
                   const std::string& strategy = "1,单项选择题,1,1,A%,2,") {
        db::Statement s(bank, G("insert into sysconfig (名称, 类型, 显示成绩, 重考密码, 续考密码, "
                                "试题策略) values (:n, :t, :d, :r, :c, :s)"));
        s.setParam("n", db::Value::text(G("测试考试")));
        s.setParam("t", db::Value::text(Cipher(G(type))));
        s.setParam("d", db::Value::text(Cipher(G(display))));
        s.setParam("r", db::Value::text(Cipher(G(retry))));
        s.setParam("c", db::Value::text(Cipher(G(resume))));
        s.setParam("s", db::Value::text(G(strategy)));
        s.execute();
    }

    void addQuestion(const std::string& stNo, const std::string& lrUtf8) {
        db::Statement s(bank, G("insert into 试题 (st_no, st_lr, st_da) values (:no, :lr, '1')"));
        s.setParam("no", db::Value::text(stNo));
        s.setParam("lr", db::Value::text(G(lrUtf8)));
        s.execute();
    }

    // The stored value of one column of an examinee's row in the bank.
    std::string storedField(const std::string& zkh, const std::string& column) {
        db::Query q(bank, G("select * from 考生信息 where zkh = :zkh"));
        q.setParam("zkh", db::Value::text(zkh));
        q.open();
        if (q.isEmpty()) return "<no row>";
        return q.fieldText(G(column));
    }

    std::filesystem::path workDirOf(const std::string& zkh) const {
        return settings.WorkRoot / zkh;
    }

    TempDir dir;
    Settings settings;
    std::shared_ptr<db::Connection> bank;
    std::unique_ptr<Tdm> module;
    ui::MessageRecorder messages;
};
