#pragma once

#include "core/param/KivGstMediaInfo.h"

#include <QObject>
#include <QString>

#include <gst/pbutils/pbutils.h>

#include <memory>

// The outcome of a media probe: 0 success, 1 failure.
enum PARSE_MEDIA_STATUS { PARSE_MEDIA_STATUS_SUCCESS = 0, PARSE_MEDIA_STATUS_FAILURE = 1 };

// Probes one local media file with GStreamer's discoverer and describes it as a
// KivGstMediaInfo. The discoverer calls back on the engine's GLib main-loop thread; the result
// is written there before mediaParsed and only read afterwards.
class MediaParser : public QObject {
    Q_OBJECT

public:
    MediaParser();
    ~MediaParser() override;

    // True while the probe runs; the result arrives through mediaParsed.
    bool parse(int id, const QString& path);
    // The parser's own record; null before a successful probe or after a failed one.
    KivGstMediaInfo* getMediaInfo();

Q_SIGNALS:
    void mediaParsed(PARSE_MEDIA_STATUS status, int id);

private:
    static void onDiscovered(GstDiscoverer* discoverer, GstDiscovererInfo* info, GError* error,
                             MediaParser* parser);
    static void onFinished(GstDiscoverer* discoverer, MediaParser* parser);
    static MEDIA_FORMAT getMediaFormatByString(const QString& text);
    static MEDIA_CODEC getMediaCodecByString(const QString& text);
    static MEDIA_FORMAT getContainerFormat(GstDiscovererInfo* info);
    static bool parseStreamInfo(GstDiscovererInfo* info, KivGstMediaInfo* mediaInfo);
    static void parseVideoStream(GstDiscovererStreamInfo* stream, KivGstMediaInfo* mediaInfo);
    static void parseAudioStream(GstDiscovererStreamInfo* stream, KivGstMediaInfo* mediaInfo);
    // Fills the record from a discovered file; false, logged, when it cannot be described.
    bool describe(GstDiscovererInfo* info);
    void releaseDiscoverer();

    GstDiscoverer* mDiscoverer = nullptr;
    std::unique_ptr<KivGstMediaInfo> mMediaInfo;
    PARSE_MEDIA_STATUS mStatus = PARSE_MEDIA_STATUS_FAILURE;
    int mId = -1;
};
