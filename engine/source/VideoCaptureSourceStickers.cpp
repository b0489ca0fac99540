#include "source/VideoCaptureSource.h"

#include "core/logging/KivGstLog.h"
#include "effects/StickerEffectCfgParser.h"
#include "effects/StickerEffectParam.h"
#include "source/EffectElementProperty.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

using EffectElementProperty::set;

StickerEffectParam* VideoCaptureSource::findFaceEffect(int id) const
{
    for (StickerEffectParam* effect : mFaceEffects) {
        if (effect->getId() == id)
            return effect;
    }
    return nullptr;
}

// One above the highest id in use, and never below 2: an id freed at the end comes back.
int VideoCaptureSource::nextFaceEffectId() const
{
    int highest = 1;
    for (const StickerEffectParam* effect : mFaceEffects)
        highest = std::max(highest, effect->getId());
    return highest + 1;
}

int VideoCaptureSource::createFaceEffect(const QString& file)
{
    const int id = nextFaceEffectId();
    mFaceEffects.append(new StickerEffectParam(id, file));
    return id;
}

bool VideoCaptureSource::addFaceEffect(int id)
{
    StickerEffectParam* effect = findFaceEffect(id);
    if (!effect || effect->isEnabled())
        return false;
    effect->enableEffect(true);
    if (mBeautyfaceElement)
        setFaceEffectParam(true, effect);
    return true;
}

bool VideoCaptureSource::removeFaceEffect(int id)
{
    StickerEffectParam* effect = findFaceEffect(id);
    if (!effect || !effect->isEnabled())
        return false;
    effect->enableEffect(false);
    if (mBeautyfaceElement)
        setFaceEffectParam(false, effect);
    return true;
}

bool VideoCaptureSource::deleteFaceEffect(int id)
{
    StickerEffectParam* effect = findFaceEffect(id);
    if (!effect || effect->isEnabled())
        return false;
    mFaceEffects.removeOne(effect);
    delete effect;
    return true;
}

bool VideoCaptureSource::setFaceEffectParam(bool apply, StickerEffectParam* effect)
{
    if ((!mFaceEffectOn && !mAvatarEffectOn) || !mBeautyfaceElement)
        return false;
    if (apply)
        applyEffectCfgFile(effect->getType(), effect->getId(), effect->getFile());
    else
        cancelEffectCfgFile(effect->getType(), effect->getId());
    return true;
}

// The element keeps its own copies of the structures; the parser frees ours.
void VideoCaptureSource::applyEffectCfgFile(int type, int id, const QString& file)
{
    StickerEffectCfgParser parser;
    const QList<GstStructure*>& structures = parser.getParsedGstStructure(id, file);
    if (structures.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to create effect config");
        return;
    }
    const char* property = type == StickerEffectParam::EFFECT_TYPE_3D   ? "effect-3d-cfg"
                           : type == StickerEffectParam::EFFECT_TYPE_2D ? "effect-cfg"
                                                                        : nullptr;
    if (!property)
        return;
    for (GstStructure* structure : structures)
        set(mBeautyfaceElement, property, structure);
}

void VideoCaptureSource::cancelEffectCfgFile(int type, int id)
{
    if (type == StickerEffectParam::EFFECT_TYPE_2D)
        set(mBeautyfaceElement, "remove-effect", id);
    else if (type == StickerEffectParam::EFFECT_TYPE_3D)
        set(mBeautyfaceElement, "remove-effect-3d", id);
}

