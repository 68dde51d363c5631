/*
 * Grades the whole exam and then picks how it ends for the examinee. FinishExam turns each failure
 * on the way into either an entry of the grading report or an error text, so a single check
 * afterwards chooses between the incomplete message and the normal windows. The total shown comes
 * from the database, read back through dm's shared ScoreQuery after grading. The action that ends
 * the program sits in one replaceable function object.
 */
#include "exam/ui/finish_exam.h"

#include <QCoreApplication>
#include <QLabel>
#include <QMetaObject>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <exception>
#include <string>
#include <utility>

#include "core/dm.h"
#include "core/field_cipher.h"
#include "core/statements.h"
#include "exam/ui/disp_answer.h"
#include "exam/ui/frm_exit.h"
#include "exam/ui/main_form.h"
#include "grading/int_text.h"
#include "grading/ui/frm_in_process.h"
#include "grading/ui/process_manager.h"
#include "platform/errors.h"
#include "platform/text/gbk.h"
#include "platform/ui/message_box.h"
#include "scoring/ui/score_form.h"

namespace {

// The data module holds these settings as GBK bytes, so the UTF-8 literals are converted before
// comparing; a direct comparison would not match.
bool IsMockShownHere() {
    return dm->ExamType == text::Utf8ToGbk("模拟考试") &&
           dm->ScoreDisplay == text::Utf8ToGbk("客户端");
}

bool IsFormal() { return dm->ExamType == text::Utf8ToGbk("正式考试"); }

// Without an application object there is no event loop to end, and the call does nothing.
void DefaultProgramEnd() {
    if (QCoreApplication* app = QCoreApplication::instance())
        QMetaObject::invokeMethod(
            app, [] { QCoreApplication::exit(0); }, Qt::QueuedConnection);
}

// A local static is built at first use, so the request is there whenever it is asked for.
// FinishExam and SetProgramEndRequest share it through the reference.
ProgramEndRequest& EndRequest() {
    static ProgramEndRequest request = DefaultProgramEnd;
    return request;
}

// The stored total of dm->TicketNo: zf read through ScoreQuery, deciphered
// and converted to a whole number. Raises DatabaseError without a row and
// ConversionError when zf does not decipher or holds no number.
std::int64_t ReadStoredTotal() {
    db::Query& q = dm->ScoreQuery;
    q.close();
    q.clearParams();
    q.setParam(statements::kTicket, db::Value::text(dm->TicketNo));
    q.open();
    const std::string zf = q.fieldText("zf");
    // zf is a copy, so the query can be closed before the conversion; a total that fails to
    // convert then leaves no open result behind.
    q.close();
    return StrToInt(DecryptText(zf, dm->FieldKey()));
}

// The examinee's names of the sections, for the message.
QString SectionTitle(int section) {
    switch (section) {
        case 0:
            return QStringLiteral("单项选择题");
        case 1:
            return QStringLiteral("多项选择题");
        case 2:
            return QStringLiteral("打字题");
        case 3:
            return QStringLiteral("Windows操作题");
        case 4:
            return QStringLiteral("Word操作题");
        case 5:
            return QStringLiteral("Excel操作题");
        case 6:
            return QStringLiteral("PowerPoint操作题");
        default:
            return QStringLiteral("第%1部分").arg(section);
    }
}

// One message for the examinee, with what went wrong for the invigilator
// below it.
void ReportIncomplete(const GradingReport& report, const std::string& error) {
    QStringList what;
    for (const SectionFailure& failure : report.failures)
        what << SectionTitle(failure.section) + QStringLiteral("未能评分");
    // A total that was not stored outranks a read error, so at most one of these two phrases joins
    // the failed sections.
    if (!report.totalStored)
        what << QStringLiteral("总分未能保存");
    else if (!error.empty())
        what << QStringLiteral("总分未能读出");

    QString details = QString::fromStdString(report.Summary()).trimmed();
    if (!error.empty()) {
        if (!details.isEmpty()) details += QLatin1Char('\n');
        details += QStringLiteral("error: ") + QString::fromStdString(error);
    }
    const QString message = QStringLiteral("考试评分没有全部完成（") +
                            what.join(QStringLiteral("，")) +
                            QStringLiteral("）。\n请不要离开座位，举手报告监考老师！") +
                            QStringLiteral("\n\n供监考老师参考：\n") + details;
    ui::ShowMessage(message, QStringLiteral("提示:"));
}

// The detail window is handed in as a function. The main window is hidden at this point, and the
// form's return request brings it back while the form is still running modally.
void ShowScoreWindow() {
    TScoreForm ScoreForm(TfrmDispAnswer::ShowGradeDetail);
    QObject::connect(&ScoreForm, &TScoreForm::returnRequested, [] {
        if (MainForm) MainForm->show();
    });
    ScoreForm.exec();
}

// Only a total of exactly 0 gets the warning text: 0 names the zero score, 1 or 85 gives the plain
// farewell.
void ShowFinalMessage(std::int64_t total) {
    TfrmExit frmExit;
    frmExit.Label1->setText(
        total != 0 ? QStringLiteral("           考试成功结束，请离开考场！          ")
                   : QStringLiteral("注意考生成绩为：0分!  考试成功结束，请离开考场！"));
    frmExit.exec();
}

}  // namespace

// An empty request is swapped for the default first, because calling an empty std::function
// throws. The returned value lets a caller put the earlier request back.
ProgramEndRequest SetProgramEndRequest(ProgramEndRequest request) {
    if (!request) request = DefaultProgramEnd;
    return std::exchange(EndRequest(), std::move(request));
}

void FinishExam() { FinishExam(SectionGraders::WithOffice()); }

void FinishExam(const SectionGraders& graders) {
    GradingReport report;
    std::string error;
    std::int64_t total = 0;
    try {
        // Thrown inside the try, so a null dm ends in the message below and the later reads of dm
        // are not reached.
        if (!dm) throw ExamError("the data module has not been created");
        TfrmInProcess* progress = TProcessManager::ShowProgress(std::string(), 0, 100, -1);
        try {
            // Grades every section in order and then stores the total; a
            // failed section is reported, never raised.
            report = GradeAllSections(progress, graders);
        } catch (...) {
            // The progress window is closed on this path too, before the error travels on to the
            // message.
            TProcessManager::CloseProgress(progress);
            throw;
        }
        TProcessManager::CloseProgress(progress);
        total = ReadStoredTotal();
    } catch (const std::exception& e) {
        error = e.what();
    } catch (...) {
        error = "unknown error";
    }

    if (!report.ok() || !error.empty()) {
        ReportIncomplete(report, error);
        EndRequest()();
        return;
    }

    // ExamType can equal only one of the two names, so at most one of the windows appears.
    if (IsMockShownHere()) ShowScoreWindow();
    if (!IsFormal()) return;
    ShowFinalMessage(total);
}
