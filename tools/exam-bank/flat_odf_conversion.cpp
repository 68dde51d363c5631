/*
 * Checks a batch of Flat ODF sources, groups them by target format and has LibreOffice convert
 * each group in a process of its own. ConvertFlatOdf first puts the whole batch through
 * OfficeFormatFor and CheckFlatOdf, so a bad source stops the call before a process starts or an
 * old result is deleted. It then starts the runs, waits for them against one common deadline, and
 * judges them by exit code and output file. Position i means the same document in the sources, in
 * the converted list and in a Run's indexes.
 */
#include "exam-bank/flat_odf_conversion.h"

#include <QFile>
#include <QXmlStreamReader>
#include <algorithm>
#include <cctype>
#include <map>
#include <memory>
#include <set>
#include <system_error>

#include "platform/errors.h"
#include "platform/office/uno/office_process.h"
#include "platform/office/uno/office_profile.h"
#include "platform/shell/files.h"

namespace fs = std::filesystem;

namespace bank {

namespace {

// The cast to unsigned char is needed because std::tolower is undefined for negative values, which
// bytes above 0x7F have where char is signed.
std::string Lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The last lines of an office run's output, for a message.
std::string LogTail(const fs::path& log) {
    // The log only adds to an error that is already being reported, so an unreadable log gives an
    // empty text and not a second exception.
    std::string text;
    try {
        text = shell::ReadFileBytes(log);
    } catch (const std::exception&) {
        return {};
    }
    // LibreOffice says this on every run without Java; it explains nothing.
    const std::string noise =
        "Warning: failed to launch javaldx - java may not function correctly\n";
    for (std::size_t at; (at = text.find(noise)) != std::string::npos;)
        text.erase(at, noise.size());
    while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
    // Keeps the end of the output: a text of 1000 bytes loses its first 400 and gets "..." in
    // front.
    if (text.size() > 600) text = "..." + text.substr(text.size() - 600);
    return text.empty() ? std::string() : " (the office said: " + text + ")";
}

// LibreOffice takes anything it cannot read as plain text and converts that
// without complaint, so a broken source would become a document holding its
// own XML. Only a well-formed Flat ODF document of the kind its extension
// names goes on.
void CheckFlatOdf(const fs::path& source, const std::string& format) {
    // The keys are the non-empty results of OfficeFormatFor. at() below throws for anything else,
    // so an empty format must be refused before this function is called.
    static const std::map<std::string, QString> kMimeTypes = {
        {"doc", QStringLiteral("application/vnd.oasis.opendocument.text")},
        {"xls", QStringLiteral("application/vnd.oasis.opendocument.spreadsheet")},
        {"ppt", QStringLiteral("application/vnd.oasis.opendocument.presentation")}};
    const QString officeNs = QStringLiteral("urn:oasis:names:tc:opendocument:xmlns:office:1.0");
    QFile file(QString::fromStdString(source.string()));
    if (!file.open(QIODevice::ReadOnly))
        throw ExamError(source.string() + ": cannot read the file");
    QXmlStreamReader xml(&file);
    bool rootSeen = false;
    // Reading goes on after the root element has been checked, because the parser finds a fault
    // further down, such as a tag left open, only when it gets there. atEnd() also turns true on
    // an error, hence the hasError() test after the loop.
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement() || rootSeen) continue;
        rootSeen = true;
        // Compares the namespace URI and not the prefix, so a document that binds this namespace
        // to another prefix passes too.
        if (xml.namespaceUri() != officeNs || xml.name() != QStringLiteral("document"))
            throw ExamError(source.string() +
                            ": not a Flat ODF document (its root element is not "
                            "office:document)");
        const QString mime =
            xml.attributes().value(officeNs, QStringLiteral("mimetype")).toString();
        if (mime != kMimeTypes.at(format))
            throw ExamError(source.string() + ": a Flat ODF document of the type \"" +
                            mime.toStdString() + "\", where its extension asks for \"" +
                            kMimeTypes.at(format).toStdString() + "\"");
    }
    if (xml.hasError())
        throw ExamError(source.string() + ": not well-formed XML at line " +
                        std::to_string(xml.lineNumber()) + ": " + xml.errorString().toStdString());
    if (!rootSeen) throw ExamError(source.string() + ": not a Flat ODF document (no XML element)");
}

// One office run converting the sources of one format.
struct Run {
    std::string format;
    std::vector<std::size_t> sources;  // indexes into the caller's list
    fs::path log;
    std::unique_ptr<office::uno::OfficeProcess> process;
};

}  // namespace

std::string OfficeFormatFor(const fs::path& source) {
    static const std::map<std::string, std::string> kFormats = {
        {".fodt", "doc"}, {".fods", "xls"}, {".fodp", "ppt"}};
    const auto it = kFormats.find(Lower(source.extension().string()));
    return it == kFormats.end() ? std::string() : it->second;
}

