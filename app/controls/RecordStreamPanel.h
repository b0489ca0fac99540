#pragma once

#include "controls/RecordTab.h"
#include "controls/RecordSpace.h"
#include "controls/RecordStreamPanelHost.h"
#include "controls/StreamDestinations.h"
#include "controls/StreamInterruptionWatch.h"
#include "library/RecordedLength.h"
#include "models/QualityInfo.h"

#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QStringList>
#include <QTimer>

#include <functional>

class CdnAccountPage;
class QCheckBox;
class QComboBox;
class QJsonObject;
class QLabel;
class QPushButton;
class QWidget;
class KivGstEncodingProfile;
class KivGstVideoDevice;
class WidgetLedTimer_macOS1013;
struct CdnStreamingQualityParam;
struct RecordQualityParam;

// The record and stream panel's widgets of the main window's form, found by object name.
struct RecordStreamForm {
    QPushButton* tab_record = nullptr;
    QPushButton* tab_streaming = nullptr;
    QWidget* widget_right_stream = nullptr;
    QWidget* widget_left_record = nullptr;
    QComboBox* cbCdnSelect = nullptr;
    QPushButton* btnAddCdn = nullptr;
    QPushButton* btnRemoveCdn = nullptr;
    QPushButton* btnEditCdn = nullptr;
    QComboBox* cbStreamQuality = nullptr;
    QPushButton* btnEditStreamQuality = nullptr;
    QPushButton* btnRemoveStreamQuality = nullptr;
    QPushButton* btnAddStreamQuality = nullptr;
    QCheckBox* checkBoxStreamWithRecord = nullptr;
    QLabel* textStreamEncodeInfo = nullptr;
    QPushButton* btnStreamEncodeInfo = nullptr;
    QComboBox* cbStremingVideoEncoder = nullptr;
    QComboBox* cbSameAsStream = nullptr;
    QComboBox* cbRecordQuality = nullptr;
    QLabel* textRecordEncodeInfo = nullptr;
    QPushButton* btnAddRecordQuality = nullptr;
    QPushButton* btnRemoveRecordQuality = nullptr;
    QPushButton* btnEditRecordQuality = nullptr;
    QComboBox* cbVideoEncoder = nullptr;
    QPushButton* btnAddVideoCategory = nullptr;
    QPushButton* btnRecordEncodeInfo = nullptr;
    QPushButton* btnRemoveVideoCategory = nullptr;
    QComboBox* cbVideoCategory = nullptr;
    QPushButton* btnRecord = nullptr;
    QPushButton* btnStream = nullptr;
    QPushButton* btnSnapshot = nullptr;
    WidgetLedTimer_macOS1013* widgetRecordTimer = nullptr;
    WidgetLedTimer_macOS1013* widgetStreamTimer = nullptr;
};

// The record and stream panel: the tabs, the record, stream and snapshot buttons, their choices,
// the streaming accounts, and the sinks and run times of what is recorded and streamed.
class RecordStreamPanel : public QObject {
    Q_OBJECT

public:
    explicit RecordStreamPanel(RecordStreamPanelHost& host);
    ~RecordStreamPanel() override;

    // Finds the panel's widgets below root by object name; false names the ones missing in the log.
    void findWidgets(QWidget* root);
    const RecordStreamForm& form() const { return m_form; }

    // ---- What is recorded and streamed
    bool isRecording() const { return m_recording; }
    bool isStreaming() const { return m_streaming; }
    // The flags themselves, for the waits that poll them while the graph reports.
    const bool& recordingFlag() const { return m_recording; }
    const bool& streamingFlag() const { return m_streaming; }
    int recordSinkId() const { return m_recordSinkId; }
    int streamSinkId() const { return m_streamSinkId; }
    int bandwidthSinkId() const { return m_bandwidthSinkId; }
    bool measuringBandwidth() const { return m_measuringBandwidth; }
    // The graph reported a sink gone: the recording, the stream or the bandwidth test ended.
    void recordSinkGone();
    // A recording whose output failed, on its way or at its stop: a folder removed under it or a
    // disk that filled is told as REC tells it.
    void recordFailed();
    void streamSinkGone();
    void bandwidthSinkGone();
    // The graph went: no sink is left.
    void forgetSinks();
    // Stops the stream, then the recording, waiting through waitClear for each to end before the
    // graph goes.
    void stopOutputs(const std::function<bool(const bool&)>& waitClear);

