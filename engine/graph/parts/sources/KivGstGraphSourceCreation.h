#pragma once

#include "core/types/KivGstFaceLandmark.h"
#include "core/types/KivGstFrameRate.h"
#include "core/types/KivGstScreen.h"
#include "core/types/KivGstServerSourceType.h"
#include "core/types/KivGstTypes.h"
#include "core/types/KivGstWindow.h"
#include "core/param/KivGstMarqueeParam.h"
#include "core/param/KivGstTextParam.h"
#include "graph/parts/sources/KivGstGraphMediaSources.h"

#include <QList>
#include <QObject>
#include <QSize>
#include <QString>

#include <functional>

class AudioCaptureSource;

class KivGstDeviceMonitor;
class KivGstGraphSyncCalls;
class KivGstSourceTable;
class KivGstWebrtcParam;
class QWidget;
class Source;
class VideoCaptureSource;

// Creates the graph's sources of every kind: numbers each one, builds it from the graph's
// settings, files it in the source table and reports it, at once or, for a synchronous call,
// through the turn of the graph's synchronous calls. Films, network streams and server sources
// go through the media part it owns. It lives on the graph's thread: what its sources report
// from elsewhere is queued there, as the graph would receive it, and its signals reach the graph
// directly.
class KivGstGraphSourceCreation : public QObject {
    Q_OBJECT

public:
    // The graph's settings that a new source takes.
    struct Settings {
        GRAPH_TYPE type;
        KivGstDeviceMonitor* devices;
        VIDEO_OUTPUT videoOutput;
        KivGstFrameRate mixerFrameRate;
        QSize graphSize;
    };
    // What the graph and its variant decide about a new source.
    struct Host {
        std::function<Settings()> settings;
        // Whether capture sources may use the beauty-face stage.
        std::function<bool()> beautyFace;
        std::function<bool(const QString& path, const QSize& size, VIDEO_FORMAT format,
                           const KivGstFrameRate& rate)>
            checkVideoDevice;
        std::function<bool(const QString& path, int sampleRate, AUDIO_FORMAT format, int channels)>
            checkAudioDevice;
        KivGstGraphMediaSources::Host media;
    };

    KivGstGraphSourceCreation(KivGstSourceTable& sources, KivGstGraphSyncCalls& syncCalls, Host host);
    ~KivGstGraphSourceCreation() override;
    KivGstGraphSourceCreation(const KivGstGraphSourceCreation&) = delete;
    KivGstGraphSourceCreation& operator=(const KivGstGraphSourceCreation&) = delete;

    // The id of the next source; each call hands out a new one.
    int takeSourceId() { return mNextSourceId++; }
    // The frame rate of still pictures, the mixer's.
    void setImageFrameRate(const KivGstFrameRate& rate) { mImageFrameRate = rate; }
    // How audio capture devices are opened.
    void setAudioInput(AUDIO_INPUT input) { mAudioInput = input; }
    KivGstGraphMediaSources& media() { return mMedia; }

    // ---- Each returns the new id, or -1
    int createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format,
                                      KivGstFrameRate rate, VIDEO_DECODER decoder,
                                      QString outputDevice, bool monitor);
    int createVideoCaptureDeviceAsync(QString path, QSize size, VIDEO_FORMAT format,
                                      KivGstFrameRate rate, bool transformation, bool exclusivity,
                                      VIDEO_DECODER decoder, QString outputDevice, bool monitor);
    int createVideoCaptureDeviceSync(QString path, QSize size, VIDEO_FORMAT format,
                                     KivGstFrameRate rate, bool transformation, bool exclusivity,
                                     VIDEO_DECODER decoder, QString outputDevice, bool monitor);
    int createAudioCaptureDeviceAsync(QString path, QString outputDevice, bool monitor,
                                      int sampleRate, AUDIO_FORMAT format, int channels);
    int createAudioCaptureDeviceSync(QString path, QString outputDevice, bool monitor,
                                     int sampleRate, AUDIO_FORMAT format, int channels);
    int createDesktopAudioCaptureDeviceAsync(QString path, int sampleRate, AUDIO_FORMAT format,
                                             int channels);
    int createDesktopAudioCaptureDeviceSync(QString path, int sampleRate, AUDIO_FORMAT format,
                                            int channels);
    int createVideoTestSourceAsync(VIDEO_PATTERN pattern, const QSize& size,
                                   const KivGstFrameRate& rate);
    int createVideoTestSourceSync(VIDEO_PATTERN pattern, const QSize& size,
                                  const KivGstFrameRate& rate);
    int createWebrtcSourceAsync(KivGstWebrtcParam& param, QString outputDevice, bool monitor);
    int createWebrtcSourceSync(KivGstWebrtcParam& param, QString outputDevice, bool monitor);
    int createQWidgetSourceAsync(QWidget* widget, int interval);
    int createQWidgetSourceSync(QWidget* widget, int interval);
    int createScreenCaptureSourceAsync(KivGstScreen& screen, int interval, bool waitForScreen);
    int createScreenCaptureSourceSync(KivGstScreen& screen, int interval, bool waitForScreen);
    int createWindowCaptureSourceAsync(KivGstWindow& window, int interval);
    int createWindowCaptureSourceSync(KivGstWindow& window, int interval);
    static bool getScreens(QList<KivGstScreen>& screens);
    static bool getWindows(QList<KivGstWindow>& windows);
    int createTextSourceAsync(KivGstTextParam& param);
    int createTextSourceSync(KivGstTextParam& param);
    int createMarqueeSourceAsync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam);
    int createMarqueeSourceSync(KivGstTextParam& textParam, KivGstMarqueeParam& marqueeParam);
    int createImageSourceAsync(QString path);
    int createImageSourceSync(QString path);

    // ---- Steps shared with the media part
    // A synchronous creation takes its turn, lets the worker give it back when the source is
    // complete, and waits for that; a creation that never completes fails instead of hanging.
    int createSync(const std::function<int()>& worker);
    // The last step of every creation: file the source and tell whoever asked.
    int finishCreation(bool async, Source* source, int kind);
    int refuseCreation(bool async);
    // Files a source whose creation reports by itself, or not at all.
    void file(int kind, Source* source);
    // The input's loss of its sound server and its return reach the graph as sourceError and
    // sourceRecovery, for a microphone and the desktop's audio alike.
    void reportServerOf(AudioCaptureSource* source);
    // The end of probing of a synchronous creation (the part is the user data): releases the
    // waiting creator.
    static void onProbed(SOURCE_STATUS status, Source* source, void* part);
    // The end of probing of an asynchronous creation: its verdict is the creation status.
    void onFinishParsingMediaType(Source* source, SOURCE_STATUS status);
    KivGstGraphSyncCalls& syncCalls() { return mSyncCalls; }
    KivGstSourceTable& sources() { return mSources; }

