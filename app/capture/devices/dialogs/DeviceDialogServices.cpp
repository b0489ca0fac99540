/*
 * Answers the device dialogs by passing their calls on to the capture page, so the dialogs depend
 * on an interface and not on the page. Most calls go through unchanged. Others are repacked on the
 * way: a device record is reduced to its path and product, a source record to its capture fields,
 * and several separate outputs are gathered into one struct. Nothing is cached here, so each
 * answer is the page's at the time of the call. In the other direction only the input-state signal
 * travels, relayed from the constructor on.
 */
#include "capture/devices/dialogs/DeviceDialogServices.h"

#include "capture/page/MainPage.h"
#include "core/param/KivGstSourceInfo.h"

#include "core/param/KivGstSourceInfo.h"

// The page is neither owned nor tested for null, and the methods dereference it, so it must
// outlive this object. The connection names no type, so Qt compares threads at each emit: it is
// queued only while this object lives on another thread than the one emitting.
MainPageDeviceServices::MainPageDeviceServices(MainPage* page)
    : mPage(page)
{
    // The page emits on its detection thread; this object lives on the GUI thread, so the relay
    // is queued there.
    connect(mPage, &MainPage::inputStatesUpdated, this, &DeviceDialogServices::inputStatesUpdated);
}

QList<QString> MainPageDeviceServices::videoDeviceIdList() { return mPage->getVideoDeviceIdList(); }
int MainPageDeviceServices::videoDeviceCount() { return mPage->getVideoDeviceCount(); }
KivGstVideoDevice MainPageDeviceServices::videoDevice(const QString& id) { return mPage->getVideoDeviceById(id); }
QString MainPageDeviceServices::productName(const KivGstVideoDevice& device) { return mPage->getDeviceProductName(device); }
bool MainPageDeviceServices::isKivDevice(const QString& id) { return mPage->isKivDevice(id); }
bool MainPageDeviceServices::isKivWebCamDevice(const QString& id) { return mPage->isKivWebCamDevice(id); }

QList<VIDEO_FORMAT> MainPageDeviceServices::supportFormat(const QString& id) { return mPage->getSupportFormat(id); }

QList<QSize> MainPageDeviceServices::supportResolution(const QString& id, VIDEO_FORMAT format)
{
    return mPage->getSupportResolution(id, format);
}

QList<KivGstFrameRate> MainPageDeviceServices::supportFrameRate(const QString& id, QSize size, VIDEO_FORMAT format)
{
    return mPage->getSupportFrameRate(id, size, format);
}

// The rate is a whole number of hundredths: 5994 asks for 59.94, which a device rate of 60000/1001
// (59.9401) meets within the 0.01 tolerance. Format comes before size here, the reverse of
// supportFrameRate.
KivGstFrameRate MainPageDeviceServices::convertFrameRate(const QString& id, VIDEO_FORMAT format, QSize size,
                                                         int hundredths)
{
    return mPage->convertFrameRate(id, format, size, hundredths);
}

// The return value and signal.locked are separate answers: a successful read can still report an
// unlocked input, so a caller that needs a usable size must test both.
bool MainPageDeviceServices::readInputSignal(const KivGstVideoDevice& device, DeviceInputSignal& signal)
{
    // The page hands out these four values by reference along with the others; the dialogs have no
    // use for them, so they end here.
    int sampleRate = 0;
    int channels = 0;
    bool hdcp = false;
    KivGstDeviceStates::VRR_TYPE vrr{};
    return mPage->getInputSignal(device.getPath(), device.product, signal.locked, signal.width, signal.height,
                                 signal.progressive, signal.frameRate, sampleRate, channels, hdcp, vrr);
}

// The product is a parameter of its own and is used in place of device.product, so only the path
// is taken from the record.
bool MainPageDeviceServices::readHdrInfo(const KivGstVideoDevice& device, KivGstDevice::PRODUCT product,
                                         KivGstDeviceStates::DYNAMIC_RANGE& range,
                                         KivGstDeviceStates::COLOR_DEPTH& depth)
{
    return mPage->getHdrInfo(device.getPath(), product, range, depth);
}

// The page itself serves as the controller, so the reference is valid only as long as the page is.
KivDeviceController& MainPageDeviceServices::facade() { return *mPage; }
bool MainPageDeviceServices::chromaKeyRange(ChromaKeyValue value, int& minimum, int& maximum, int& defaultValue,
                                            int& step)
{
    switch (value) {
    case ChromaKeyValue::SmoothRange:
        return mPage->getSmoothRangeSettingOfChromaKey(minimum, maximum, defaultValue, step);
    case ChromaKeyValue::Similarity:
        return mPage->getSimilaritySettingOfChromaKey(minimum, maximum, defaultValue, step);
    case ChromaKeyValue::ColorSpill:
        return mPage->getColorSpillSettingOfChromaKey(minimum, maximum, defaultValue, step);
    }
    // Reached only for a value outside the three enumerators; the four outputs are then left as
    // the caller set them.
    return false;
}

