#include "capture/MainPage.h"

#include "accounts/CdnStreamingManager.h"
#include "capture/WidgetVideo.h"
#include "foundation/KivTestAnswers.h"
#include "foundation/MainWindow.h"
#include "media/KivMediaGraph.h"
#include "models/AVSourceController.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QListWidget>
#include <QMessageBox>
#include <QSettings>

namespace {

const char* const kCanvasResolutionKey = "pip_source_canvas_resolution";

// The saved scene of a preview mode; empty for a mode that has none.
QString sceneName(int mode)
{
    if (mode == PREVIEW_MODE_SINGLE)
        return QStringLiteral("single_default");
    if (mode == PREVIEW_MODE_MULTIPLE)
        return QStringLiteral("multiple_default");
    return QString();
}

} // namespace

void MainPage::loadAVSources()
{
    const QString scene = sceneName(m_previewMode);
    if (scene.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not preview mode:" << m_previewMode;
        return;
    }
    qDebug("%s load pip source, senseName: %s", Q_FUNC_INFO, qPrintable(scene));
    const bool multiple = m_previewMode == PREVIEW_MODE_MULTIPLE;
    m_scene->load(multiple, scene);
    if (m_scene->loadRefused())
        showSceneTooLarge();
    if (multiple)
        resizeAVSourcebyCanvas(storedCanvasSize());
}

void MainPage::showSceneTooLarge()
{
    QMessageBox box;
    box.setIcon(QMessageBox::Warning);
    box.setText(QCoreApplication::translate("QObject", "LAB_FAIL_SCENE_TOO_LARGE"));
    KivTestAnswers::exec(box, "scenetoolarge");
}

// The canvas size saved with the multiple scene; the invalid size -1 x -1 when none is stored.
QSize MainPage::storedCanvasSize()
{
    const QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
    return settings.value(QLatin1String(kCanvasResolutionKey), QSize(-1, -1)).toSize();
}

void MainPage::saveAVSources()
{
    const QString scene = sceneName(m_previewMode);
    if (scene.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "not preview mode";
        return;
    }
    if (m_previewMode == PREVIEW_MODE_MULTIPLE) {
        QSettings settings(MainWindow::getCommonSettingsFilePath(), QSettings::NativeFormat);
        settings.setValue(QLatin1String(kCanvasResolutionKey), getMiltiplePreviewResolution());
    }
    qDebug("%s save pip source, count: %d", Q_FUNC_INFO, int(m_scene->records().size()));
    m_scene->save(scene);
}

int MainPage::hasDeviceSourceSaved(AVSource source)
{
    for (int i = 0; i < m_scene->records().size(); ++i) {
        if (m_scene->records()[i].type == source.type && m_scene->records()[i].deviceId == source.deviceId)
            return i;
    }
    return -1;
}

bool MainPage::isAVSourceExist(AVSource& source)
{
    switch (source.type) {
    case AVSource::VIDEO_DEVICE:
        for (const QString& id : getVideoDeviceIdList()) {
            if (getVideoDeviceById(id).id == source.deviceId)
                return true;
        }
        return false;
    case AVSource::AUDIO_DEVICE:
        for (const QString& id : getAudioDeviceIdList()) {
            if (getAudioDeviceById(id).id == source.deviceId)
                return true;
        }
        return false;
    case AVSource::TEXT:
    case AVSource::SCREEN_CAPTURE:
        return true;
    case AVSource::IMAGE:
    case AVSource::FILM: {
        const QFileInfo file(source.filePath);
        return file.exists() && file.isFile();
    }
    case AVSource::CHAT_ROOM:
        if (CdnStreamingManager::getInstance()->getCurrentCdnType() != CdnStreamingManager::CDN_TYPE_RESTREAM)
            qInfo() << "current platform is not Restream";
        return true;
    }
    return false;
}

int MainPage::getCurrentFilmStatus()
{
    if (!m_graph || m_videoSource.type != AVSource::FILM || !m_videoSource.isMediaReady)
        return FILM_STATE_STOPPED;
    FILM_STATE state = FILM_STATE_STOPPED;
    return m_graph->getFilmState(m_videoSource.srcId, state) ? state : FILM_STATE_STOPPED;
}

void MainPage::updateListWidgetOfPipSrc()
{
    qDebug("%s entry, pip source list, count(%x)", Q_FUNC_INFO, unsigned(m_scene->records().size()));
    if (m_videoWidget)
        m_videoWidget->hideBorder();
    hideSourceMessage();
    if (!m_listWidgetAVSource)
        return;
    m_listWidgetAVSource->clear();
    for (int i = 0; i < m_scene->records().size(); ++i) {
        const AVSource& source = m_scene->records()[i];
        if (source.type == AVSource::AUDIO_DEVICE) {
            qDebug("%s index:%d is audio device", Q_FUNC_INFO, i);
            continue;
        }
        qDebug("%s add (%d:%s) to pip source", Q_FUNC_INFO, source.srcId, qPrintable(source.title));
        auto* item = new QListWidgetItem(source.title);
        item->setData(Qt::UserRole,
                      QStringList{QString::number(source.srcId), QString::number(source.createdTime)});
        m_listWidgetAVSource->insertItem(0, item);
    }
    const QList<QListWidgetItem*> selected = m_listWidgetAVSource->selectedItems();
    if (selected.isEmpty())
        return;
    const QStringList identity = selected.first()->data(Qt::UserRole).toStringList();
    const int index = AVSourceController::findIndexbySrcId(m_scene->records(), identity.value(0).toInt(),
                                                           identity.value(1).toLongLong());
    qDebug("%s index(%d) of list widget to index(%d) of source list", Q_FUNC_INFO,
           m_listWidgetAVSource->row(selected.first()), index);
    if (index < 0)
        return;
    m_videoSource = m_scene->records()[index];
    qDebug() << Q_FUNC_INFO << "move and resize border";
    showBorder(QRect(QPoint(m_videoSource.x, m_videoSource.y),
                     QPoint(m_videoSource.x + m_videoSource.width - 1, m_videoSource.y + m_videoSource.height - 1)));
}

void MainPage::updateVideoSourceToList(AVSource& source)
{
    const int index = hasDeviceSourceSaved(source);
    if (index < 0)
        return;
    qDebug() << Q_FUNC_INFO << "update device:" << source.title;
    qDebug() << Q_FUNC_INFO << "update resolution:" << source.deviceSourceWidth << " X " << source.deviceSourceHeight;
    m_scene->records().replace(index, source);
}
