#pragma once

#include "models/PreviewTypes.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QSize>

class QEvent;
class QMenu;
class QPoint;
class QLayout;
class QListWidget;
class QTimer;
class QWidget;
class WidgetVideo;

// What the full-window preview needs of the page that owns it: its widgets, the picture it shows
// and the page's state.
class FullWindowHost {
public:
    virtual ~FullWindowHost() = default;

    virtual WidgetVideo* previewSurface() = 0;
    virtual QWidget* mainWindow() = 0;
    virtual QWidget* canvasWidget() = 0;
    virtual QLayout* canvasLayout() = 0;
    virtual QListWidget* sourceList() = 0;
    // The selected source's frame and message leave the preview.
    virtual void hideSelectionBorder() = 0;
    // The picture the preview shows: the canvas, or the single device's capture size.
    virtual QSize pictureSize() = 0;
    virtual bool isChangingState() = 0;
    // The page's controls take the look of the current state again.
    virtual void refreshControls() = 0;
    // What the full-screen menu offers: the page's state, and the record and stream panel's choices.
    virtual KIV_UI_STATE uiState() = 0;
    virtual bool streamAccountChosen() = 0;
    virtual bool streamsWithRecord() = 0;
    virtual void streamClicked() = 0;
    virtual void recordClicked() = 0;
    virtual void snapshotClicked() = 0;
};

// The preview surface on the whole screen and back into the page, its fit to the canvas or the
// screen, the pointer hidden while it rests over the full-window preview, and Escape to leave.
class FullWindowPreview : public QObject {
    Q_OBJECT

public:
    // A parent gives the preview's timers a place among the page's objects; the owner still deletes it.
    explicit FullWindowPreview(FullWindowHost& host, QObject* parent = nullptr);
    ~FullWindowPreview() override;

    bool isOn() const { return m_on; }
    void setOn(bool on);
    // The main window back at the place and size it had before the preview took the screen.
    void restoreMainWindow();
    void restartCursorHiding();
    void hideCursor();
    void resizePreview(int width, int height);
    void fitToCanvas();
    // The preview surface's window was closed: full window ends and the main window closes too.
    void surfaceClosed();
    // The full-window preview's own menu: stream, record, snapshot and leaving full window.
    void showMenu(const QPoint& globalPos);
    // True when the event was the full-window preview's own (Escape) and is taken.
    bool filterEvent(QObject* watched, QEvent* event);

    // The screen under the pointer; 0 with a single screen or none under it.
    static int currentScreenIndex();
    static QRect screenRect(int index, bool available);
    // The largest rectangle of the picture's aspect inside area, centred (16:9 for an empty picture).
    static QRect fitPreviewRect(QSize picture, const QRect& area);

private:
    void enter(WidgetVideo* surface);
    void leave(WidgetVideo* surface);
    void dropCursorTimer();
    void addMenuEntry(QMenu& menu, int entry, KIV_UI_STATE state);

    FullWindowHost& m_host;
    bool m_on = false;
    QRect m_windowGeometryBefore;
    QPointer<QTimer> m_cursorHideTimer;
};
