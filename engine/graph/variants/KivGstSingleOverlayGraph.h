#pragma once

#include "graph/variants/KivGstSimpleGraph.h"
#include "core/param/KivGstBackground.h"

#include <QSize>

namespace ZuririVEV::Graph {

// One video capture source placed on a canvas of a fixed size: its picture goes to GPU memory at
// once, through the optional GPU effects, and is then positioned, scaled, cropped, flipped and
// faded onto the canvas by one transformation element, which also paints the background, a grid
// and a keystone deformation. The audio side is the simple graph's.
class KivGstSingleOverlayGraph : public KivGstSimpleGraph {
public:
    KivGstSingleOverlayGraph(QSize canvas, bool previewFlag);
    explicit KivGstSingleOverlayGraph(bool previewFlag);
    ~KivGstSingleOverlayGraph() override;

    bool setOverlayInfo(int sourceId, const KivGstOverlayParam& param) override;
    KivGstOverlayParam getOverlayInfo(int sourceId) override;
    // Keystone angles of the canvas; they reach the transformation element when it exists.
    bool updateKeystoneCorrection(int sourceId, float horizontal, float vertical);
    bool getKeystoneCorrectionSetting(int sourceId, float& horizontal, float& vertical);

protected:
    bool getCaptureElement(GstElement* pipeline, GstElement** video, GstElement** audio) override;
    void updateSourceInfo() override;
    void reconnectBeautyface(Source* source) override;
    void reconnectAnimation() override;
    bool setVideoMixerBackground(const ZuririVEV::KivGstBackground& background) override;
    bool getVideoMixerBackgroundSetting(ZuririVEV::KivGstBackground& background) override;
    bool setShowGrid(bool show) override;
    bool reconnectKeystoneCorrection(Source* source, ZuririVEV::KivGstKeystoneCorrectionBaseParam* param) override;
    void reconnectRtxBackgroundRemovalBin(Source* source) override;
    void reconnectVaDedIraBackgroundRemovalBin(Source* source) override;
    void reconnectVaDedIraAutoFramingBin(Source* source) override;

    const BranchLog& branchLog() const override;
    bool buildOverlayBranch(GstElement* pipeline, Source* source, GstElement** video);
    bool linkEffects(GstElement* pipeline, Source* source, GstElement** last);
    bool linkKeystone(GstElement* pipeline, Source* source, GstElement** last);
    bool linkRemovalAndFraming(GstElement* pipeline, Source* source, GstElement** last);
    static bool linkBehind(GstElement* pipeline, GstElement* element, GstElement** last);
    // The element a live beauty face goes behind: an active removal, else the GPU upload.
    GstElement* beautyFaceAnchor(Source* source) const;
    void setOverlayInfo(Source* source, const KivGstOverlayParam& param);
    bool connectBeautyFace(GstElement* pipeline, Source* source, GstElement* previous,
                           GstElement** out);
    bool createBeautyFace(Source* source, GstElement** beauty);
    bool connectOverlay(GstElement* pipeline, GstElement* previous, GstElement** out,
                        GstElement** overlay);
    void setBackground(const ZuririVEV::KivGstBackground& background);
    void applyKeystoneCorrection();
    // The live removal-kind and framing hooks: the element goes in behind the upload bin, or out.
    void reconnectRemovalElement(Source* source, bool vaDedIra);
    void reconnectAutoFramingElement(Source* source);
    GstElement* keystoneAnchor(Source* source) const;
    static void replaceKeystoneCb(bool ok, void* record);
    static void replaceRtxBackgroundRemovalCb(bool ok, void* record);
    static void replaceVaDedIraBackgroundRemovalCb(bool ok, void* record);
    static void replaceVaDedIraAutoFramingCb(bool ok, void* record);

    QSize canvasSize{-1, -1};
    GstElement* transformation = nullptr;
    GstElement* gpuUpload = nullptr;
    ZuririVEV::KivGstBackground mixerBackground;
    float keystoneHorizontal = 0.0f;
    float keystoneVertical = 0.0f;
};

} // namespace ZuririVEV::Graph
