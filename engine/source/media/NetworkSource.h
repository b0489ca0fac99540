#pragma once

#include "source/media/DecodedMediaSource.h"

#include <QMutex>
#include <QUrl>

class UriDecodePipeline;

// A network stream (any locator that GStreamer's URI decoding takes) on the graph's canvas with
// its sound. Its decode pipeline plays at once and is never paused, sought or repeated; the end of
// a finite stream simply leaves the source without further frames.
class NetworkSource : public DecodedMediaSource {
    Q_OBJECT
public:
    explicit NetworkSource(int id);
    ~NetworkSource() override;

    void setMrl(const QUrl& mrl) { mMrl = mrl; }
    QUrl getMrl() const { return mMrl; }
    void setAddNetworkSourceCb(AddSourceCallback callback, void* userData);
    bool takeSnapshot(IMAGE_FORMAT format, QString path) override;

    bool removeGraph(GstElement* pipeline) override;

Q_SIGNALS:
    void ready(int id, ADD_SOURCE_STATUS status);

private Q_SLOTS:
    void onSourceStart(bool ok);

protected:
    bool onCreateGraph(GstElement** out) override;
    const char* logModule() const override { return "NetworkSource"; }

private:
    static bool newMediaCb(KIV_MEDIA_TYPE type, GstCaps* caps, void* data);
    static void frameCb(KIV_MEDIA_TYPE type, GstBuffer* buffer, GstClockTime lateness, void* data);
    static void onSourceReadyCb(bool ok, void* data);
    void releaseDecodePipeline();

    QUrl mMrl;
    // Guards the decode pipeline pointer; never taken twice by one call.
    QMutex mNetworkLock;
    UriDecodePipeline* mDecodePipeline = nullptr;
    AddSourceCallback mAddSourceCallback = nullptr;
    void* mAddSourceUserData = nullptr;
};
