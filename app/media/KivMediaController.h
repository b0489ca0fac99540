#pragma once

#include "devices/KivDeviceManager.h"
#include "models/AVSource.h"

#include <QList>
#include <QObject>
#include <QString>

class AVSourceController;
class KivGstBaseGraph;
class KivGstSourceInfo;
class QNetworkReply;

// The capture page's media side over the device layer: its engine graph, its scenes, the version
// queries and the platform token refreshes.
class KivMediaController : public KivDeviceManager {
    Q_OBJECT

public:
    explicit KivMediaController(QObject* parent = nullptr);
    ~KivMediaController() override;

    // ---- The graph
    // Deletes the graph from the event loop and returns once it is gone (bounded wait).
    void deleteGraph();
    void launchDeletingGraph();
    void disconnectSignals();
    bool isPreviewing();

    // ---- Platform token refreshes of the current streaming account; each waits for its client's
    // completion, handling events, up to the completion time-out. A failed refresh stores nothing.
    bool updateYoutubeToken();
    bool updateYoutubeStreamingKey();
    bool updateFacebookToken();
    bool updateRestreamToken();
    void setCdnCompletionTimeout(int ms) { m_cdnCompletionTimeoutMs = ms; }

    // ---- Version queries
    void queryAppVersion();
    void requestLatestAppVersion();
    void requestLatestFirmwareVersion();
    void queryDeviceFirmwareVersion(QString devicePath, int product);
    void clearDeviceFirmwareVersion();
    // "1.2.80" -> 12080; parts beyond the third are ignored, a part that is no number counts 0.
    static int appVersionNumber(const QString& text);
    // "1.0.2.5" -> 1025; parts beyond the fourth are ignored, a part that is no number counts 0.
    static int firmwareVersionNumber(const QString& text);

    // ---- Stand-ins for the source operations of the media controller, in their least form until
    // it lands (KivMediaControllerStandIns.cpp)
    bool createSource(AVSource* source);
    void deleteSource(int sourceId);
    void editSource(AVSource* source);
    bool setOverlay(AVSource* source);
    bool enableRemoveBackground(AVSource* source);
    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    void getSourceInfo(int id, KivGstSourceInfo& info);
    bool getFilmState(int id, FILM_STATE& state);
    void resetZOrder(int id, int zOrder);
    void startPreviewEmpty(QSize canvas, KivGstFrameRate rate);
    bool showMacrovisionWarningIcon(QString picture);
    bool hideMacrovisionWarningIcon();

Q_SIGNALS:
    void queryAppVersionFinish();
    void queryDeviceFirmwareFinish();

public Q_SLOTS:
    void onfinish(QNetworkReply* reply);

protected:
    // The device layer's answers, which tests replace.
    virtual QString deviceProductType(int product) const;
    virtual QString deviceFirmwareVersion(const QString& devicePath, int product);

    // Owned; set when a preview starts and cleared only by launchDeletingGraph.
    KivGstBaseGraph* m_graph = nullptr;
    AVSourceController* m_avSourceController = nullptr;
    QList<AVSource> m_avSources;
    QList<AVSource> m_pendingAvSources;
    int m_singleVideoSourceId = -1;
    int m_lastSinkId = -1;
    bool m_isGraphRunPending = false;

private:
    void postVersionQuery(int kind);
    bool waitForCompletion(const bool& done, int passMs) const;
    bool requestFacebookStreamKey();

    static constexpr int kQueryAppVersion = 0;
    static constexpr int kQueryFirmwareVersion = 1;
    int m_pendingQuery = -1;
    int m_cdnCompletionTimeoutMs = 60000;
};
