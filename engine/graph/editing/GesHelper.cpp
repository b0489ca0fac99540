/*
 * Translates a flip or rotate effect into the text of a GStreamer bin and adds it to a clip as a
 * GES effect. The effect's type and value select an orientation row, and the processor
 * architecture decides which half of that row is used: software videoflip elements on ARM64, a GL
 * transformation elsewhere. An effect without a row yields an empty text and is passed over.
 */
#include "graph/editing/GesHelper.h"

#include "core/system/CpuArchitectureDetector.h"
#include "core/logging/KivGstLog.h"
#include "graph/KivGesApi.h"

#define KIV_LOG_MODULE "GesHelper"

using ZuririVEV::AppleUtility::CpuArchitectureDetector;

namespace {

// One orientation code: the videoflip chain on ARM64 (0 marks no second flip) and the
// transformation method elsewhere.
struct Orientation {
    int code;
    int flips[2];
    int transformation;
};

// Rotate values 1 to 15 are looked up by the first column. Value 7 becomes videoflip 1 followed by
// videoflip 4 on ARM64, and method 2002 elsewhere.
const Orientation kOrientations[] = {
    {1, {1, 0}, 1},       {2, {2, 0}, 2},       {3, {3, 0}, 3},       {4, {4, 0}, 4},
    {5, {5, 0}, 5},       {6, {2, 0}, 2000},    {7, {1, 4}, 2002},    {8, {1, 5}, 2003},
    {9, {3, 0}, 2004},    {10, {5, 0}, 2006},   {11, {4, 0}, 2007},   {12, {0, 0}, 2008},
    {13, {1, 5}, 2010},   {14, {1, 4}, 2011},   {15, {1, 0}, 2012},
};

// The flips are returned directly and not searched for, so their code of 0 plays no part.
const Orientation kFlipHorizontal = {0, {4, 0}, 4};
const Orientation kFlipVertical = {0, {5, 0}, 5};

const Orientation* findOrientation(const KivGstEditingEffect& effect)
{
    if (effect.type == KivGstEditingEffect::EFFECT_TYPE_FLIP) {
        if (effect.value == 1)
            return &kFlipHorizontal;
        return effect.value == 2 ? &kFlipVertical : nullptr;
    }
    if (effect.type != KivGstEditingEffect::EFFECT_TYPE_ROTATE)
        return nullptr;
    for (const auto& row : kOrientations) {
        if (row.code == effect.value)
            return &row;
    }
    return nullptr;
}

QString flipChain(const Orientation& orientation)
{
    // Only the second place is tested: row 12, with 0 in both, still gives one videoflip with
    // method=0.
    if (orientation.flips[1] == 0)
        return QStringLiteral("videoflip method=%1").arg(orientation.flips[0]);
    return QStringLiteral("videoflip method=%1 ! videoflip method=%2")
        .arg(orientation.flips[0])
        .arg(orientation.flips[1]);
}

QString transformationBin(const Orientation& orientation)
{
    // The transformation works on GL textures, so frames are uploaded before it and brought back
    // to system memory after it, for neighbours that work there.
    return QStringLiteral(
               "glupload ! glcolorconvert ! kivtransformation method=%1 ! glcolorconvert ! gldownload")
        .arg(orientation.transformation);
}

} // namespace

QString GesHelper::effectDescription(const KivGstEditingEffect& effect, int architecture)
{
    const Orientation* orientation = findOrientation(effect);
    if (!orientation)
        return {};
    return architecture == CpuArchitectureDetector::ARM64 ? flipChain(*orientation)
                                                           : transformationBin(*orientation);
}

void GesHelper::applyClipEffects(GESClip* clip, QList<KivGstEditingEffect*> effects)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    const int architecture = CpuArchitectureDetector::getCpuArchitecture();
    const KivGesApi& ges = KivGesRuntime::api();
    // One unusable entry does not stop the others: null, unknown and refused effects are skipped,
    // the last kind with a log line.
    for (const KivGstEditingEffect* effect : effects) {
        if (!effect)
            continue;
        const QString description = effectDescription(*effect, architecture);
        if (description.isEmpty())
            continue;
        GESEffect* made = ges.effect_new(description.toUtf8().constData());
        if (!made) {
            KIVLOG(LOG_LEVEL_ERROR, "failed to create effect [%s]", qUtf8Printable(description));
            continue;
        }
        // Held here, so that a refused effect is released and an accepted one is the clip's.
        g_autoptr(GESEffect) gesEffect = KivGes::effect(g_object_ref_sink(made));
        if (!ges.container_add(KivGes::container(clip), KivGes::timelineElement(gesEffect)))
            KIVLOG(LOG_LEVEL_ERROR, "failed to add effect [%s]", qUtf8Printable(description));
    }
}
