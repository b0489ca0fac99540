// Applying an edited canvas source: the page's entry point and the engine source swap.
#include "capture/MainPage.h"

#include "capture/SourceEditing.h"
#include "models/AVSourceController.h"

#include <QDebug>

void MainPage::editAVSource(AVSource& source)
{
    m_sourceEditing->editAVSource(source);
}

// Deletes the device's engine source and creates it anew. An unconfirmed deletion creates nothing:
// the record is kept without engine source rather than given a second one. False: graph gone.
bool MainPage::replaceDeviceEngineSource(int oldId, AVSource& source)
{
    const int index2 = AVSourceController::findIndexbySrcId(m_scene->records(), oldId, source.createdTime);
    if (index2 >= 0) {
        qDebug() << Q_FUNC_INFO << "reset source id before deleting source!";
        m_scene->records()[index2].srcId = -1;
        source.srcId = -1;
    }
    deleteSource(oldId);
    qDebug() << Q_FUNC_INFO << "Waiting for deleting sources finished";
    if (!waitForSourceStatus(true))
        return false;
    if (m_waitingForSource) {
        qCritical() << Q_FUNC_INFO << "time out for deleting sources!!!";
        return true;
    }
    m_waitingForSource = true;
    createAVSource(&source);
    qDebug() << Q_FUNC_INFO << "Waiting for adding sources finished";
    if (!waitForSourceStatus(true))
        return false;
    if (m_waitingForSource)
        qCritical() << Q_FUNC_INFO << "time out for adding sources!!!";
    return true;
}

