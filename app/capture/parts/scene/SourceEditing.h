#pragma once

#include "models/AVSource.h"

#include <QList>

class MainPage;

// What an edit needs of the page beyond its public operations: the sources waiting for the
// graph's report, the waits for it, and the list and selection.
class SourceEditingHost {
public:
    virtual ~SourceEditingHost() = default;

    virtual bool hasGraph() = 0;
    virtual bool windowClosing() = 0;
    virtual QList<AVSource>& pendingSources() = 0;
    // Set while a source report is awaited; the graph's report clears it.
    virtual bool& waitingForSource() = 0;
    // Pumps events while a source report is awaited; false when the graph went away meanwhile.
    virtual bool waitForSourceStatus(bool checkGraph) = 0;
    virtual bool waitForGraphRun(int deadlineMs) = 0;
    virtual bool replaceDeviceEngineSource(int oldId, AVSource& source) = 0;
    virtual void rebuildAVSourceListWidget(bool logRows) = 0;
    // The record becomes the current source and its list row the selected one.
    virtual void selectSource(const AVSource& source, int row) = 0;
    virtual void showBorderOf(const AVSource& source) = 0;
    // The chat-room page learns the edited record; with reload it shows the record's theme anew.
    virtual void chatRoomEdited(const AVSource& source, bool reload) = 0;
};

// Applies an edited canvas source: in place when only its look changed, or by deleting and
// creating its engine source again when its file, format or capture target changed; the list and
// the selection follow.
class SourceEditing {
public:
    // The page's public operations and what the host gives of the rest.
    SourceEditing(MainPage& page, SourceEditingHost& host);

    void editAVSource(AVSource& source);

private:
    bool recreateMediaSource(int index, int oldId, AVSource& source);
    bool recreateDeviceSource(int index, int oldId, AVSource& source);
    void applyInPlace(AVSource& source, int index);
    void refreshChatRoomPage(const AVSource& old, const AVSource& source);
    void selectEditedSource(AVSource& source, bool restoreAudio);
    bool startEmptyCanvas();

    MainPage& m_page;
    SourceEditingHost& m_host;
};
