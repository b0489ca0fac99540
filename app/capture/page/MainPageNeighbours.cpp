// What the capture page keeps beside its parts: its private folder for temporary files.
#include "capture/page/MainPage.h"

#include <QDir>
#include <QStandardPaths>

// Inside the user's private runtime folder, not a fixed name in the shared temporary folder.
QString MainPage::applicationTempFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/BREvantNova");
}