    // ---- STOPs given while the page is changing
    // Whether the output runs and may still be stopped: its STOP is then taken in any state.
    bool canStop(bool record) const;
    // A STOP given while the page changes for something else waits for the change's end, never dropped.
    void queueStop(bool record);
    bool hasQueuedStop() const { return !m_queuedStops.isEmpty(); }
    // The page left its changing state: the first STOP that waited is taken.
    void changingEnded();

    // ---- Looks and run times
    void onTabRecordClicked();
    void onTabStreamingClicked();
    void refreshRecordBtn(bool recording);
    void refreshStreamBtn(bool streaming);
    void refreshRecordingRunTime();
    void refreshStreamingRunTime();
    static void refreshTimeImage(QWidget* widget, int digit);
    bool streamingWithRecord();
    CdnStreamingQualityParam getCurrentCdnStreamingParam();
    double getStreamingUploadBitrate();
    int getStreamingStatus();

    // ---- Recording
    void onBtnRecordClicked();
    void startRecording();
    void stopRecording();
    void onTimerRecordVideoSizeUpdated();
    // The size of the recording that stopped, read once its file is written: a recording started
    // meanwhile has a key of its own.
    void updateRecordedSize(const QString& key);
    QString getRecordFolder() const;
    int getRecordReaminMin();

    // ---- The record tab's choices and the stream tab
    RecordTab& choices() { return m_choices; }
    StreamDestinations& destinations() { return m_destinations; }
    RecordSpace& recordSpace() { return m_recordSpace; }

    // ---- Streaming
    void onBtnStreamingClicked();
    bool isServerAvailable();
    void startStreaming();
    void stopStreaming();
    void startMeasureStreamingBandwidth();
    void stopMeasureStreamingBandwidth();

    // ---- Snapshot
    void onBtnSnapshotClicked();
    void onTimerSnapshotAnimationProcessing();
    // What the status bar says of the last snapshot, for a few seconds after it was written.
    QString snapshotNotice() const;

private:
    friend class MainPageTestAccess;

    void setButtonLook(QPushButton* button, bool record, bool active);
    bool makeRecordFolder(const QString& folder);
    void restoreStateFound();
    void ledByStateAfterStop(bool recordStop);
    // The seconds recorded so far, to the nearest whole one.
    int recordedSeconds() const;
    QString recordVolumeFolder(const RecordQualityParam& param) const;
    void warnDiskFull();
    void warnSavePathNotFound();
    void showNetworkBroken();
    // The stream's sink stayed failed: the stream ends as by STOP, and the user is told.
    void onStreamInterrupted();
    KIV_UI_STATE stateForLed();
    QString snapshotFolder();
    QRect flashRect();
    void startSnapshotFlash();
    void dropSnapshotTimer();
    void takeQueuedStop(bool evenWhileChanging);
    // The stream counts its time while it runs: not after its sink failed or its STOP was given.
    bool streamCounts();

    RecordStreamPanelHost& m_host;
    RecordStreamForm m_form;
    RecordSpace m_recordSpace;
    RecordTab m_choices;
    StreamDestinations m_destinations;
    bool m_recording = false;
    int m_recordSinkId = -1;
    bool m_streaming = false;
    int m_streamSinkId = -1;
    // A STOP was asked of the engine and the sink has not gone yet.
    bool m_recordStopAsked = false;
    bool m_streamStopAsked = false;
    // STOPs given while the page was changing, in the order given (true: the recording's).
    QList<bool> m_queuedStops;
    // A change that never ends holds a waiting STOP this long at the most.
    QTimer m_queuedStopLimit;
    bool m_measuringBandwidth = false;
    // The bandwidth test's sink, whose deletion leaves the state and the flags as they are.
    int m_bandwidthSinkId = -1;
    int m_recordEncoderId = -1;
    int m_streamEncoderId = -1;
    unsigned int m_recordRunTime = 0;
    // The recording's own time: the run time above counts the status bar's ticks, which start
    // anywhere within the first second and so round the length up.
    QElapsedTimer m_recordClock;
    // The last snapshot written, and since when.
    QString m_lastSnapshot;
    QElapsedTimer m_lastSnapshotClock;
    unsigned int m_streamRunTime = 0;
    QString m_recordVideoKey;
    RecordedLength m_recordedLength;
    QTimer* m_snapshotAnimationTimer = nullptr;
    int m_snapshotAnimationStep = 0;
    int m_snapshotAnimating = 0;
    StreamInterruptionWatch m_interruption{[this] { return getStreamingStatus(); }, [this] { onStreamInterrupted(); }};
};