std::vector<fs::path> ConvertFlatOdf(const std::vector<fs::path>& sources, const fs::path& outDir,
                                     const ConversionOptions& options) {
    std::vector<fs::path> converted;
    std::map<std::string, Run> runs;
    std::set<fs::path> targets;
    std::error_code ec;
    for (std::size_t i = 0; i < sources.size(); ++i) {
        const fs::path& source = sources[i];
        const std::string format = OfficeFormatFor(source);
        if (format.empty())
            throw ExamError(
                source.string() +
                ": not a Flat ODF source (.fodt, .fods or .fodp) that can be converted");
        if (!fs::is_regular_file(source, ec))
            throw ExamError(source.string() + ": no such file to convert");
        CheckFlatOdf(source, format);
        // Appending to the stem keeps inner dots: my.report.fodt becomes my.report.doc, where
        // replacing the stem's extension would give my.doc.
        fs::path target = outDir / source.stem();
        target += "." + format;
        // a/x.fodt and b/x.fodt both lead to x.doc and are refused, while x.fodt and x.fods give
        // x.doc and x.xls and may stand together.
        if (!targets.insert(target).second)
            throw ExamError(source.string() + ": another source would also be converted into " +
                            target.string());
        converted.push_back(target);
        Run& run = runs[format];
        run.format = format;
        run.sources.push_back(i);
    }
    if (sources.empty()) return converted;

    fs::create_directories(outDir, ec);
    if (ec) throw FileError(outDir.string() + ": cannot create the folder: " + ec.message());
    // Old results must go first: the check after the runs takes an existing, non-empty file as the
    // sign of success, and a leftover from an earlier call would pass it.
    for (const fs::path& target : converted) fs::remove(target, ec);

    // A profile of its own for each run: two offices on one profile would
    // hand their work to each other, and the user's own profile stays
    // untouched.
    for (auto& [format, run] : runs) {
        const fs::path profile = outDir / (".convert-profile-" + format);
        office::uno::OfficeProcess::Environment env;
        if (!options.fontAliases.empty())
            env.emplace_back("FONTCONFIG_FILE",
                             office::uno::WriteFontConfig(profile, options.fontAliases).string());
        std::vector<std::string> args = {
            "-env:UserInstallation=" + office::uno::ProfileUrl(profile),
            "--headless",
            "--norestore",
            "--nologo",
            "--convert-to",
            format,
            "--outdir",
            outDir.string()};
        // An absolute path does not depend on the working directory and cannot be taken for an
        // option when a file name begins with a dash.
        for (std::size_t i : run.sources) args.push_back(fs::absolute(sources[i]).string());
        run.log = outDir / (".convert-" + format + ".log");
        try {
            run.process = office::uno::OfficeProcess::start(options.program, args, env, run.log);
        } catch (const AutomationError& e) {
            // Runs started earlier in this loop are already working and would outlive the
            // exception. Entries not reached yet have no process, hence the null test.
            for (auto& [f, other] : runs)
                if (other.process) other.process->killGroup();
            throw AutomationError("LibreOffice (\"" + options.program +
                                  "\", the setting OfficeProgram) cannot be started to make the "
                                  ".doc, .xls and .ppt documents: " +
                                  e.what());
        }
    }

    // The runs share one deadline: with 180 s, a first wait of 100 s leaves 80 s for the next run.
    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    std::string failure;
    for (auto& [format, run] : runs) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (!run.process->waitEnded(std::max(left, std::chrono::milliseconds(0)))) {
            run.process->killGroup();
            run.process->waitEnded(std::chrono::seconds(10));
            // Only the first failure is kept, but the loop still waits for the other runs, since
            // their profiles are deleted afterwards.
            if (failure.empty())
                failure = sources[run.sources.front()].string() +
                          ": LibreOffice did not finish the conversion to ." + format + " within " +
                          std::to_string(options.timeout.count()) + " s" + LogTail(run.log);
            continue;
        }
        const std::optional<int> code = run.process->exitCode();
        for (std::size_t i : run.sources) {
            if (!failure.empty()) break;
            // A run without an exit code is judged by its output files alone.
            if (code && *code != 0)
                failure = sources[i].string() + ": LibreOffice ended with code " +
                          std::to_string(*code) + " while converting it to ." + format +
                          LogTail(run.log);
            else if (!fs::is_regular_file(converted[i], ec) || fs::file_size(converted[i], ec) == 0)
                failure = sources[i].string() + ": LibreOffice made no ." + format +
                          " document of it (is it a valid Flat ODF file?)" + LogTail(run.log);
        }
    }
    for (auto& [format, run] : runs) {
        // The profiles are large and of no further use.
        fs::remove_all(outDir / (".convert-profile-" + format), ec);
        // After a failure the logs of all runs stay in outDir for inspection.
        if (failure.empty()) fs::remove(run.log, ec);
    }
    if (!failure.empty()) throw AutomationError(failure);
    return converted;
}

}  // namespace bank
