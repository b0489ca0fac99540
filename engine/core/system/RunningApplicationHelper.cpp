/*
 * Reads a process's name from /proc, trying comm first and the exe link second.
 */
#include "core/system/RunningApplicationHelper.h"

#include <QFile>
#include <QFileInfo>

bool RunningApplicationHelper::getProcessName(int pid, QString& name)
{
    if (pid <= 0)
        return false;
    const QString process = QStringLiteral("/proc/%1/").arg(pid);
    QFile comm(process + QStringLiteral("comm"));
    if (comm.open(QIODevice::ReadOnly)) {
        // The kernel ends comm with a newline and cuts a program's longer name to 15 characters.
        name = QString::fromUtf8(comm.readAll()).trimmed();
        return true;
    }
    const QString executable = QFileInfo(process + QStringLiteral("exe")).symLinkTarget();
    if (executable.isEmpty())
        return false;
    name = QFileInfo(executable).fileName();
    return true;
}
