/*
 * Sets up the exam's tables, queries and statements without a connection, then attaches them to
 * two databases. OpenSystemBank serves the bank side; once WorkDir is set, OpenExamineeDb connects
 * the examinee's file, and AttachKsxxkToExamineeDb can then switch TbKsxxk over to it. Both open
 * calls make the new connection before giving up the old one. CloseExamineeDb undoes the examinee
 * side.
 */
#include "core/dm.h"

#include <utility>

#include "core/keys.h"
#include "core/schema.h"
#include "core/statements.h"
#include "platform/text/gbk.h"

Tdm* dm = nullptr;

Tdm::Tdm(Settings settings, QObject* parent)
    : QObject(parent),
      TbKsxxk(schema::ExamineeInfo().tableName(), schema::ExamineeInfo().columnNames()),
      TbKsStk(schema::ExamineeQuestions().tableName(), schema::ExamineeQuestions().columnNames()),
      TbMainFile(schema::AttachedFiles().tableName(), schema::AttachedFiles().columnNames()),
      settings_(std::move(settings)) {
    FilterQuery.setSql(statements::SelectExamineeQuestions());
    FilterQuery.declareColumns(schema::ExamineeQuestions().columnNames());
    tkscQuery.setSql(statements::SelectBankQuestions());
    tkscQuery.declareColumns(schema::Questions().columnNames());
    TimeUpdateQuery.setSql(statements::UpdateRemainTime());
    ScoreQuery.setSql(statements::SelectExamineeRow());

    Timer1.setInterval(1000);
    Timer1.setSingleShot(false);
}

Tdm::~Tdm() {
    Timer1.stop();
    // Clears the global only while it points here, so destroying one instance cannot null a
    // pointer to another.
    if (dm == this) dm = nullptr;
}

void Tdm::OpenSystemBank() {
    // Open first: a failure leaves the current connection and datasets alone.
    auto conn = db::Connection::open(settings_.BankPath, SystemBankKeyOf(settings_));
    // TbKsxxk may be on ksconn by now; this call brings it back to the bank and leaves ksconn
    // open.
    TbKsxxk.close();
    TbMainFile.close();
    tkscQuery.close();
    ScoreQuery.close();
    sysconn = std::move(conn);
    TbKsxxk.setConnection(sysconn);
    TbMainFile.setConnection(sysconn);
    tkscQuery.setConnection(sysconn);
    TimeUpdateQuery.setConnection(sysconn);
    UpdateScoreQuery.setConnection(sysconn);
    ScoreQuery.setConnection(sysconn);
}

void Tdm::OpenExamineeDb() {
    if (WorkDir.empty()) throw DatabaseError("the examinee database has no work folder yet");
    auto conn = db::Connection::open(ExamineeDbFile(), ExamineeDbKeyOf(settings_));
    CloseExamineeDb();
    ksconn = std::move(conn);
    TbKsStk.setConnection(ksconn);
    FilterQuery.setConnection(ksconn);
}

void Tdm::CloseExamineeDb() {
    TbKsStk.close();
    TbKsStk.setConnection(nullptr);
    FilterQuery.close();
    FilterQuery.setConnection(nullptr);
    // TbKsxxk serves both databases, so it is released only when it is on ksconn; on the bank it
    // keeps its connection. Without the first test, two null connections would compare equal.
    if (ksconn && TbKsxxk.connection() == ksconn) {
        TbKsxxk.close();
        TbKsxxk.setConnection(nullptr);
    }
    ksconn.reset();
}

void Tdm::AttachKsxxkToExamineeDb() {
    if (!ksconn) throw DatabaseError("the examinee database is not open");
    TbKsxxk.close();
    TbKsxxk.setConnection(ksconn);
    TbKsxxk.open();
}

std::string Tdm::WorkDirFor(const std::string& ticketNo) const {
    std::string root = settings_.WorkRoot.string();
    while (root.size() > 1 && root.back() == '/') root.pop_back();
    // A root of "/" survives the loop and is emptied here, so ticket 123 gives "/123", not
    // "//123"; "/exam//" gives "/exam/123".
    if (root == "/") root.clear();
    return text::Utf8ToGbk(root) + "/" + ticketNo;
}

std::filesystem::path Tdm::WorkDirPath() const {
    return std::filesystem::path(text::GbkToUtf8(WorkDir));
}

std::filesystem::path Tdm::ExamineeDbFile() const { return WorkDirPath() / "考生题库.dat"; }

std::string Tdm::FieldKey() const { return FieldKeyOf(settings_); }
