#pragma once

#include "models/AVSource.h"

class MainPage;

// Applies an edited canvas source: in place when only its look changed, or by deleting and
// creating its engine source again when its file, format or capture target changed; the list and
// the selection follow.
class SourceEditing {
public:
    explicit SourceEditing(MainPage& page);

    void editAVSource(AVSource& source);

private:
    bool recreateMediaSource(int index, int oldId, AVSource& source);
    bool recreateDeviceSource(int index, int oldId, AVSource& source);
    void applyInPlace(AVSource& source, int index);
    void refreshChatRoomPage(const AVSource& source);
    void selectEditedSource(AVSource& source, bool restoreAudio);
    bool startEmptyCanvas();

    MainPage& m_page;
};
