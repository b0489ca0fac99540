#pragma once

#include "models/PreviewTypes.h"

class KivMediaGraph;

// What the chat panel and its keyword effects need of the capture page.
class ChatKeywordHost {
public:
    virtual ~ChatKeywordHost() = default;

    virtual PREVIEW_MODE previewMode() const = 0;
    // The running graph, null without one.
    virtual KivMediaGraph* graph() = 0;
    virtual void updateRestreamToken() = 0;
    virtual bool outputsRunning() const = 0;
    // Builds the canvas again, so that it gets its animation stage.
    virtual void restartCanvas() = 0;
};
