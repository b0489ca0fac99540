#include "support/AppTestEnvironment.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QSettings>
#include <QStorageInfo>

#include "controls/RecordSpace.h"
#include "models/PlaybackListManager.h"

AppTestEnvironment::AppTestEnvironment()
{
    for (const QString& folder : {configFolder(), dataFolder(), tempFolder(), root() + "/home", root() + "/runtime"})
        QDir().mkpath(folder);
    QFile::setPermissions(root() + "/runtime", QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(root() + "/home"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configFolder()));
    qputenv("XDG_DATA_HOME", QFile::encodeName(dataFolder()));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(root() + "/runtime"));
    qputenv("TMPDIR", QFile::encodeName(tempFolder()));
    // The user's own keyring stays out of reach: a test that needs one starts its own.
    qunsetenv("DBUS_SESSION_BUS_ADDRESS");
    QCoreApplication::setApplicationName(QStringLiteral("Brevant Nova"));
}

QString AppTestEnvironment::configFolder() const { return root() + "/config"; }
QString AppTestEnvironment::dataFolder() const { return root() + "/data"; }
QString AppTestEnvironment::tempFolder() const { return root() + "/tmp"; }
QString AppTestEnvironment::settingsFolder() const { return configFolder() + "/Brevant Nova"; }
QString AppTestEnvironment::settingsFile(const QString& name) const { return settingsFolder() + "/" + name; }

void AppTestEnvironment::useReturningUser(const QString& canvasSize) const
{
    qputenv("BREVANT_NOVA_TEST_ANSWERS", "");
    QSettings common(settingsFile(QStringLiteral("common_setting")), QSettings::NativeFormat);
    common.setValue("is_first_run", false);
    common.setValue("sense_resolution", canvasSize);
    common.setValue("sense_framerate", "30");
    common.sync();
}

QString AppTestEnvironment::noRoomToRecord(const QString& folder)
{
    // The program keeps its reserve free and wants a minute of recording beside it; a minute at
    // 50 Mbit/s is more than any preset the tests record with.
    constexpr qint64 kRoom = RecordSpace::kReservedBytes + 60 * 50'000'000LL / 8;
    const QStorageInfo volume(folder);
    if (volume.isValid() && volume.bytesAvailable() >= kRoom)
        return QString();
    return QStringLiteral("the volume of %1 has %2 bytes free: the program records only with %3 free")
        .arg(folder)
        .arg(volume.bytesAvailable())
        .arg(kRoom);
}

QString AppTestEnvironment::useRecordsFolder() const
{
    QString records = root() + "/records/";
    QDir().mkpath(records);
    if (!noRoomToRecord(records).isEmpty()) {
        mMemoryRecords.emplace(QStringLiteral("/dev/shm/brevant-records-XXXXXX"));
        if (mMemoryRecords->isValid() && noRoomToRecord(mMemoryRecords->path()).isEmpty())
            records = mMemoryRecords->path() + "/";
    }
    PlaybackListManager* list = PlaybackListManager::getInstance();
    list->createPlaybckListFile();
    list->updateCurrentRecordPath(records);
    return records;
}

void AppTestEnvironment::writeFile(const QString& path, const QByteArray& content)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(content);
}

QByteArray AppTestEnvironment::readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

AVSource AppTestEnvironment::savedPicture(const QString& name, QColor color) const
{
    QImage picture(320, 180, QImage::Format_RGB32);
    picture.fill(color);
    AVSource image;
    image.type = AVSource::IMAGE;
    image.filePath = root() + QLatin1Char('/') + name + QStringLiteral(".png");
    image.title = name;
    if (!picture.save(image.filePath))
        image.filePath.clear();
    return image;
}