Q_SIGNALS:
    // The graph passes these on as its own signals and slots.
    void createSourceStatus(SOURCE_STATUS status, int sourceId);
    void takeSnapshotStatus(SNAPSHOT_STATUS status, int sourceId);
    void faceLandmarks(int sourceId, QList<KivGstFaceLandmark> faces);
    void sourceStopped(int sourceId);
    void sourceError(int sourceId);
    void sourceRecovery(int sourceId);
    void windowNameChanged(int sourceId, QString name);
    void filmStopped(int sourceId, STOP_FILM_SOURCE_STATUS status);
    void playFilmSourceStatus(PLAY_FILM_SOURCE_STATUS status, int sourceId);
    void pauseFilmSourceStatus(PAUSE_FILM_SOURCE_STATUS status, int sourceId);
    void mediaReady(int sourceId);
    void addSourceStatus(ADD_SOURCE_STATUS status, int sourceId);
    void networkSourceReady(int sourceId, ADD_SOURCE_STATUS status);
    void serverSourceReady(int sourceId, ADD_SOURCE_STATUS status);
    void serverClientStatus(int sourceId, SERVER_SOURCE_CLIENT_STATUS status);

private:
    int onCreateVideoCaptureDevice(bool async, QString path, QSize size, VIDEO_FORMAT format,
                                   KivGstFrameRate rate, bool transformation, bool exclusivity,
                                   VIDEO_DECODER decoder, QString outputDevice, bool monitor);
    VideoCaptureSource* newVideoCaptureSource(const Settings& settings, const QString& path,
                                              VIDEO_FORMAT format, bool transformation,
                                              const QString& outputDevice, bool monitor);
    void wireVideoCapture(VideoCaptureSource* source);
    int onCreateAudioCaptureDevice(bool async, QString path, QString outputDevice, bool monitor,
                                   int sampleRate, AUDIO_FORMAT format, int channels);
    int onCreateDesktopAudioCaptureDevice(bool async, QString path, int sampleRate,
                                          AUDIO_FORMAT format, int channels);
    int onCreateVideoTestSource(bool async, VIDEO_PATTERN pattern, const QSize& size,
                                const KivGstFrameRate& rate);
    int onCreateQWidgetSource(bool async, QWidget* widget, int interval);
    int onCreateScreenCaptureSource(bool async, const KivGstScreen& screen, int interval,
                                    bool waitForScreen);
    int onCreateWindowCaptureSource(bool async, const KivGstWindow& window, int interval);
    int onCreateWebrtcSource(bool async, KivGstWebrtcParam& param, const QString& outputDevice,
                             bool monitor);
    int onCreateTextSource(bool async, const KivGstTextParam& param);
    int onCreateMarqueeSource(bool async, const KivGstTextParam& textParam,
                              const KivGstMarqueeParam& marqueeParam);

    KivGstSourceTable& mSources;
    KivGstGraphSyncCalls& mSyncCalls;
    Host mHost;
    int mNextSourceId = 0;
    KivGstFrameRate mImageFrameRate{1, 1};
    AUDIO_INPUT mAudioInput = AUDIO_INPUT_ALSA;
    KivGstGraphMediaSources mMedia;
};
