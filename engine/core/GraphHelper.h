#pragma once

#include "core/ElementDescriptor.h"
#include "core/KivGstFrameRate.h"
#include "core/KivGstTypes.h"
#include "core/VideoMeta.h"
#include "core/param/KivGstBackground.h"
#include "core/types/KivGstDevice.h"

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include <gst/gst.h>

class KivGstEncodingProfile;
class KivGstOverlayParam;
class KivGstStreamParam;
class QColor;
namespace ZuririVEV::Encoder {
class AudioEncodingProfile;
class VideoEncodingProfile;
} // namespace ZuririVEV::Encoder
class KivGstDeviceMonitor;

// The engine's stateless GStreamer toolkit. Every failure is logged under "GraphHelper".
class GraphHelper {
public:
    // ---- Formats and caps queries (GraphHelperCaps.cpp). Only the first caps structure counts.

    // Raw format names only; caps names give -1.
    static VIDEO_FORMAT getVideoFormatByString(const QString& name);
    static QString getVideoFormatName(VIDEO_FORMAT format);
    // "S16LE" for a value without a name.
    static QString getAudioFormatName(AUDIO_FORMAT format);
    // True when the caps name is not empty.
    static bool getVideoFormatString(VIDEO_FORMAT format, QString& capsName, QString& formatName);

    // The pad forms read the pad's negotiated caps.
    static MEDIA_CODEC getPadCodec(GstPad* pad);
    static MEDIA_CODEC getPadCodec(GstCaps* caps);
    static KIV_MEDIA_TYPE getPadType(GstElement* element, const QString& padName);
    static KIV_MEDIA_TYPE getPadType(GstPad* pad);
    static KIV_MEDIA_TYPE getPadType(GstCaps* caps);
    static VIDEO_FORMAT getPadVideoFormat(GstPad* pad);
    static VIDEO_FORMAT getPadVideoFormat(GstCaps* caps);
    // -1 x -1 when the pad has not negotiated.
    static QSize getPadResolution(GstPad* pad);
    // 0 x 0 when width or height is missing.
    static QSize getCapsResolution(GstCaps* caps);
    static QString getPadCaps(GstPad* pad);
    static KivGstFrameRate getPadFrameRate(GstPad* pad);
    static KivGstFrameRate getCapsFrameRate(GstCaps* caps);
    static int getPadMemoryType(GstPad* pad);
    static int getCapsMemoryType(GstCaps* caps);
    static QString getPadStringProperty(GstPad* pad, const char* field);
    // False, with interleaved untouched, when the caps have no structure.
    static bool isInterleavedAudio(GstCaps* caps, bool& interleaved);

    // ---- Graph building toolkit (GraphHelper.cpp). Builders take an output that must be null,
    // release all they made on failure and write each created element into its descriptor.

    // The bin to dump and the file's base name, for generateGraphDotFile.
    struct DotFileData {
        GstElement* bin = nullptr;
        QByteArray fileName;
    };

    static GstElement* addElementToPipeline(GstElement* bin, const char* factoryName, const char* name);
    static GstElement* addElementToPipeline(GstElement* bin, ElementDescriptor& descriptor);
    static bool createElement(GstElement** element, ElementDescriptor& descriptor);
    static bool setElementProperty(ElementDescriptor& descriptor);
    static bool connectElementSignal(ElementDescriptor& descriptor);

    static bool createBin(GstElement** bin, QList<ElementDescriptor>& list);
    static bool createTransformBin(GstElement** bin, QList<ElementDescriptor>& list);
    static bool createSinkBin(GstElement** bin, QList<ElementDescriptor>& list);
    static bool createSourceBin(GstElement** bin, QList<ElementDescriptor>& list);
    // One descriptor gives a bare element, any other count a bin.
    static bool createTransformElement(GstElement** element, QList<ElementDescriptor>& list);
    static bool createSinkElement(GstElement** element, QList<ElementDescriptor>& list);
    static bool createSourceElement(GstElement** element, QList<ElementDescriptor>& list);
    static bool createTransformPipeline(GstElement** pipeline, QList<ElementDescriptor>& list,
                                        const char* name);
    static GstElement* createFakeSinkBin();

