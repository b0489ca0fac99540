/*
 * Hands keystone correction and keystone detection to the effects part, after looking the source
 * up. Enabling and disabling also pass a stage, a bundle of callbacks through which the effects
 * part asks about the source's state and has the graph change its elements. Queries and detector
 * calls need no stage. The reconnect and update functions at the end touch no element: the first
 * reports success, the second failure.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"
#include "effects/KivGstKeystoneCorrectionParam.h"

#define KIV_LOG_MODULE "BaseGraph"

using ZuririVEV::KEYSTONE_CORRECTION_TYPE;
using ZuririVEV::KivGstKeystoneCorrectionBaseParam;

// Both conditions must hold: a source that was created but is not in the graph gives false, and so
// does an attached one while the graph is stopped.
bool KivGstBaseGraph::isAttachedAndRunning(int sourceId)
{
    return mRunning && getSourceFromGraph(sourceId);
}

// The variant took the element-change lock for its change; its completion gives it back.
void KivGstBaseGraph::waitForElementChange()
{
    mElementChanges.waitForIdle();
}

KivGstGraphEffects::KeystoneStage KivGstBaseGraph::keystoneStage()
{
    // The lambdas capture this, so a stage must not be used after the graph is gone. Enabling and
    // disabling each build their own.
    return {[this](int sourceId) { return isAttachedAndRunning(sourceId); },
            [this](Source* source, KivGstKeystoneCorrectionBaseParam* param) {
                return reconnectKeystoneCorrection(source, param);
            },
            [this](int sourceId, float horizontal, float vertical) {
                return updateKeystoneCorrection(sourceId, horizontal, vertical);
            },
            mElementChanges};
}

bool KivGstBaseGraph::enableKeystoneCorrection(int sourceId,
                                               const KivGstKeystoneCorrectionBaseParam* param)
{
    // A null param skips the look-up, so the effects part gets a null source for it, just as it
    // does for an id that is not found.
    return KivGstGraphEffects::enableKeystone(sourceId, param ? findVideoSource(sourceId, false) : nullptr,
                                              param, keystoneStage());
}

bool KivGstBaseGraph::disableKeystoneCorrection(int sourceId)
{
    return KivGstGraphEffects::disableKeystone(sourceId, findCreatedSource(sourceId), keystoneStage());
}

bool KivGstBaseGraph::getKeystoneCorrectionParam(int sourceId,
                                                 KivGstKeystoneCorrectionBaseParam** param)
{
    return KivGstGraphEffects::keystoneParam(sourceId, findCreatedSource(sourceId), param);
}

bool KivGstBaseGraph::getKeystoneCorrectionStatus(int sourceId, bool& enabled,
                                                  KEYSTONE_CORRECTION_TYPE& type)
{
    return KivGstGraphEffects::keystoneStatus(sourceId, findCreatedSource(sourceId), enabled, type);
}

bool KivGstBaseGraph::createKeystoneDetector(int sourceId, const QString& path)
{
    return KivGstGraphEffects::createKeystoneDetector(sourceId, findVideoSource(sourceId, false), path);
}

bool KivGstBaseGraph::destroyKeystoneDetector(int sourceId)
{
    return KivGstGraphEffects::destroyKeystoneDetector(sourceId, findVideoSource(sourceId, false));
}

bool KivGstBaseGraph::detectKeystoneCorrectionPoints(int sourceId, ZuririVEV::KivGstQuad& quad)
{
    // mRunning is passed on and not tested here, so what detection does on a stopped graph is
    // decided in the effects part.
    return KivGstGraphEffects::detectKeystonePoints(sourceId, findVideoSource(sourceId, false), mRunning, quad);
}

bool KivGstBaseGraph::reconnectKeystoneCorrection(Source*, KivGstKeystoneCorrectionBaseParam*)
{
    // There is nothing to relink here, and that counts as success.
    return true;
}

bool KivGstBaseGraph::updateKeystoneCorrection(int, float, float)
{
    return false;
}
