#pragma once

#include "core/handles/KivGstHandle.h"
#include "core/types/KivGstDevice.h"
#include "source/Source.h"

#include <QString>

#include <atomic>

// The base of the sources that read a capture device: the device's engine path and model, the
// caps filter that ends the capture part of a branch, the end-of-stream flag, and a one-shot
// probe that drops a device's first frames.
class CaptureSource : public Source {
public:
    CaptureSource(int id, SOURCE_TYPE type, bool isMultipleOutput, bool isDecodeSource);
    ~CaptureSource() override;

    virtual void setDevicePath(QString path);
    // The path under which the caller named the device.
    virtual QString getDevicePathInDeviceMonitor();
    void setVirtualDevicePath(QString path) { mVirtualDevicePath = path; }
    QString getDevicePath() const { return mDevicePath; }
    KivGstDevice::PRODUCT getProduct() const { return mProduct; }
    bool isEos() const { return mEos; }

    // Drops the buffers of the element's src pad stamped before until (ns), then count more.
    bool dropData(GstElement* element, const quint64& until, int count);

    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;

protected:
    KivGstDevice::PRODUCT mProduct = KivGstDevice::PRODUCT_NONE;
    GstElement* mSourceCapsFilter = nullptr;
    QString mDevicePath;
    QString mVirtualDevicePath;
    std::atomic<bool> mEos{false};

private:
    static GstPadProbeReturn onDropData(GstPad* pad, GstPadProbeInfo* info, gpointer data);
    void removeDropProbe();

    std::atomic<gulong> mDropProbeId{0};
    KivGst::Handle<GstPad> mDropPad;
    std::atomic<quint64> mDropUntil{GST_CLOCK_TIME_NONE};
    std::atomic<int> mDropCount{0};
};
