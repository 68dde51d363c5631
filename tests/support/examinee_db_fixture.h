#pragma once
// A data module over a fresh examinee database in a temp folder, with no
// system bank: what the objective answer code and its windows read and write.

#include <gtest/gtest.h>

#include <filesystem>

#include "core/dm.h"
#include "core/keys.h"
#include "core/schema.h"
#include "core/settings.h"
#include "platform/db/db.h"
#include "support/temp_dir.h"

class ExamineeDbFixture : public ::testing::Test {
protected:
    ExamineeDbFixture() : module(MakeSettings(dir)) {
        dm = &module;
        module.WorkDir = module.WorkDirFor("AB123456789");
        std::filesystem::create_directories(module.WorkDirPath());
        auto conn =
            db::Connection::create(module.ExamineeDbFile(), ExamineeDbKeyOf(module.settings()));
        schema::CreateExamineeTables(*conn);
        conn.reset();
        module.OpenExamineeDb();
    }
    ~ExamineeDbFixture() override { dm = nullptr; }

    static Settings MakeSettings(const TempDir& dir) {
        Settings s;
        s.WorkRoot = dir / "work";
        s.BankPath = dir / "bank.mdb";
        return s;
    }

    TempDir dir;
    Tdm module;
};
