#pragma once

#include "postediting/KIVMedia.h"
#include "postediting/PostEditingOutputs.h"
#include "postediting/PostEditingTypes.h"
#include "postediting/PostEditingWindow.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QVariantMap>

class DelegateEditingGraph;
class KivGstEditingEffect;
class KivGstEncodingProfile;
class KIVDlgAddMedia;
class WidgetMediaCenter;
class WidgetMediaEditor;

// The controller of post-editing: the post-editing window with its media center and clip editor,
// the editing graph, the output profiles and the editing list. The pages ask for work with tasks;
// the outputs hand each new file to the recordings library through the insert signals.
class DelegatePostEditing : public QObject, private PostEditingOutputHost {
    Q_OBJECT

public:
    // A render whose position does not move for this long is stopped as failed.
    static constexpr int kRenderStallMs = PostEditingOutputs::kRenderStallMs;
    // How long reading a film through, to see that its data is there, may take.
    static constexpr int kReadBoundMs = 30000;
    // A film whose data ends this much before the length its head tells is taken as cut short.
    static constexpr qint64 kCutShortMs = 1000;

    DelegatePostEditing();
    ~DelegatePostEditing() override;

    void showMediaCenter();
    void editMedia(const QString& path);

    // The settings of the post-editing file.
    static QString getFilmStorePath();
    static void setFilmStorePath(const QString& path);
    static bool getIsMergeFiles();
    static void setMergeFiles(bool merge);
    static int getStoredProfile();
    static void setProfile(int index);
    static int getFileOutputFormat();
    static void setFileOutputFormat(int format);
    static RecorderProfile getCustomRecorderProfile();
    static void setCustomRecorderProfile(const RecorderProfile& profile);
    void loadEditingList();
    void saveEditingList();

    // The output profiles.
    void initProfiles();
    static QString getFileSuffix(int format);
    QString makeFormatString() const;
    KivGstEncodingProfile* getEncodingProfile() const;
    void uecRenderParameters(const RecorderProfile& profile, QVariantMap& map) const;

    // Where a step of tasks 2 and 3 goes from a position on a timeline of that length.
    static qint64 stepTarget(int task, qint64 position, qint64 duration);
    // The rotate effect value of a turn and mirrors; 0 for none.
    static int rotateEffectValue(int rotate, bool flipH, bool flipV);
    // What the file manager is asked to show for a path of the output line.
    static QString revealTarget(const QString& path);

    // For the tests and the main window: the window and its pages.
    QStackedWidget* window() const { return stackedWindow; }
    WidgetMediaCenter* center() const { return mediaCenter; }
    WidgetMediaEditor* editor() const { return mediaEditor; }
    const QList<KIVMedia*>& medias() const { return editingList; }
    KIVMedia* editedMedia() const { return editingMedia; }
    DelegateEditingGraph* graph() const { return editingGraph; }
    // Tests shorten the stall limit.
    void setRenderStallLimit(int ms) { m_outputs.setRenderStallLimit(ms); }

Q_SIGNALS:
    void taskDidDone(int code, QVariant result);
    void setPlaytime(int playtime);
    void mediaDidParse();
    void progressParseMedia(int percent);
    void batchOutputTerminated();
    void mergedOutputRemainTime(int seconds);
    void mergedOutputProgress(int percent);
    void changeOutputDir(QString path);
    void revealInFinder(QString path);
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

public Q_SLOTS:
    void taskReceived(int code, const QVariant& param);

private Q_SLOTS:
    void onGetThumbnail(int filmId, int index, int position, QImage* pImage, bool complete);
    void onGetPosition();
    void onPlayCompleted();
    void onChangeOutputDir(const QString& path);
    void onRevealInFinder(const QString& path);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A task after which the editing list no longer matches what was rendered.
    static bool changesTheOutput(int code);

private:
    void buildWindow();
    void buildMediaCenter();
    void buildEditor();
    void insertMedia(const QString& path);
    // Loads a film, takes its thumbnail and information into media; false when it cannot be read.
    bool parseMedia(KIVMedia* media, const QString& path, bool edited);
    void setFilmEffects(KIVMedia* media, QList<KivGstEditingEffect*>& effects);
    void criticalMessage(const QString& text) override;
    bool isCutShort(const QString& path);
    void stopPreview() override;
    void forwardOutputSignals();

    // What the outputs ask of the controller.
    DelegateEditingGraph& outputGraph() override { return *editingGraph; }
    WidgetMediaCenter& outputCenter() override { return *mediaCenter; }
    const QList<KIVMedia*>& outputMedias() const override { return editingList; }
    KivGstEncodingProfile* newEncodingProfile() const override { return getEncodingProfile(); }
    int outputFileFormat() const override { return fileOutputFormat; }
    QVariantMap renderParameters() const override;
    void applyFilmEffects(KIVMedia* media) override;
    void startPositionPolling() override { positionTimer.start(33); }
    void stopPositionPolling() override { positionTimer.stop(); }

    // Media center tasks (DelegatePostEditing.cpp).
    void taskOutput();
    void taskAddMedia();
    void taskRemoveMedia(const QString& path);
    void taskEditCustomProfile();
    void taskQueryOutputSize(int row);

    // Film editing (DelegatePostEditingFilm.cpp).
    void editorTask(int code, const QVariant& param);
    void taskPlayPause(int code);
    void taskSwitchPreview();
    void taskUpdateEffects();
    void taskSnapshot();
    void taskEditDone();
    void taskEditCancel();
    void leaveEditor();

    // The outputs, which PostEditingOutputs carries out.
    void mergedOutput(const QString& path) { m_outputs.mergedOutput(path); }
    void prepareBatchOutput() { m_outputs.prepareBatchOutput(); }
    void batchOutput(const QString& folder) { m_outputs.batchOutput(folder); }

    bool graphStopped = true;
    int editorActive = 0;
    bool isMergeFiles = false;
    KIVMedia* parsingMedia = nullptr;
    PostEditing::PlayingStatus playingStatus = PostEditing::Stopped;
    PostEditing::PreviewStatus previewStatus = PostEditing::Normal;
    QString outputDir;
    QTimer positionTimer;
    int fileOutputFormat = 0;
    int profileIndex = 0;
    PostEditingWindow* stackedWindow = nullptr;
    WidgetMediaEditor* mediaEditor = nullptr;
    WidgetMediaCenter* mediaCenter = nullptr;
    DelegateEditingGraph* editingGraph = nullptr;
    KIVMedia* editingMedia = nullptr;
    QList<RecorderProfile> recorderProfiles;
    QList<KIVMedia*> editingList;
    int lastPosition = -1;

    // The merged and batch renders, over the graph, the media center and the list above.
    PostEditingOutputs m_outputs{*this};
};
