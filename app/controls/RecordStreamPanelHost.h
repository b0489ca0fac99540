#pragma once

#include "models/AVSource.h"
#include "models/PreviewTypes.h"

#include <QList>
#include <QSize>

class CaptureStateMachine;
class CdnAccountPage;
class KivMediaController;
class KivMediaGraph;
class UserExperienceCollection;
class VideoCategoryTarget;

// What the record and stream panel needs of the capture page: its graph, its mode and state, the
// device LEDs and the canvas it records.
class RecordStreamPanelHost {
public:
    virtual ~RecordStreamPanelHost() = default;

    virtual KivMediaController& media() = 0;
    // The running graph, null without one.
    virtual KivMediaGraph* graph() = 0;
    virtual PREVIEW_MODE previewMode() const = 0;
    virtual AVSource currentVideoSource() const = 0;
    virtual const QList<AVSource>& sceneRecords() const = 0;
    virtual const CaptureStateMachine& uiState() const = 0;
    virtual KIV_UI_STATE lastUiState() = 0;
    virtual void changeState(PREVIEW_MODE mode, KIV_UI_STATE state, bool setCursor) = 0;
    virtual bool changeDeviceLed(int state) = 0;
    // The canvas follows the record and stream profiles.
    virtual void resizeCanvasBySetting() = 0;
    virtual QSize canvasSize() = 0;
    // The preview's border, source message and list selection go before a snapshot.
    virtual void clearPreviewMarks() = 0;
    virtual void showChatRoom(bool show) = 0;
    virtual UserExperienceCollection* experience() = 0;
    virtual CdnAccountPage* accountPage() = 0;
    virtual VideoCategoryTarget* videoCategoryTarget() = 0;
};
