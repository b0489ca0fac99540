/*
 * Keeps the settings of two video effects, background removal and auto-framing, together with the
 * objects that carry them out. The enable methods store a clone of the caller's parameter and pass
 * it to the effect object if there is one; the create methods read the stored type, so enabling
 * comes before creating. mRemoveBg and mAutoFraming may point to the same object, in which case
 * one element serves both effects. Destroying one effect then leaves the object alive for the
 * other.
 */
#include "source/VideoCaptureSource.h"

#include "core/helpers/GraphHelper.h"
#include "core/logging/KivGstLog.h"
#include "effects/IntelVaDedIraSdk.h"
#include "effects/RemoveBackground.h"

#define KIV_LOG_MODULE "VideoCaptureSource"

using ZuririVEV::AUTO_FRAMING_TYPE_VADEDIRA;
using ZuririVEV::BG_REMOVAL_TYPE;
using ZuririVEV::BG_REMOVAL_TYPE_VADEDIRA;
using ZuririVEV::KivGstAutoFramingBaseParam;
using ZuririVEV::KivGstBgRemovalBaseParam;
using ZuririVEV::VideoProcessing::IntelVaDedIraSdk;
using ZuririVEV::VideoProcessing::RemoveBackground;

namespace {

bool isKnownRemovalType(int type)
{
    // Both ends are checked: the -1 that getRemoveBackgroundType returns when nothing is stored is
    // refused, and so is a type above BG_REMOVAL_TYPE_VADEDIRA.
    return type >= 0 && type <= BG_REMOVAL_TYPE_VADEDIRA;
}

// The element a processing object holds, borrowed.
GstElement* elementOf(const RemoveBackground* processing)
{
    return processing ? processing->element() : nullptr;
}

} // namespace

void VideoCaptureSource::enableRemoveBackground(const KivGstBgRemovalBaseParam* param)
{
    if (!param || !isKnownRemovalType(param->getType()))
        return;
    // A refused parameter has already returned, so the earlier clone and the flag stay as they
    // were.
    mRemoveBgParam = param->clone();
    mRemoveBgOn = true;
    // Without an object the clone just waits. createRemoveBg hands over its type alone, so
    // updateRemoveBgParam is what passes the whole parameter to an object made later.
    if (mRemoveBg)
        mRemoveBg->updateParam(mRemoveBgParam.get());
}

void VideoCaptureSource::updateRemoveBgParam()
{
    if (mRemoveBgParam && mRemoveBg)
        mRemoveBg->updateParam(mRemoveBgParam.get());
}

void VideoCaptureSource::disableRemoveBackground()
{
    // The parameter and the object both outlive this call; removeRemoveBgParam and destroyRemoveBg
    // let go of them.
    mRemoveBgOn = false;
    if (mRemoveBg)
        mRemoveBg->disableVaDedIraBackgroundRemoval();
}

void VideoCaptureSource::removeRemoveBgParam()
{
    mRemoveBgParam.reset();
}

int VideoCaptureSource::getRemoveBackgroundType() const
{
    return mRemoveBgParam ? static_cast<int>(mRemoveBgParam->getType()) : -1;
}

bool VideoCaptureSource::createRemoveBg(VIDEO_OUTPUT output)
{
    if (mRemoveBg) {
        KIVLOG(LOG_LEVEL_ERROR, "remove background is already created");
        return false;
    }
    const int type = getRemoveBackgroundType();
    // Taking over the auto-framing object makes both pointers owners of it, and both element
    // getters then return the same element.
    if (mAutoFraming && mAutoFraming->getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA) {
        mRemoveBg = mAutoFraming;
    } else if (type != BG_REMOVAL_TYPE_VADEDIRA) {
        mRemoveBg = std::make_shared<RemoveBackground>();
    } else {
        mRemoveBg = std::make_shared<IntelVaDedIraSdk>();
        // The folder and GPU type go in before createRemoveBackground runs, so they are already
        // set while it works.
        mRemoveBg->setVaDedIraCacheFolder(mVaDedIraCacheFolder);
        mRemoveBg->setVaDedIraGpuType(mVaDedIraGpuType);
    }
    KivGstSourceInfo info = getSourceInfo();
    if (!mRemoveBg->createRemoveBackground(info, output, static_cast<BG_REMOVAL_TYPE>(type))) {
        // This drops one reference. An object shared with auto-framing lives on through
        // mAutoFraming, and the null pointer lets a later call try again.
        mRemoveBg.reset();
        return false;
    }
    return true;
}

GstElement* VideoCaptureSource::getRemoveBgElement() const
{
    return elementOf(mRemoveBg.get());
}

void VideoCaptureSource::destroyRemoveBg()
{
    mRemoveBg.reset();
}

void VideoCaptureSource::setRtxBackgroundRemovalModelFolder(const QString& folder)
{
    // With no removal object yet the folder is just stored; updateRtxBackgroundRemovalModelFolder
    // passes it on once one exists.
    mRtxModelFolder = folder;
    updateRtxBackgroundRemovalModelFolder();
}

