/*
 * Gives a test its own bank to fill and query. Constructing BankFixture sets the paths, makes the
 * work folder and creates the bank; the add functions then insert rows through the open
 * connection, converting Chinese text from UTF-8 to GBK.
 */
#pragma once
// A fresh system question bank in a temp folder, with settings pointing at it.

#include <filesystem>
#include <memory>
#include <string>

#include "core/schema.h"
#include "core/settings.h"
#include "platform/db/db.h"
#include "platform/text/gbk.h"
#include "support/temp_dir.h"

inline std::string G(std::string_view utf8) { return text::Utf8ToGbk(utf8); }

struct BankFixture {
    // Declared first and so destroyed last, after the fixture has released its bank connection.
    TempDir dir;
    Settings settings;  // the built-in keys; paths below the temp folder
    std::shared_ptr<db::Connection> bank;

    BankFixture() {
        settings.BankPath = dir / "bank.mdb";
        settings.WorkRoot = dir / "work";
        std::filesystem::create_directories(settings.WorkRoot);
        // Needs the paths assigned above, since the settings are passed along with the bank's
        // path.
        bank = schema::CreateSystemBank(settings.BankPath, settings);
    }

    void addExaminee(const std::string& zkh, const std::string& xmUtf8, int zsj) {
        // The SQL itself is converted too, because the table name is Chinese.
        db::Statement s(bank, G("insert into 考生信息 (zkh, xm, zsj) values (:zkh, :xm, :zsj)"));
        s.setParam("zkh", db::Value::text(zkh));
        s.setParam("xm", db::Value::text(G(xmUtf8)));
        s.setParam("zsj", db::Value::integer(zsj));
        s.execute();
    }

    void addQuestion(const std::string& stNo, const std::string& lrUtf8) {
        db::Statement s(bank, G("insert into 试题 (st_no, st_lr) values (:no, :lr)"));
        s.setParam("no", db::Value::text(stNo));
        s.setParam("lr", db::Value::text(G(lrUtf8)));
        s.execute();
    }
};
