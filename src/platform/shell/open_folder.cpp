#include "platform/shell/open_folder.h"

#include <QProcess>
#include <QString>
#include <QStringList>

#include "platform/errors.h"
#include "platform/shell/files.h"

namespace shell {

void OpenFolder(const std::filesystem::path& folder) {
    if (!FolderExists(folder)) {
        throw FileError("cannot open the folder " + folder.string() + ": it does not exist");
    }
    // Absolute, so that a name beginning with "-" is never taken for an option.
    const QString path = QString::fromStdString(std::filesystem::absolute(folder).string());
    // The file manager starts in the folder itself, as the examinee expects.
    if (!QProcess::startDetached(QStringLiteral("xdg-open"), QStringList{path}, path)) {
        throw FileError("cannot open the folder " + folder.string() +
                        ": xdg-open could not be started (is xdg-utils installed?)");
    }
}

}  // namespace shell
