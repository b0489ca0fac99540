#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "effects/ClassDescriptionHelper.h"
#include "effects/KivGstKeystoneCorrectionParam.h"
#include "source/Source.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::ClassDescriptionHelper;
using ZuririVEV::KEYSTONE_CORRECTION_TYPE;
using ZuririVEV::KEYSTONE_CORRECTION_TYPE_PERSPECTIVE;
using ZuririVEV::KEYSTONE_CORRECTION_TYPE_ROTATION;
using ZuririVEV::KivGstKeystoneCorrectionBaseParam;
using ZuririVEV::KivGstKeystoneCorrectionPerspectiveParam;
using ZuririVEV::KivGstKeystoneCorrectionRotationParam;

// Keystone correction applies to every kind of source but audio captures.
Source* KivGstBaseGraph::keystoneSource(int sourceId, LOG_LEVEL missingLevel)
{
    Source* source = findCreatedSource(sourceId);
    if (source && source->getType() != SOURCE_TYPE_AUDIO_CAPTURE)
        return source;
    KIVLOG(missingLevel, "Source ID [%d] not found", sourceId);
    return nullptr;
}

bool KivGstBaseGraph::isAttachedAndRunning(int sourceId)
{
    return mRunning && getSourceFromGraph(sourceId);
}

// The variant took the element-change lock for its change; its completion gives it back.
void KivGstBaseGraph::waitForElementChange()
{
    mElementChanges.waitForIdle();
}

bool KivGstBaseGraph::enableKeystoneCorrection(int sourceId,
                                               const KivGstKeystoneCorrectionBaseParam* param)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] %s", sourceId,
           ClassDescriptionHelper::toString(param).toUtf8().constData());
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Keystone correction param is NULL");
        return false;
    }
    Source* source = findVideoSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    switch (param->getType()) {
    case KEYSTONE_CORRECTION_TYPE_PERSPECTIVE:
        return enablePerspectiveKeystone(source, param);
    case KEYSTONE_CORRECTION_TYPE_ROTATION:
        return enableRotationKeystone(source, param);
    }
    KIVLOG(LOG_LEVEL_WARNING, "Not supported yet");
    return false;
}

bool KivGstBaseGraph::enablePerspectiveKeystone(Source* source,
                                                const KivGstKeystoneCorrectionBaseParam* param)
{
    const auto* perspective = dynamic_cast<const KivGstKeystoneCorrectionPerspectiveParam*>(param);
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    if (!perspective || (current && current->getType() != KEYSTONE_CORRECTION_TYPE_PERSPECTIVE)) {
        KIVLOG(LOG_LEVEL_ERROR, "You have to disable rotation keystone correction first");
        return false;
    }
    auto* copy = new KivGstKeystoneCorrectionPerspectiveParam(*perspective);
    if (current) {
        source->setKeystoneCorrection(copy);
        source->updateKeystoneCorrection(copy);
        return true;
    }
    // The source owns the copy from here on, also when the variant inserts no element.
    source->setKeystoneCorrection(copy);
    if (!isAttachedAndRunning(source->getId()))
        return true;
    if (!reconnectKeystoneCorrection(source, copy)) {
        // Nothing went in: the source keeps no setting it does not show.
        source->setKeystoneCorrection(nullptr);
        return false;
    }
    waitForElementChange();
    return true;
}

bool KivGstBaseGraph::enableRotationKeystone(Source* source,
                                             const KivGstKeystoneCorrectionBaseParam* param)
{
    const auto* rotation = dynamic_cast<const KivGstKeystoneCorrectionRotationParam*>(param);
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    if (!rotation || (current && current->getType() != KEYSTONE_CORRECTION_TYPE_ROTATION)) {
        KIVLOG(LOG_LEVEL_ERROR, "You have to disable perspective keystone correction first");
        return false;
    }
    source->setKeystoneCorrection(new KivGstKeystoneCorrectionRotationParam(*rotation));
    return updateKeystoneCorrection(source->getId(), rotation->horizontal, rotation->vertical);
}

bool KivGstBaseGraph::disableKeystoneCorrection(int sourceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = keystoneSource(sourceId, LOG_LEVEL_WARNING);
    if (!source)
        return false;
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    if (!current)
        return true;
    if (current->getType() == KEYSTONE_CORRECTION_TYPE_ROTATION) {
        updateKeystoneCorrection(sourceId, 0.0f, 0.0f);
        source->setKeystoneCorrection(nullptr);
        return true;
    }
    if (isAttachedAndRunning(sourceId)) {
        if (!reconnectKeystoneCorrection(source, nullptr))
            return false;
        waitForElementChange();
        return true;
    }
    source->setKeystoneCorrection(nullptr);
    return true;
}

bool KivGstBaseGraph::getKeystoneCorrectionParam(int sourceId,
                                                 KivGstKeystoneCorrectionBaseParam** param)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = keystoneSource(sourceId, LOG_LEVEL_ERROR);
    if (!source || !param)
        return false;
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    if (!current) {
        KIVLOG(LOG_LEVEL_ERROR, "keystone is not enabled");
        return false;
    }
    *param = current->clone().release();
    return true;
}

bool KivGstBaseGraph::getKeystoneCorrectionStatus(int sourceId, bool& enabled,
                                                  KEYSTONE_CORRECTION_TYPE& type)
{
    Source* source = keystoneSource(sourceId, LOG_LEVEL_ERROR);
    if (!source)
        return false;
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    enabled = current != nullptr;
    type = current ? current->getType() : static_cast<KEYSTONE_CORRECTION_TYPE>(-1);
    return true;
}

bool KivGstBaseGraph::createKeystoneDetector(int sourceId, const QString& path)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] Path [%s]", sourceId, path.toUtf8().constData());
    Source* source = findVideoSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    return source->createQuadDetector(path);
}

bool KivGstBaseGraph::destroyKeystoneDetector(int sourceId)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = findVideoSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    source->destroyQuadDetector();
    return true;
}

bool KivGstBaseGraph::detectKeystoneCorrectionPoints(int sourceId, ZuririVEV::KivGstQuad& quad)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = findVideoSource(sourceId, false);
    if (!source) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    if (!mRunning) {
        KIVLOG(LOG_LEVEL_ERROR, "Graph is not running.");
        return false;
    }
    return source->detectKeystoneCorrectionPoints(quad);
}

bool KivGstBaseGraph::reconnectKeystoneCorrection(Source*, KivGstKeystoneCorrectionBaseParam*)
{
    return true;
}

bool KivGstBaseGraph::updateKeystoneCorrection(int, float, float)
{
    return false;
}