// There is no result to tell whether the range was written, so the caller should give the four
// variables usable values beforehand.
void MainPageDeviceServices::faceDetectionPerformanceRange(int& minimum, int& maximum, int& defaultValue, int& step)
{
    mPage->getFaceDetectionPerformanceSetting(minimum, maximum, defaultValue, step);
}

QList<AVSource> MainPageDeviceServices::sources() { return mPage->getAVSources(); }
QString MainPageDeviceServices::currentDeviceId() { return mPage->currentDeviceId(); }
AVSource MainPageDeviceServices::currentVideoSource() { return mPage->currentVideoSource(); }
int MainPageDeviceServices::uiState() { return mPage->getCurrentUiState(); }
bool MainPageDeviceServices::isVideoDeviceUsing(const QString& id) { return mPage->isVideoDeviceUsing(id); }
bool MainPageDeviceServices::isVideoDeviceAvailable(const QString& id)
{
    return mPage->isDeviceAvailable(KivGstDevice::TYPE_VIDEO_SOURCE, id, false);
}
bool MainPageDeviceServices::isRecording() { return mPage->isRecording(); }
bool MainPageDeviceServices::isStreaming() { return mPage->isStreaming(); }
bool MainPageDeviceServices::isUsingVrrRecord() { return mPage->isUsingVrrRecord(); }

// The colour range is addressed by device path and product, not by the id that most other queries
// use; the setter below must use the same pair to reach the same device.
bool MainPageDeviceServices::getColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA& formula)
{
    return mPage->getColorRange(device.getPath(), device.product, formula);
}

bool MainPageDeviceServices::setColorRange(const KivGstVideoDevice& device, COLOR_RANGE_FORMULA formula)
{
    return mPage->setColorRange(device.getPath(), device.product, formula);
}

void MainPageDeviceServices::updateVideoSourceToList(AVSource& source) { mPage->updateVideoSourceToList(source); }
void MainPageDeviceServices::saveAVSources() { mPage->saveAVSources(); }

// Only the device id and the capture format are read from the record; its other settings play no
// part. The rate travels as numerator and denominator, so 60000/1001 stays exact. The decoder
// argument is the same for every source.
bool MainPageDeviceServices::startSinglePreview(const AVSource& source)
{
    return mPage->startSinglePreviewByDeviceId(source.deviceId, source.deviceSourceWidth, source.deviceSourceHeight,
                                               source.deviceSourceFpsN, source.deviceSourceFpsD,
                                               VIDEO_FORMAT(source.deviceSourceFormat), VIDEO_DECODER(0));
}

bool MainPageDeviceServices::addAVSourceToMultipleMode(const AVSource& source)
{
    return mPage->addAVSourceToMultipleMode(source);
}

void MainPageDeviceServices::editAVSource(AVSource& source) { mPage->editAVSource(source); }

// This page call takes a pointer, as does the next. It is the address of the caller's own record,
// not of a copy, so whatever the page changes through it shows in that record.
void MainPageDeviceServices::setOverlay(AVSource& source) { mPage->setOverlay(&source); }
void MainPageDeviceServices::enableRemoveBackground(AVSource& source) { mPage->enableRemoveBackground(&source); }
void MainPageDeviceServices::editFaceEffect(AVSource& source) { mPage->editFaceEffect(source); }
void MainPageDeviceServices::editSkinFilter(AVSource& source) { mPage->editSkinFilter(source); }
void MainPageDeviceServices::compareSkinFilter(AVSource& source) { mPage->compareSkinFilter(source); }

// The setting is reached through the page's audio() object, although it concerns a video source.
void MainPageDeviceServices::setFaceDetectionPerformance(int sourceId, int performance)
{
    mPage->audio().setFaceDetectionPerformance(sourceId, performance);
}

QSize MainPageDeviceServices::sourceSize(int sourceId)
{
    // The info starts out default-constructed and its size is returned whatever the lookup did, so
    // for an id without a source the answer rests on that default size.
    KivGstSourceInfo info;
    mPage->getSourceInfo(sourceId, info);
    return info.getSize();
}

QSize MainPageDeviceServices::canvasSize() { return mPage->getMiltiplePreviewResolution(); }

bool MainPageDeviceServices::captureVideoSource(int sourceId, const QString& path)
{
    return mPage->captureVideoSource(sourceId, path);
}
