#include "foundation/VerifiedSettingsFile.h"

#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileCheck.h"

#include <QDebug>
#include <QFile>
#include <QSettings>

VerifiedSettingsFile::VerifiedSettingsFile(QSettings& settings) : mSettings(settings) {}

void VerifiedSettingsFile::keepCurrentCopy()
{
    bool read = false;
    const QByteArray content = SettingsFileCheck::contentOf(mSettings.fileName(), read);
    if (read && SettingsFileCheck::stateOfContent(content) == SettingsFileCheck::State::Whole)
        mLastWhole = content;
}

// The settings writer puts one value on a line: the file read back holds a line for each key.
bool VerifiedSettingsFile::fileHoldsEveryValue() const
{
    bool read = false;
    const QByteArray content = SettingsFileCheck::contentOf(mSettings.fileName(), read);
    // A file that is gone holds nothing, which is right when the object holds nothing either.
    const bool gone = !QFile::exists(mSettings.fileName());
    const int written = read || gone ? SettingsFileCheck::valueCount(content) : -1;
    const int expected = int(mSettings.allKeys().size());
    if (written == expected)
        return true;
    qCritical() << "VerifiedSettingsFile" << mSettings.fileName() << "holds" << written << "values of" << expected
                << "after its sync";
    return false;
}

VerifiedSettingsFile::Outcome VerifiedSettingsFile::sync()
{
    keepCurrentCopy();
    mSettings.sync();
    if (mSettings.status() == QSettings::NoError && fileHoldsEveryValue()) {
        keepCurrentCopy();
        return Outcome::Written;
    }
    qCritical() << "VerifiedSettingsFile" << "cannot write" << mSettings.fileName() << "status" << mSettings.status();
    if (mLastWhole.isEmpty() || !replaceFileVerified(mSettings.fileName(), mLastWhole))
        return Outcome::Lost;
    qWarning() << "VerifiedSettingsFile" << "the last whole copy of" << mSettings.fileName() << "is back";
    return Outcome::PreviousKept;
}

const char* VerifiedSettingsFile::nameOf(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Written:
        return "written";
    case Outcome::PreviousKept:
        return "previous copy kept";
    case Outcome::Lost:
        return "lost";
    }
    return "unknown";
}
