#pragma once

#include "models/AVSource.h"

#include <QRect>
#include <QSize>

class CaptureScene;
class MainPage;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class WidgetVideo;

// What the source list's actions need of the page that owns them: the list, the scene, the
// current source, and the page itself as the page of the source dialogs they open.
class SourceListHost {
public:
    enum Button { EDIT_BUTTON, EFFECT_BUTTON, ADD_DEVICE_BUTTON };

    virtual ~SourceListHost() = default;

    virtual QListWidget* sourceList() = 0;
    virtual CaptureScene& scene() = 0;
    virtual AVSource currentSource() = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    virtual QPushButton* button(Button which) = 0;
    // The selected row of the list; -1 without one.
    virtual int selectedRow() = 0;
    // The scene index of a list row; -1 when the row names no record.
    virtual int sceneIndexOfRow(int row) = 0;
    virtual QSize canvasSize() = 0;
    virtual bool isChangingState() = 0;
    virtual void showBorder(const QRect& rect) = 0;
    // The border and the warning of a source taken off the preview.
    virtual void hideSourceMarks() = 0;
    virtual WidgetVideo* previewSurface() = 0;
    // The warning picture over a canvas area, or none.
    virtual void showWarningIcon(bool show, const QString& icon, const QRect& area) = 0;
    // Drawn on the canvas; a row of a source that is not shows its warning.
    virtual bool sourceShown(const AVSource& source) = 0;
    virtual void saveScene() = 0;
    virtual void deleteCurrentSource() = 0;
    virtual void showSourceShortcut() = 0;
    // The page the source dialogs work on.
    virtual MainPage* dialogPage() = 0;
};

// The canvas source list: its rows, the row click, the layer order of the sources, and the edit,
// effect and delete buttons with the source dialogs they open.
class SourceListActions {
public:
    explicit SourceListActions(SourceListHost& host);

    // One row per canvas source, the last record of the scene on row 0; no row is selected after.
    // A source that is not drawn shows the warning icon, its warning as the row's tool tip.
    void rebuildList(bool logRows);
    // The list built again with the preview's marks hidden; a selected row keeps its border.
    void refreshList();
    void selectItem(QListWidgetItem* item);
    // The border covers the source's canvas rectangle, its last pixel included.
    void showBorderOf(const AVSource& source);
    // Replaces the scene's record (by id, else creation time) and saves the scene.
    void store(const AVSource& source);
    // The warning of the bordered source: its icon over the source and the text as its tooltip.
    void showSourceMessage(const QString& text);
    void hideSourceMessage();
    void raise();
    void lower();
    // The two records change places; each place keeps its z-order, in the list and in the graph.
    void swap(int lowerRow, int higherRow);
    void editCurrent();
    void editButtonClicked();
    void effectButtonClicked();
    void deleteButtonClicked();

private:
    void markUnshown(QListWidgetItem* item, const AVSource& source);
    int selectedSceneIndex();

    SourceListHost& m_host;
};