void VideoCaptureSource::updateRtxBackgroundRemovalModelFolder()
{
    if (mRemoveBg)
        mRemoveBg->setRtxBackgroundRemovalModelFolder(mRtxModelFolder);
}

RemoveBackground* VideoCaptureSource::vaDedIraSettingsTarget() const
{
    return mRemoveBg ? mRemoveBg.get() : mAutoFraming.get();
}

void VideoCaptureSource::passVaDedIraSettings(RemoveBackground* target)
{
    if (!target)
        return;
    target->setVaDedIraCacheFolder(mVaDedIraCacheFolder);
    target->setVaDedIraGpuType(mVaDedIraGpuType);
}

void VideoCaptureSource::setVaDedIraCacheFolder(const QString& folder)
{
    // Stored even when there is nothing to update, since createRemoveBg gives it to an
    // IntelVaDedIraSdk that it makes itself.
    mVaDedIraCacheFolder = folder;
    updateVaDedIraCacheFolder();
}

void VideoCaptureSource::updateVaDedIraCacheFolder()
{
    if (RemoveBackground* target = vaDedIraSettingsTarget())
        target->setVaDedIraCacheFolder(mVaDedIraCacheFolder);
}

void VideoCaptureSource::setVaDedIraGpuType(ZuririVEV::VADEDIRA_GPU_TYPE type)
{
    mVaDedIraGpuType = type;
    updateVaDedIraGpuType();
}

void VideoCaptureSource::updateVaDedIraGpuType()
{
    if (RemoveBackground* target = vaDedIraSettingsTarget())
        target->setVaDedIraGpuType(mVaDedIraGpuType);
}

void VideoCaptureSource::enableAutoFraming(const KivGstAutoFramingBaseParam* param)
{
    if (!param || param->getType() != AUTO_FRAMING_TYPE_VADEDIRA)
        return;
    mAutoFramingParam = param->clone();
    mAutoFramingOn = true;
    if (mAutoFraming)
        mAutoFraming->updateParam(mAutoFramingParam.get());
}

void VideoCaptureSource::updateAutoFramingParam()
{
    if (mAutoFramingParam && mAutoFraming)
        mAutoFraming->updateParam(mAutoFramingParam.get());
}

void VideoCaptureSource::disableAutoFraming()
{
    mAutoFramingOn = false;
    if (mAutoFraming && mAutoFraming->getAutoFramingType() == AUTO_FRAMING_TYPE_VADEDIRA)
        mAutoFraming->disableAutoFraming();
}

void VideoCaptureSource::removeAutoFramingParam()
{
    mAutoFramingParam.reset();
}

int VideoCaptureSource::getAutoFramingType() const
{
    return mAutoFramingParam ? static_cast<int>(mAutoFramingParam->getType()) : -1;
}

bool VideoCaptureSource::createAutoFraming(VIDEO_OUTPUT output)
{
    if (mAutoFraming) {
        KIVLOG(LOG_LEVEL_ERROR, "Auto-framing is already created.");
        return false;
    }
    const int type = getAutoFramingType();
    // Without a stored parameter the type is -1 and creation stops here, so enableAutoFraming has
    // to succeed first.
    if (type != AUTO_FRAMING_TYPE_VADEDIRA) {
        KIVLOG(LOG_LEVEL_ERROR, "Unsupported auto-framing type %d.", type);
        return false;
    }
    // The cast gives null both when there is no removal object and when it is of another class;
    // either way a separate object is made.
    auto shared = std::dynamic_pointer_cast<IntelVaDedIraSdk>(mRemoveBg);
    if (shared && shared->getRemoveBgType() == BG_REMOVAL_TYPE_VADEDIRA) {
        mAutoFraming = shared;
    } else {
        mAutoFraming = std::make_shared<IntelVaDedIraSdk>();
        passVaDedIraSettings(vaDedIraSettingsTarget());
    }
    if (!mAutoFraming->createAutoFraming(output, AUTO_FRAMING_TYPE_VADEDIRA)) {
        mAutoFraming.reset();
        return false;
    }
    return true;
}

GstElement* VideoCaptureSource::getAutoFramingElement() const
{
    return elementOf(mAutoFraming.get());
}

void VideoCaptureSource::destroyAutoFraming()
{
    mAutoFraming.reset();
}

// Both effects' elements leave the pipeline with the branch; a shared element leaves once.
void VideoCaptureSource::removeEffectElements(GstElement* pipeline)
{
    // The list is filled before the loop, so a shared element is in it twice. The second pass no
    // longer finds the pipeline as its parent and skips it.
    for (GstElement* element : {getRemoveBgElement(), getAutoFramingElement()}) {
        if (!element)
            continue;
        g_autoptr(GstObject) parent = gst_element_get_parent(element);
        if (parent && GST_ELEMENT(parent) == pipeline)
            GraphHelper::removeElement(pipeline, &element);
    }
    // The getters borrow their elements from these objects, so the objects go after the elements
    // have left the pipeline.
    mRemoveBg.reset();
    mAutoFraming.reset();
}
