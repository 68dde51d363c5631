#pragma once
// Writing a checked import into a bank: the checks that need the bank (numbers
// already there), then every row in one transaction, so that a bank either
// takes the whole file or nothing of it.

#include <memory>
#include <string>

#include "exam-bank/import_plan.h"
#include "platform/db/db.h"

namespace bank {

struct ImportSummary {
    int examinees = 0;
    int questions = 0;
    int files = 0;
    bool config = false;
};

// Raises ImportError when an entry clashes with the bank (ticket number,
// question number or Guid already there, a second sysconfig row, a work-file
// line naming a Guid that neither the file nor the bank holds); DatabaseError
// when the engine refuses a row (then nothing is written either).
ImportSummary ImportIntoBank(const std::shared_ptr<db::Connection>& conn, const ImportPlan& plan,
                             const std::string& fieldKeyGbk);

}  // namespace bank