// After a rebuild or a change of the effect switches: the element shows what is enabled.
void VideoCaptureSource::updateFaceEffectParam()
{
    if (!mBeautyfaceElement)
        return;
    if (!mFaceEffectOn && !mAvatarEffectOn) {
        for (StickerEffectParam* effect : std::as_const(mFaceEffects)) {
            if (effect->isEnabled())
                cancelEffectCfgFile(effect->getType(), effect->getId());
        }
        return;
    }
    // Avatars alone look for faces only when the caller wants them too.
    applyLandmarkDetection(mFaceEffectOn || mFaceDetectionOn);
    if (!mResourceFolder.isEmpty())
        set(mFaceLandmarkElement, "res-folder", mResourceFolder.toUtf8().constData());
    for (StickerEffectParam* effect : std::as_const(mFaceEffects)) {
        if (effect->isEnabled())
            setFaceEffectParam(true, effect);
    }
}

// The avatar's own background goes with the avatar effect.
bool VideoCaptureSource::enableAvatarEffect(bool enable)
{
    mAvatarEffectOn = enable;
    if (!enable && mBeautyfaceElement)
        set(mBeautyfaceElement, "use-custom-background-color", FALSE);
    return true;
}

int VideoCaptureSource::createAvatarEffect(const KivGstAvatarParam& param)
{
    const int id = createFaceEffect(param.avatarPath);
    delete mAvatarParams.take(id);
    mAvatarParams.insert(id, new KivGstAvatarParam(param));
    return id;
}

bool VideoCaptureSource::deleteAvatarEffect(int id)
{
    if (!deleteFaceEffect(id))
        return false;
    delete mAvatarParams.take(id);
    return true;
}

bool VideoCaptureSource::updateAvatarEffectParam(int id, KivGstAvatarParam& param)
{
    if (mAvatarParams.isEmpty())
        return false;
    KivGstAvatarParam* stored = mAvatarParams.value(id);
    if (stored)
        *stored = param;
    if (mAvatarEffectOn)
        setAvatarEffect(id);
    return stored != nullptr;
}

bool VideoCaptureSource::setAvatarEffect(int id)
{
    StickerEffectParam* effect = findFaceEffect(id);
    if (effect) {
        if (!effect->isEnabled()) {
            effect->enableEffect(true);
            if (mBeautyfaceElement)
                applyEffectCfgFile(effect->getType(), id, effect->getFile());
        }
        mActiveAvatarId = id;
    }
    if (const KivGstAvatarParam* param = mAvatarParams.value(id); param && mBeautyfaceElement)
        setAvatarBackground(*param);
    return effect != nullptr;
}

void VideoCaptureSource::setAvatarBackground(const KivGstAvatarParam& param)
{
    set(mBeautyfaceElement, "use-custom-background-color", gboolean(param.hasBackgroundColor));
    const QColor& color = param.backgroundColor;
    set(mBeautyfaceElement, "effect-3d-backgroundcolor-alpha", color.alphaF());
    set(mBeautyfaceElement, "effect-3d-backgroundcolor-blue", color.blueF());
    set(mBeautyfaceElement, "effect-3d-backgroundcolor-green", color.greenF());
    set(mBeautyfaceElement, "effect-3d-backgroundcolor-red", color.redF());
}

bool VideoCaptureSource::getAvatarEffectParam(int id, KivGstAvatarParam& param)
{
    const KivGstAvatarParam* stored = mAvatarParams.value(id);
    if (!stored)
        return false;
    param = *stored;
    return true;
}

bool VideoCaptureSource::clearAvatarEffect()
{
    StickerEffectParam* effect = findFaceEffect(mActiveAvatarId);
    if (!effect || !effect->isEnabled())
        return false;
    effect->enableEffect(false);
    if (mBeautyfaceElement)
        cancelEffectCfgFile(effect->getType(), effect->getId());
    mActiveAvatarId = -1;
    return true;
}

bool VideoCaptureSource::getAvatarEffectStatus(bool& enabled, int& id)
{
    enabled = mAvatarEffectOn;
    id = mActiveAvatarId;
    return true;
}

void VideoCaptureSource::releaseFaceEffects()
{
    qDeleteAll(mFaceEffects);
    mFaceEffects.clear();
    qDeleteAll(mAvatarParams);
    mAvatarParams.clear();
}
