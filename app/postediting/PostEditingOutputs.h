#pragma once

#include "postediting/KIVMedia.h"
#include "postediting/PostEditingTypes.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QVariantMap>

class DelegateEditingGraph;
class KivGstEncodingProfile;
class WidgetMediaCenter;

// What the outputs need of the post-editing controller that owns them.
class PostEditingOutputHost {
public:
    virtual ~PostEditingOutputHost() = default;
    virtual DelegateEditingGraph& outputGraph() = 0;
    virtual WidgetMediaCenter& outputCenter() = 0;
    virtual const QList<KIVMedia*>& outputMedias() const = 0;
    // The chosen profile as a new encoding profile, which the caller owns.
    virtual KivGstEncodingProfile* newEncodingProfile() const = 0;
    virtual int outputFileFormat() const = 0;
    virtual QVariantMap renderParameters() const = 0;
    virtual void applyFilmEffects(KIVMedia* media) = 0;
    // The position timer, which the playback shares, polls the running render while it runs.
    virtual void startPositionPolling() = 0;
    virtual void stopPositionPolling() = 0;
    virtual void stopPreview() = 0;
    virtual void criticalMessage(const QString& text) = 0;
};

// The outputs of post-editing: every film merged into one file, or each film into a file of its
// own; each new file goes to the recordings library through the insert signals, and a render whose
// position stops moving is ended as failed.
class PostEditingOutputs : public QObject {
    Q_OBJECT

public:
    // A render whose position does not move for this long is stopped as failed.
    static constexpr int kRenderStallMs = 30000;

    explicit PostEditingOutputs(PostEditingOutputHost& host);

    // Renders the editing list: merged into a file the user names, or film by film into a folder.
    void run(bool merge);
    void stop();
    // Called by the position timer: follows the running render.
    void poll();
    // The editing list was rendered as it stands: leaving has nothing unfinished to ask about.
    bool listRendered() const { return m_outputDone; }
    void forgetRendered() { m_outputDone = false; }
    void setRenderStallLimit(int ms) { m_renderStallLimit = ms; }

    void mergedOutput(const QString& path);
    void prepareBatchOutput();
    void batchOutput(const QString& folder);

Q_SIGNALS:
    void batchOutputTerminated();
    void mergedOutputRemainTime(int seconds);
    void mergedOutputProgress(int percent);
    void startInsertVideoInfo();
    void insertVideoInfo(PostEditingVideoInfo info);
    void endInsertVideoInfo();
    void UECStartTime(uint hour);
    void UECDuration(uint seconds);
    void UECParameters(const QString& format, const QString& videoCodec, const QString& profile, const QString& fps,
                       double iframe, const QString& audioCodec, uint32_t width, uint32_t height, int videoBitrate,
                       int audioBitrate, bool isMerged);
    // The running render made no progress for the stall limit.
    void renderStalled();

private:
    void unloadClips();
    bool buildMergedTimeline();
    void finishMergedOutput(int result, KivGstEncodingProfile* profile);
    bool renderBatchFilm(KIVMedia* media, const QString& folder, KivGstEncodingProfile& profile);
    void placeBatchClips(KIVMedia* media);
    QStringList listedNames() const;
    void failBatch(bool stopped, const QString& reason);
    void removeTimelineClips();
    void emitRenderParameters(bool merged);
    PostEditingVideoInfo videoInfoOf(const KivGstEncodingProfile& profile, int lengthSeconds) const;
    bool checkStall(int position);
    void showSaveFailed();

    PostEditingOutputHost& m_host;
    int m_outputState = 0;
    int m_isMergedOutput = 0;
    bool m_outputDone = false;
    bool m_batchTerminated = false;
    QElapsedTimer m_outputElapsed;
    QList<KIVClip> m_timelineClips;
    QString m_outputPath;
    QList<int> m_timelineClipIds;
    qint64 m_timelineLength = 0;
    int m_currentItem = 0;
    qint64 m_currentFilmLength = 0;
    qint64 m_doneLength = 0;
    qint64 m_totalLength = 0;
    QList<int> m_mediaDurationList;
    QList<int> m_durationElapsedList;
    int m_renderStallLimit = kRenderStallMs;
    int m_stallPosition = -1;
    QElapsedTimer m_stallTimer;
    // The render of the running output failed or stalled.
    bool m_renderFailed = false;
};
