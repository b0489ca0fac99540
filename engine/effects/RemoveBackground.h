#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/param/KivGstSourceInfo.h"
#include "core/types/KivGstTypes.h"
#include "effects/KivGstBgRemovalBaseParam.h"

#include <QList>
#include <QString>

#include <gst/gst.h>

#include <memory>

class ElementDescriptor;

namespace ZuririVEV {
namespace VideoProcessing {

// Builds the background-removal element of one source and turns parameters into its
// properties. Holds one reference to the element (a single element or a bin) and borrows the
// core element inside it that takes the properties.
class RemoveBackground {
public:
    RemoveBackground() = default;
    virtual ~RemoveBackground();
    RemoveBackground(const RemoveBackground&) = delete;
    RemoveBackground& operator=(const RemoveBackground&) = delete;

    bool createRemoveBackground(KivGstSourceInfo& source, VIDEO_OUTPUT output, BG_REMOVAL_TYPE type);
    bool createVaDedIraElement(VIDEO_OUTPUT output);
    // The kind of the element, -1 before it exists.
    int getRemoveBgType() const { return mRemoveBgType; }
    bool updateParam(const KivGstBgRemovalBaseParam* param);
    // A new reference the caller drops, or null.
    GstElement* getElement() const;
    // Borrowed; null before the element exists.
    GstElement* element() const { return mElement.get(); }
    // Forgets the element without releasing it: the caller took over its release.
    void removeElement();
    void setRtxBackgroundRemovalModelFolder(const QString& folder);
    void setVaDedIraCacheFolder(const QString& folder) { mVaDedIraCacheFolder = folder; }
    void setVaDedIraGpuType(VADEDIRA_GPU_TYPE type) { mVaDedIraGpuType = type; }
    void disableVaDedIraBackgroundRemoval();

protected:
    GstElement* coreElement() const { return mCoreElement; }

private:
    bool createRtxBin(KivGstSourceInfo& source, VIDEO_OUTPUT output);
    bool createChromaKeyElement(VIDEO_OUTPUT output);
    // Builds download, core, upload (and back to RGBA GL memory for OpenGL) into one bin.
    bool createSegmentationBin(VIDEO_OUTPUT output, QList<ElementDescriptor>& middle,
                               const char* failure);
    bool applyChromaKey(const KivGstBgRemovalBaseParam& param);
    void applyRtx(const KivGstBgRemovalBaseParam& param);
    void applyVaDedIra(const KivGstBgRemovalBaseParam& param);

    KivGst::Handle<GstElement> mElement;
    GstElement* mCoreElement = nullptr;
    VADEDIRA_GPU_TYPE mVaDedIraGpuType = VADEDIRA_GPU_TYPE_INTEGRATED;
    QString mVaDedIraCacheFolder;
    std::unique_ptr<KivGstBgRemovalBaseParam> mParam;
    int mRemoveBgType = -1;

    friend class IntelVaDedIraSdk;
};

} // namespace VideoProcessing
} // namespace ZuririVEV
