#pragma once

#include <QString>

#include <cstdint>

class DelegatePostEditing;
class QObject;

// Where the clip editor's usage data goes. The window that collects it implements this, so the
// editor and the library reach it without including the window.
class EditingUsage {
public:
    virtual ~EditingUsage() = default;

    // The object whose life bounds the connections to it.
    virtual QObject* usageReceiver() = 0;
    virtual void onUECPostEditingStartTime(uint hour) = 0;
    virtual void onUECPostEditingDuration(uint seconds) = 0;
    virtual void onUECPostEditingParameters(const QString& format, const QString& videoCodec, const QString& profile,
                                            const QString& fps, double iframe, const QString& audioCodec,
                                            uint32_t width, uint32_t height, int videoBitrate, int audioBitrate,
                                            bool isMerged) = 0;
};

// The controller's usage reaches usage while both live; nothing is connected without one.
void connectEditingUsage(DelegatePostEditing* controller, EditingUsage* usage);
