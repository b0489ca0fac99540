/*
 * Applies face effects, the skin filter and the detection performance of a source to the current
 * media graph, and remembers by source id which effect is worn. An edit first loads that source's
 * effect id into m_currentFaceEffectId, then removes or replaces the effect and writes the result
 * back to the hash. The member is thus working state for one edit, while the hash is the lasting
 * record.
 */
#include "media/SourceFaceEffects.h"

#include "models/AVSource.h"

#include "core/param/KivGstBeautyFaceParam.h"
#include "media/KivMediaGraph.h"
#include "media/KivMediaResources.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace {

// The face effects by kind (1..16): each is a folder and a file of that name.
const char* const kFaceEffects[] = {
    "shameful_face", "cat_beard", "rabbit_ear", "big_moustache", "cat_mask", "little_devil",
    "toon_ears",     "black_cat", "sunglasses_hat", "afro",        "bow",      "crown",
    "wreath",        "pig",       "vampire",   "pipe",
};

QString faceEffectFile(int kind)
{
    // Kinds count from 1 and the array from 0: kind 1 gives "shameful_face", kind 16 gives "pipe",
    // while 0 and 17 give an empty path, which the caller treats as a missing file.
    if (kind < 1 || kind > int(std::size(kFaceEffects)))
        return QString();
    return KivMediaResources::faceEffectFile(QString::fromLatin1(kFaceEffects[kind - 1]));
}

} // namespace

SourceFaceEffects::SourceFaceEffects(KivMediaGraph* const& graph)
    : m_graph(graph)
{
}

void SourceFaceEffects::editFaceEffect(AVSource& source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    const int id = source.srcId;
    // Must come before removeFaceEffectOf(), which reads the member and would otherwise act on the
    // effect of the source edited last.
    m_currentFaceEffectId = m_faceEffectIds.value(id, -1);
    const QString models = KivMediaResources::faceModelsFolder();
    qDebug() << "current face effect id:" << m_currentFaceEffectId << "models:" << models;
    if (!QDir(models).exists()) {
        qCritical() << Q_FUNC_INFO << "face effect models not exist!";
        return;
    }
    // Kind 0 and a switched-off effect mean the same here: the source ends up without one.
    if (source.faceEffectType == 0 || !source.faceEffectIsEnable) {
        removeFaceEffectOf(id);
        return;
    }
    m_graph->enableFaceEffect(id, true);
    m_graph->setResourceFolder(id, models);
    const QString file = faceEffectFile(source.faceEffectType);
    // A missing or odd effect file leaves the current effect as it is.
    if (file.isEmpty() || !QFileInfo(file).isFile()) {
        if (source.faceEffectType == 1)
            qCritical() << "Shameful face is not existed." << file;
        qWarning() << Q_FUNC_INFO << "no effect file for kind" << source.faceEffectType;
        return;
    }
    // The file has been checked by now, so the old effect is given up when there is a file to
    // replace it with. It is taken off the source before it is deleted.
    if (m_currentFaceEffectId > 0) {
        m_graph->removeFaceEffect(id, m_currentFaceEffectId);
        m_graph->deleteFaceEffect(id, m_currentFaceEffectId);
    }
    m_currentFaceEffectId = m_graph->createFaceEffect(id, file);
    // An effect that was created but could not be added is deleted again, and -1 is remembered, so
    // effectOf() does not report an effect the source does not wear.
    if (m_currentFaceEffectId >= 0 && !m_graph->addFaceEffect(id, m_currentFaceEffectId)) {
        m_graph->deleteFaceEffect(id, m_currentFaceEffectId);
        m_currentFaceEffectId = -1;
    }
    m_graph->setFaceDetectionPerformance(id, source.faceEffectPerformance);
    // Stored after a failure too, as the old id was already deleted and must not be used again.
    m_faceEffectIds[id] = m_currentFaceEffectId;
}

void SourceFaceEffects::removeFaceEffectOf(int sourceId)
{
    // Expects m_currentFaceEffectId to hold the effect of this very source.
    if (m_currentFaceEffectId > 0) {
        m_graph->enableFaceEffect(sourceId, false);
        m_graph->removeFaceEffect(sourceId, m_currentFaceEffectId);
        m_graph->deleteFaceEffect(sourceId, m_currentFaceEffectId);
    }
    m_currentFaceEffectId = -1;
    m_faceEffectIds[sourceId] = -1;
}

void SourceFaceEffects::editSkinFilter(AVSource& source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    KivGstBeautyFaceParam param(source.filterSofteningSkinValue, source.filterWhiteningValue);
    // The enable flag travels with the two strengths, so switching the filter off takes the same
    // call as changing it.
    m_graph->enableBeautyFace(source.srcId, source.filterIsEnable, &param);
}

void SourceFaceEffects::getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step)
{
    // Without a graph the four outputs keep whatever the caller put in them.
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return;
    }
    m_graph->getFaceDetectionPerformanceSetting(minimum, maximum, defaultValue, step);
}

bool SourceFaceEffects::setFaceDetectionPerformance(int sourceId, int performance)
{
    qDebug() << Q_FUNC_INFO << "entry, source id:" << sourceId << "performance:" << performance;
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "graph is not exist!";
        return false;
    }
    // Goes to the graph alone. The record is not changed, and the next editFaceEffect() that
    // applies an effect sets the record's own value again.
    return m_graph->setFaceDetectionPerformance(sourceId, performance);
}
