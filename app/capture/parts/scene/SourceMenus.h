#pragma once

#include "core/types/KivGstTypes.h"
#include "models/AVSource.h"

#include <QObject>
#include <QPoint>
#include <QSize>

#include <memory>

class CanvasPointer;
class CaptureScene;
class KivMediaGraph;
class QListWidget;
class QListWidgetItem;
class QMenu;
class WidgetVideo;

// What the source menus need of the page that owns them: the current source, the scene, the
// graph, the widgets they open over, and the page's operations that their entries start.
class SourceMenuHost {
public:
    virtual ~SourceMenuHost() = default;

    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    virtual CaptureScene& scene() = 0;
    // Null without a graph.
    virtual KivMediaGraph* graph() = 0;
    virtual bool filmState(int sourceId, FILM_STATE& state) = 0;
    virtual QSize nativeSourceSize(int sourceId) = 0;
    virtual QSize canvasSize() = 0;
    virtual WidgetVideo* previewSurface() = 0;
    virtual QListWidget* sourceList() = 0;
    virtual CanvasPointer* canvasPointer() = 0;
    // Multiple mode with a running canvas.
    virtual bool canOfferMenu() = 0;
    virtual bool isChangingState() = 0;
    virtual bool isFullWindow() = 0;
    // The scene index of the source list's selected row; -1 without one.
    virtual int selectedSceneIndex() = 0;
    virtual bool isMakerDevice(const QString& deviceId) = 0;
    // The list row's source becomes the current one, as a click on the row makes it.
    virtual void selectListItem(QListWidgetItem* item) = 0;
    virtual void showFullScreenMenu(const QPoint& pos) = 0;
    virtual void editCurrentSource() = 0;
    virtual void raiseCurrentSource() = 0;
    virtual void lowerCurrentSource() = 0;
    virtual void deleteCurrentSource() = 0;
    virtual void openAudioMixer() = 0;
    virtual void applyFaceEffect(AVSource& source) = 0;
    // Replaces the record in the scene and saves it.
    virtual void storeSource(const AVSource& source) = 0;
    virtual void placeSource(const AVSource& source) = 0;
    virtual void showBorderOf(const AVSource& source) = 0;
    virtual void saveScene() = 0;
};

// The context menu of a canvas source, on the preview surface and on the source list, and what
// its entries do: edit, film playback, crop, layer order, audio, delete, aspect and face effect.
class SourceMenus : public QObject {
    Q_OBJECT

public:
    explicit SourceMenus(SourceMenuHost& host);

    // The menu for the current source; the list's menu offers Effects by the source's device.
    std::unique_ptr<QMenu> build(bool forListWidget);
    void showOnPreview(const QPoint& pos);
    void showOnNormalWindow(const QPoint& pos);
    void showOnList(const QPoint& pos);

    void openEditDialog();
    void raise();
    void lower();
    void remove();
    void play();
    void pause();
    // The FILM_STATE of the current source when it is a film the engine reported ready; stopped
    // otherwise, and when the graph does not know it.
    int currentFilmState();
    void stop();
    void crop();
    void resetCrop();
    void openMixer();
    void switchKeepAspectRatio();
    void switchFaceEffect();

private:
    void addAction(QMenu* menu, const char* text, const char* icon, void (SourceMenus::*slot)());
    void addFilmActions(QMenu* menu, const AVSource& source);
    void run(bool forListWidget, const QPoint& globalPos);
    bool isBusy(const char* signature, const char* firstLine);
    // The current film and the graph to act on; null when either is missing.
    KivMediaGraph* filmGraph(const char* signature, const char* firstLine, AVSource& film);

    SourceMenuHost& m_host;
};
