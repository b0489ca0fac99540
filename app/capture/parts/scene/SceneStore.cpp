/*
 * Loads and saves the capture scene under the name that belongs to the current preview mode, and
 * answers questions about the scene's records. In multiple mode the canvas size is kept in the
 * common settings file as well, so that a later load can scale the sources from the canvas they
 * were placed on. The store holds no scene of its own: records, mode, canvas size and device
 * lookups come from the host. A save() in multiple mode replaces the stored size, so load() has to
 * run first for the scaling to start from the old canvas.
 */
#include "capture/parts/scene/SceneStore.h"

#include "accounts/store/CdnStreamingManager.h"
#include "capture/parts/scene/CaptureScene.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"
#include "media/ScreenShares.h"
#include "models/PreviewTypes.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QMessageBox>
#include <QSettings>

namespace {

const char* const kCanvasResolutionKey = "pip_source_canvas_resolution";

// The saved scene of a preview mode; empty for a mode that has none.
QString storedSceneName(int mode)
{
    if (mode == PREVIEW_MODE_SINGLE)
        return QStringLiteral("single_default");
    if (mode == PREVIEW_MODE_MULTIPLE)
        return QStringLiteral("multiple_default");
    return QString();
}

} // namespace

SceneStore::SceneStore(SceneStoreHost& host)
    : m_host(host)
{
}

// A mode without a saved scene leaves the host's scene as it is and logs the mode.
void SceneStore::load()
{
    const int mode = m_host.previewMode();
    const QString scene = storedSceneName(mode);
    if (scene.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not preview mode:" << mode;
        return;
    }
    qDebug("%s load pip source, senseName: %s", Q_FUNC_INFO, qPrintable(scene));
    const bool multiple = mode == PREVIEW_MODE_MULTIPLE;
    m_host.scene().load(multiple, scene);
    if (m_host.scene().loadRefused())
        showSceneTooLarge();
    // Scaling follows the load because it works on the loaded records. Single mode stores no
    // canvas size, so nothing is scaled there.
    if (multiple)
        m_host.scaleSceneFrom(storedCanvasSize());
}

void SceneStore::showSceneTooLarge()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(QCoreApplication::translate("QObject", "LAB_FAIL_SCENE_TOO_LARGE"));
    KivTestAnswers::exec(box, "scenetoolarge");
}

QSize SceneStore::storedCanvasSize()
{
    const QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    // Without a stored value the default comes back, which equals no real canvas, so the first
    // save() in multiple mode writes the size.
    return settings.value(QLatin1String(kCanvasResolutionKey), QSize(-1, -1)).toSize();
}

void SceneStore::save()
{
    const int mode = m_host.previewMode();
    const QString scene = storedSceneName(mode);
    if (scene.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not preview mode";
        return;
    }
    // The canvas size shares the scene's file: written only when it changed, the file is written once.
    if (mode == PREVIEW_MODE_MULTIPLE && storedCanvasSize() != m_host.canvasSize()) {
        // With 1280x720 stored and a 1920x1080 canvas the new size is written; with equal sizes
        // this block is skipped and the scene is still saved below.
        QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
        settings.setValue(QLatin1String(kCanvasResolutionKey), m_host.canvasSize());
    }
    qDebug("%s save pip source, count: %d", Q_FUNC_INFO, int(m_host.scene().sources().size()));
    m_host.scene().save(scene);
}

int SceneStore::deviceRecordIndex(const AVSource& source)
{
    // Compares kind and device, not the engine id, so a record is found also while its srcId is
    // -1. Among duplicates the lowest index wins.
    const QList<AVSource>& records = m_host.scene().sources();
    for (int i = 0; i < records.size(); ++i) {
        if (records[i].type == source.type && records[i].deviceId == source.deviceId)
            return i;
    }
    return -1;
}

void SceneStore::updateDeviceRecord(const AVSource& source)
{
    const int index = deviceRecordIndex(source);
    if (index < 0)
        return;
    qDebug() << Q_FUNC_INFO << "update device:" << source.title;
    qDebug() << Q_FUNC_INFO << "update resolution:" << source.deviceSourceWidth << " X " << source.deviceSourceHeight;
    // The source is handed over whole, not just its device fields, so the caller has to pass a
    // complete record. This method does not call save().
    m_host.scene().replace(index, source);
}

bool SceneStore::sourceExists(const AVSource& source)
{
    const SourceKind* kind = sourceKindOf(source.type);
    if (!kind)
        return false;
    if (isStreamChatKind(source.type) &&
        CdnStreamingManager::getInstance()->getCurrentCdnType() != CdnStreamingManager::CDN_TYPE_RESTREAM)
        qInfo() << "current platform is not Restream";
    switch (kind->need) {
    case SourceNeed::VideoDevice:
        return m_host.videoDevicePresent(source.deviceId);
    case SourceNeed::AudioDevice:
        return m_host.audioDevicePresent(source.deviceId);
    case SourceNeed::File: {
        // A directory at the path counts as missing, as does a file deleted since the record was
        // made.
        const QFileInfo file(source.filePath);
        return file.exists() && file.isFile();
    }
    case SourceNeed::Nothing:
        return true;
    case SourceNeed::DesktopShare:
        return !ScreenShares::instance().isEnded(source);
    }
    return false;
}