    static bool connect(GstPad* pad, GstElement* element);
    static bool disconnect(GstPad* pad);
    static bool addStaticGhostPadToBin(GstElement* bin, GstElement* element, const char* padName,
                                       const char* ghostName);
    static bool addGhostPadToBin(GstElement* bin, GstPad* pad, const char* name, bool activate);
    static bool checkElementHasPadLinked(GstElement* element, const char* direction);
    static bool isNoMoreSrcPad(GstElement* element);
    static void releaseTeePad(GstPad* pad);
    // New references; the caller releases them.
    static GstElement* getBeforeElement(GstElement* element);
    static GstElement* getAfterElement(GstElement* element);
    // 1 video, 2 audio, 0 neither; the capsfilter that linked stays in the bin.
    static int guessMediaType(GstElement* bin, GstPad* pad, GstElement** capsfilter);

    static bool removeElement(GstElement* bin, GstElement** element);
    static bool removeElement(GstElement** element);
    // Waits up to 5 s for the change to complete.
    static bool changePipelineState(GstElement* element, GstState state);
    // The same on a worker thread, for callers that must not block their own pipeline.
    static bool changePipelineStateByThread(GstElement* element, GstState state);
    static bool isMainThread();
    // data is a DotFileData; returns false so that it runs once as an idle callback.
    static gboolean generateGraphDotFile(void* data);
    // The dot text with every credential-like property value masked.
    static QByteArray maskSecretsInDotText(const QByteArray& dot);

    // ---- Video-output names and encoder rules (GraphHelperOutputRules.cpp). Any video output
    // other than Vulkan takes the OpenGL element, except that VA-API has its own sink.

    static QString getMixerUploadName(VIDEO_OUTPUT output);
    static QString getMixerDownloadName(VIDEO_OUTPUT output);
    static QString getMixerName(VIDEO_OUTPUT output);
    // The caps feature of the mixer's memory, e.g. "memory:VulkanImage".
    static QString getMixerMemoryName(VIDEO_OUTPUT output);
    static VIDEO_FORMAT getMixerFormat(VIDEO_OUTPUT output);
    static QString getVideoSinkName(VIDEO_OUTPUT output);
    static QString getGpuColorConvertName(VIDEO_OUTPUT output);
    static QString getBeautyfaceName(VIDEO_OUTPUT output);
    static QString getOverlayName(VIDEO_OUTPUT output);
    static QString getTransformationName(VIDEO_OUTPUT output);

    // H.264 or H.265.
    static bool isVideo(MEDIA_CODEC codec);
    // AAC, mu-law, Opus or raw audio; MP3 is not counted.
    static bool isAudio(MEDIA_CODEC codec);
    static MEDIA_CODEC getVideoCodecByEncoder(VIDEO_ENCODER encoder);
    static MEDIA_CODEC getAudioCodecByEncoder(AUDIO_ENCODER encoder);
    static bool isVideoToolBoxEncoder(VIDEO_ENCODER encoder);
    static bool isHdrEncode(ZuririVEV::Encoder::VideoEncodingProfile* profile);
    // Whether the container takes the first video profile's codec (and FLV the MP3 rate).
    static bool checkEncodeParam(const KivGstEncodingProfile& profile, FILE_FORMAT fileFormat);
    // The raw format to feed the encoder with.
    static VIDEO_FORMAT getEncoderPreferFormat(VIDEO_FORMAT input, VIDEO_ENCODER encoder);
    // New caps of the encoder's output, owned by the caller; null when the encoder has none.
    static GstCaps* getVideoCaps(ZuririVEV::Encoder::VideoEncodingProfile* profile);
    static GstCaps* getAudioCaps(ZuririVEV::Encoder::AudioEncodingProfile* profile);
    // The H.264 framing the destination needs, newly allocated for the caller; null for none.
    static H264InputFormat* getInputFormat(FILE_FORMAT fileFormat, MEDIA_CODEC codec);
    static H264InputFormat* getInputFormat(KivGstStreamParam& streamParam, MEDIA_CODEC codec);

