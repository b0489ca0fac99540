#pragma once

#include "postediting/KIVMedia.h"
#include "postediting/PostEditingTypes.h"

#include <QColor>
#include <QCursor>
#include <QMap>
#include <QMutex>
#include <QTimer>
#include <QVariant>
#include <QWidget>

class KIVTimerLabel;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

// The editor page: cut one film into clips ("sections") on a zoomable timeline, turn and mirror
// it, preview the clips back to back, play, step, seek and snapshot. Every request goes to the
// controller as a task.
class WidgetMediaEditor : public QWidget {
    Q_OBJECT

public:
    enum EditingMode { PrepareToZoom = 0, Zooming = 1, Normal = 2, Preview = 3 };

    explicit WidgetMediaEditor(QWidget* parent = nullptr);
    ~WidgetMediaEditor() override;

    void setTargetMedia(KIVMedia* media);
    QWidget* getVideoRender() const;
    QString timeToTimeString(qint64 ms) const;

    // What the tests and the controller read of the editor's state.
    EditingMode getEditingMode() const { return editingMode; }
    int getActiveClipIndex() const { return activeClipIndex; }
    qint64 getPlaytime() const { return playtime; }
    QRect getViewportRect() const { return viewportRect; }
    int getZoomLevel() const { return zoomLevel; }
    int getDragTarget() const { return dragTarget; }

Q_SIGNALS:
    void task(int task, QVariant param);

public Q_SLOTS:
    void taskDidDone(int task, const QVariant& result);
    void setPlaytime(int playtime);
    void setPlayingStatus(PostEditing::PlayingStatus status);
    void setPreviewStatus(PostEditing::PreviewStatus status);
    void onPlayCompleted();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private Q_SLOTS:
    void onTiltLeft();
    void onTiltRight();
    void onFlipVertical();
    void onFlipHorizontal();
    void onZoomIn();
    void onZoomOut();
    void onZoomAll();
    void onPlay();
    void onPause();
    void onTaskSnapshot();
    void onSeekBackward();
    void onSeekForward();
    void onSeekToStart();
    void onSeekToEnd();
    void onCreateClip();
    void onActiveClipIndexChanged(int index);
    void onDeleteActiveClip();
    void onIncStart();
    void onDecStart();
    void onIncEnd();
    void onDecEnd();
    void onPreview();
    void onResetClips();
    void onOK();
    void onCancel();
    void workingQueue();
    void resetWidget();

private:
    struct Form;

    void buildForm();
    void connectForm();
    void stateChanging(EditingMode mode);
    void editActiveClipStart(qint64 t);
    void editActiveClipEnd(qint64 t);
    void rebuildClipSelector();
    bool hasActiveClip() const;
    void updateControls();
    void answerPreviewSwitch(int status);

    // The timeline (WidgetMediaEditorTimeline.cpp).
    qint64 timelineLength() const;
    int playtimeToPosition(qint64 t) const;
    qint64 positionToPlaytime(int x) const;
    int logicalX(int deviceX) const;
    void playbufferPaint(QEvent* event);
    void playbackPaint(QEvent* event);
    void playbufferPressed(QEvent* event);
    void playbufferMoved(QEvent* event);
    void playbufferReleased(QEvent* event);
    void playbackPressed() {}
    void playbackMoved() {}
    void playbackReleased() {}
    void prepareViewport(int x);
    void applyZoom();
    void seekInPreview(int x);
    void pickClipAt(qint64 t, bool truncateFifths);
    void seekAndEdit(qint64 t);

    Form* ui = nullptr;
    KIVMedia* mediaToEdit = nullptr;
    QList<KIVClip> previewClips;
    QMutex clipsLock;
    PostEditing::PreviewStatus previewStatus = PostEditing::Normal;
    QCursor handCursor{Qt::PointingHandCursor};
    QCursor arrowCursor{Qt::ArrowCursor};
    KIVTimerLabel* totalTimeLabel = nullptr;
    KIVTimerLabel* startTimeLabel = nullptr;
    KIVTimerLabel* endTimeLabel = nullptr;
    qint64 clipTotalDuration = 0;
    QColor activeClipColor{0xf6, 0x92, 0x1d};
    QColor clipColor{0x49, 0x3b, 0x2e};
    QColor backgroundColor{0x44, 0x44, 0x44};
    QColor playedColor{0x63, 0x63, 0x63};
    QColor positionMarkerColor{0xf6, 0x92, 0x1d};
    int handleWidth = 7;
    int handleHeight = 14;
    int clipBarHeight = 7;
    int markerWidth = 3;
    int markerHeight = 14;
    qint64 playtime = 0;
    QTimer workingTimer;
    bool clipControlsEnabled = false;
    bool syncClipSelector = false;
    bool effectPending = false;
    bool snapshotEnabled = true;
    QRect windowRect;
    QRect viewportRect;
    int activeClipIndex = -1;
    QMap<int, double> zoomFactors;
    int zoomLevel = 0;
    int targetZoomLevel = 0;
    EditingMode editingMode = Normal;
    int dragTarget = 2;
};
