/*
 * Switches keystone correction on and off for a source, reports it, and runs the quad detector
 * that finds its points. The setting lives in the source, which holds one kind at a time:
 * perspective is done by an element in the pipeline, rotation by two values handed to
 * stage.update. Enabling therefore first checks the kind already set, and changing kinds means
 * disabling first. For a live source, perspective changes go through stage.reconnect and then wait
 * until the element change is complete. The stage callbacks do the pipeline work, so these methods
 * decide only what to ask for and what to keep.
 */
#include "graph/parts/KivGstGraphEffects.h"
#include "graph/parts/KivGstGraphElementChanges.h"

#include "core/logging/KivGstLog.h"
#include "effects/GlslRepository.h"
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
Source* KivGstGraphEffects::keystoneSource(Source* created, int sourceId, LOG_LEVEL missingLevel)
{
    // A missing source and an audio capture get the same answer and the same log line. The caller
    // picks the level: disabling logs a warning, the queries an error.
    if (created && created->getType() != SOURCE_TYPE_AUDIO_CAPTURE)
        return created;
    KIVLOG(missingLevel, "Source ID [%d] not found", sourceId);
    return nullptr;
}

bool KivGstGraphEffects::enableKeystone(int sourceId, Source* videoSource,
                                        const KivGstKeystoneCorrectionBaseParam* param,
                                        const KeystoneStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] %s", sourceId,
           ClassDescriptionHelper::toString(param).toUtf8().constData());
    if (!param) {
        KIVLOG(LOG_LEVEL_ERROR, "Keystone correction param is NULL");
        return false;
    }
    if (!videoSource) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    // A type other than these two leaves the switch and is refused with a warning below; the
    // source's setting is not touched.
    switch (param->getType()) {
    case KEYSTONE_CORRECTION_TYPE_PERSPECTIVE:
        return enablePerspectiveKeystone(videoSource, param, stage);
    case KEYSTONE_CORRECTION_TYPE_ROTATION:
        return enableRotationKeystone(videoSource, param, stage);
    }
    KIVLOG(LOG_LEVEL_WARNING, "Not supported yet");
    return false;
}

bool KivGstGraphEffects::enablePerspectiveKeystone(Source* source,
                                                   const KivGstKeystoneCorrectionBaseParam* param,
                                                   const KeystoneStage& stage)
{
    const auto* perspective = dynamic_cast<const KivGstKeystoneCorrectionPerspectiveParam*>(param);
    // Read before anything is stored, because it decides between refusing, updating in place and
    // inserting an element.
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    if (!perspective || (current && current->getType() != KEYSTONE_CORRECTION_TYPE_PERSPECTIVE)) {
        KIVLOG(LOG_LEVEL_ERROR, "You have to disable rotation keystone correction first");
        return false;
    }
    // The caller's parameter stays the caller's; the source gets a copy of its own, so the caller
    // may free or change the original afterwards.
    auto* copy = new KivGstKeystoneCorrectionPerspectiveParam(*perspective);
    // Perspective is already on, so the new values go to what is there: no element is exchanged
    // and there is nothing to wait for.
    if (current) {
        source->setKeystoneCorrection(copy);
        source->updateKeystoneCorrection(copy);
        return true;
    }
    // The source owns the copy from here on, also when the variant inserts no element.
    source->setKeystoneCorrection(copy);
    // With no running pipeline the stored setting is the whole result, and it counts as success.
    if (!stage.live(source->getId()))
        return true;
    // On failure the setting must be cleared again. If it stayed, the next call would find current
    // set, take the update path above and answer true with no element inserted.
    if (!stage.reconnect(source, copy)) {
        // Nothing went in: the source keeps no setting it does not show.
        source->setKeystoneCorrection(nullptr);
        return false;
    }
    // The variant took the element-change turn for its change; its completion gives it back.
    stage.changes.waitForIdle();
    // Reached after the wait, so true for a live source means that the element change is no longer
    // pending.
    return true;
}

bool KivGstGraphEffects::enableRotationKeystone(Source* source,
                                                const KivGstKeystoneCorrectionBaseParam* param,
                                                const KeystoneStage& stage)
{
    const auto* rotation = dynamic_cast<const KivGstKeystoneCorrectionRotationParam*>(param);
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    // Mirrors the perspective check: rotation over rotation is allowed and simply replaces the
    // stored values, while rotation over perspective is refused before anything changes.
    if (!rotation || (current && current->getType() != KEYSTONE_CORRECTION_TYPE_ROTATION)) {
        KIVLOG(LOG_LEVEL_ERROR, "You have to disable perspective keystone correction first");
        return false;
    }
    source->setKeystoneCorrection(new KivGstKeystoneCorrectionRotationParam(*rotation));
    // Rotation inserts no element, so there is no live check, no turn and no wait here; the answer
    // is whatever update reports.
    return stage.update(source->getId(), rotation->horizontal, rotation->vertical);
}

