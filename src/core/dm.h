#pragma once
// The data module: the two database connections with their tables, queries and
// statements, the exam clock's timer and the exam state of one run. One
// instance serves the whole program through `dm`.

#include <QObject>
#include <QTimer>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "core/settings.h"
#include "platform/db/db.h"

class Tdm : public QObject {
    Q_OBJECT

public:
    // Everything starts closed: no connection, every dataset closed, the clock
    // timer stopped, every text empty and every number 0.
    explicit Tdm(Settings settings, QObject* parent = nullptr);
    ~Tdm() override;

    const Settings& settings() const { return settings_; }

    // Connections; null while not connected.
    std::shared_ptr<db::Connection> sysconn;  // system question bank
    std::shared_ptr<db::Connection> ksconn;   // examinee database

    db::Table TbKsxxk;               // 考生信息: on sysconn, later on ksconn
    db::Table TbKsStk;               // 考生试题 on ksconn
    db::Table TbMainFile;            // 附加文件 on sysconn
    db::Query FilterQuery;           // one section's questions, on ksconn (parameter v_stno)
    db::Query tkscQuery;             // the pool by pattern, on sysconn (parameter v_stno)
    db::Statement TimeUpdateQuery;   // stores zsj, on sysconn (vTime, vZkh)
    db::Statement UpdateScoreQuery;  // text set before each use, on sysconn
    db::Query ScoreQuery;            // the examinee's row, on sysconn (v_zkh)

    // The exam clock's timer: 1000 ms, stopped until the main window starts it.
    QTimer Timer1;

    // Exam state. Texts are GBK bytes.
    std::string TicketNo;      // zkh as stored in the bank
    std::string ExamineeName;  // xm
    std::string WorkDir;       // WorkRoot + "/" + TicketNo, no trailing separator
    std::int32_t RemainSeconds = 0;
    std::int32_t ExamStatus = 0;
    std::string ExamType;          // decrypted sysconfig 类型
    std::string ScoreDisplay;      // decrypted sysconfig 显示成绩
    std::string RetryPassword;     // decrypted sysconfig 重考密码
    std::string ContinuePassword;  // decrypted sysconfig 续考密码

    // Connects sysconn to the bank named by the setting BankPath with the key
    // SystemBankPassword and attaches TbKsxxk, TbMainFile, tkscQuery,
    // TimeUpdateQuery, UpdateScoreQuery and ScoreQuery to it (all closed). A
    // missing file, a file that is no database or a wrong key raise
    // DatabaseError naming the file, and the previous state is kept.
    void OpenSystemBank();

    // Connects ksconn to ExamineeDbFile() with the key ExamineeDbPassword and
    // attaches TbKsStk and FilterQuery to it (closed).
    void OpenExamineeDb();

    // Closes every dataset on ksconn, detaches them and drops the connection,
    // so that the file is no longer open (before the work folder is deleted).
    void CloseExamineeDb();

    // Closes TbKsxxk, attaches it to ksconn and opens it again: from here on it
    // shows the examinee database's 考生信息.
    void AttachKsxxkToExamineeDb();

    // The work folder of a ticket number (GBK), built from the setting WorkRoot.
    std::string WorkDirFor(const std::string& ticketNo) const;
    // WorkDir as a native path, and the examinee database file inside it.
    std::filesystem::path WorkDirPath() const;
    std::filesystem::path ExamineeDbFile() const;

    // The field cipher key (GBK bytes of the setting FieldCipherKey).
    std::string FieldKey() const;

private:
    Settings settings_;
};

// The program-wide data module; set by whoever creates it (the application,
// a test fixture), null before that.
extern Tdm* dm;