    // BT.601 (1) below 720 lines, BT.709 (3) otherwise.
    static ITU_TYPE getItuType(QSize size);
    static ITU_TYPE getItuRRecommendation(ITU_TYPE type);
    // The video mixer's "background" value for a background colour.
    static int getBackgroundColorValue(ZuririVEV::KivGstBackground::COLOR color);
    // A new "custom-colors" structure for the mixer; the caller frees it.
    static GstStructure* getBackgroundColorCustomValue(const QColor& color);
    static bool needRotate(const KivGstOverlayParam& param);
    static bool needFlip(const KivGstOverlayParam& param);
    static bool needCrop(const KivGstOverlayParam& param);

    // A capture that delivers video and audio together as a transport stream.
    static bool isVideoAudioCapture(VIDEO_FORMAT format);
    static bool isImage(MEDIA_FORMAT format);

    // ---- Convert and effect bins, sample conversion (GraphHelperAudioBins.cpp).

    // Fills an empty bin: audioconvert, channels and S16LE, audioresample, rate.
    static bool createConvertAudioBin(GstElement* bin, int sampleRate, int channels);
    static bool createConvertAudioBin(GstElement** bin, int sampleRate, int channels, bool withQueue);
    // Pitch and echo belong to the new bin; no extra reference is handed out.
    static bool createAudioEffectBin(GstElement** bin, GstElement** pitch, GstElement** echo);
    // A new sample in the asked caps; an invalid size keeps the frame's own size.
    static GstSample* convertSample(GstSample* sample, const QSize& size, const QString& capsName,
                                    const QString& format);
    // Packed RGB24 of a mapped raw frame (GraphHelperSampleConversion.cpp): width and height
    // rounded down to even, rows padded to 4 bytes; the caller releases it with delete[].
    static unsigned char* convertYuy2ToRgb24(unsigned char* data, const VideoMeta& meta);
    static unsigned char* convertNv12ToRgb24(unsigned char* data, const VideoMeta& meta);
    static unsigned char* convertI420ToRgb24(unsigned char* data, const VideoMeta& meta);
    static unsigned char* convertYv12ToRgb24(unsigned char* data, QSize size);
    // PNG for IMAGE_FORMAT 2, JPEG for every other value; the buffer stays the caller's.
    static bool saveRgb24ToImage(unsigned char* rgb, QSize size, IMAGE_FORMAT format, QString path);

    // ---- Device paths and capture-element choice (GraphHelperDevice.cpp). A descriptor path is
    // "&&"-separated decimal fields: PRODUCT, device index, vendor id, product id, location id
    // for video; PRODUCT and device number for audio. A field that is not a number reads as 0.

    // Exactly five fields; the outputs are untouched otherwise.
    static bool getVideoDevicePath(const QString& path, KivGstDevice::PRODUCT& product, int& index,
                                   int& vendorId, int& productId, unsigned int& locationId);
    // At least five fields; the index is skipped.
    static bool getDeviceInfoFromDevicePath(const QString& path, KivGstDevice::PRODUCT& product,
                                            int& vendorId, int& productId, unsigned int& locationId);
    static bool getAvfVideoSrcDeviceIndexFromDevicePath(const QString& path, int& index);
    // Exactly two fields.
    static bool getAudioDevicePath(const QString& path, KivGstDevice::PRODUCT& product, int& device);
    static KivGstDevice::PRODUCT getProductFromDevicePath(const QString& path);
    // Replace a device's path by its descriptor path; false, text unchanged, when none matches.
    static bool getVideoDevicePath(KivGstDeviceMonitor* monitor, QString& path);
    static bool getAudioDevicePath(KivGstDeviceMonitor* monitor, QString& path);
    static bool isVideoDeviceBuiltIn(KivGstDeviceMonitor* monitor, const QString& path);
    static bool isFaceTime(KivGstDeviceMonitor* monitor, const QString& path);
    // Finds the same video device again after a rescan, whatever its new index.
    static bool updateDevicePath(QString& path);
    // Whether a camera is read through the engine's own UVC source element.
    static bool isKivUvcSrcSource(const int& vendorId, const int& productId, const VIDEO_FORMAT& format);
    static bool isKivUvcSrcSource(const int& vendorId, const int& productId);
};