bool KivGstGraphEffects::disableKeystone(int sourceId, Source* created, const KeystoneStage& stage)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = keystoneSource(created, sourceId, LOG_LEVEL_WARNING);
    if (!source)
        return false;
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    // Disabling what is not enabled succeeds, so a caller may repeat the call.
    if (!current)
        return true;
    // Rotation is undone by setting both angles to zero. The result of update is not looked at:
    // the setting is dropped and the call succeeds in either case.
    if (current->getType() == KEYSTONE_CORRECTION_TYPE_ROTATION) {
        stage.update(sourceId, 0.0f, 0.0f);
        source->setKeystoneCorrection(nullptr);
        return true;
    }
    // A null parameter asks reconnect for the pipeline without the correction. If that fails, the
    // method answers false at once and does not wait, as no change is under way.
    if (stage.live(sourceId)) {
        if (!stage.reconnect(source, nullptr))
            return false;
        stage.changes.waitForIdle();
        return true;
    }
    // Perspective on a source that is not live has no element to remove, so clearing the setting
    // is enough.
    source->setKeystoneCorrection(nullptr);
    return true;
}

// Hands out a clone and gives up its ownership, so the caller must delete the object when the
// answer is true. The source keeps its own, and changes to the clone do not reach it. When the
// answer is false, *param is left as it was.
bool KivGstGraphEffects::keystoneParam(int sourceId, Source* created,
                                       KivGstKeystoneCorrectionBaseParam** param)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    Source* source = keystoneSource(created, sourceId, LOG_LEVEL_ERROR);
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

bool KivGstGraphEffects::keystoneStatus(int sourceId, Source* created, bool& enabled,
                                        KEYSTONE_CORRECTION_TYPE& type)
{
    Source* source = keystoneSource(created, sourceId, LOG_LEVEL_ERROR);
    if (!source)
        return false;
    KivGstKeystoneCorrectionBaseParam* current = source->getKeystoneCorrectionParam();
    // Having no correction is a valid answer here: the call returns true with enabled false,
    // whereas keystoneParam fails in that case.
    enabled = current != nullptr;
    // -1 marks that there is no type, so read type only when enabled is true.
    type = current ? current->getType() : static_cast<KEYSTONE_CORRECTION_TYPE>(-1);
    return true;
}

// The quad detector belongs to a capture source.
bool KivGstGraphEffects::createKeystoneDetector(int sourceId, Source* videoSource, const QString& path)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] Path [%s]", sourceId, path.toUtf8().constData());
    if (!videoSource) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    // The result comes from the source, so false can also mean that a source was found but made no
    // detector.
    return videoSource->createQuadDetector(path);
}

bool KivGstGraphEffects::destroyKeystoneDetector(int sourceId, Source* videoSource)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    if (!videoSource) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    // Gives no result, so true means only that the source exists.
    videoSource->destroyQuadDetector();
    return true;
}

bool KivGstGraphEffects::detectKeystonePoints(int sourceId, Source* videoSource, bool running,
                                              ZuririVEV::KivGstQuad& quad)
{
    KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", sourceId);
    if (!videoSource) {
        KIVLOG(LOG_LEVEL_ERROR, "Source ID [%d] not found", sourceId);
        return false;
    }
    // The caller passes the graph's state in as running. It is tested after the source, so an
    // unknown id is logged as such even while the graph is stopped, and quad is not touched in
    // either case.
    if (!running) {
        KIVLOG(LOG_LEVEL_ERROR, "Graph is not running.");
        return false;
    }
    return videoSource->detectKeystoneCorrectionPoints(quad);
}

// Null has two meanings for the caller: no element is wanted, as for a null parameter or rotation,
// which is not logged, or the factory failed, which is. A new element comes back with the floating
// reference GStreamer gives it, for the caller to place in a bin or release.
GstElement* KivGstGraphEffects::createKeystoneElement(
    const ZuririVEV::KivGstKeystoneCorrectionBaseParam* param, VIDEO_OUTPUT output)
{
    if (!param || param->getType() != ZuririVEV::KEYSTONE_CORRECTION_TYPE_PERSPECTIVE)
        return nullptr;
    // Vulkan output has an element made for the purpose; every other output uses the general
    // glshader, which does nothing useful until it is given a program.
    const char* factory = output == VIDEO_OUTPUT_VULKAN ? "kivvulkankeystone" : "glshader";
    GstElement* element = gst_element_factory_make(factory, nullptr);
    if (!element) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create %s", factory);
        return nullptr;
    }
    // The text must be set before the element is handed out. The property takes its own copy of
    // the string, so the GString is freed right after, and TRUE frees its characters with it.
    if (output != VIDEO_OUTPUT_VULKAN) {
        GString* shader = GlslRepository::createAutoKeystoneCorrectionShader();
        g_object_set(element, "fragment", shader->str, nullptr);
        g_string_free(shader, TRUE);
    }
    return element;
}
