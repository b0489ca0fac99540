/*
 * Passes the start hour, duration and render parameters signalled by the post-editing controller
 * on to a usage collector.
 */
#include "postediting/EditingUsage.h"

#include "postediting/DelegatePostEditing.h"

void connectEditingUsage(DelegatePostEditing* controller, EditingUsage* usage)
{
    // With either pointer null nothing is connected, and editing runs without usage reports.
    if (!controller || !usage)
        return;
    // The receiver is the context of the connections, which end when it is destroyed. The lambdas
    // hold the plain usage pointer, so usage must live at least as long as its receiver. Calling
    // this twice for the same pair would deliver each report twice.
    QObject* receiver = usage->usageReceiver();
    QObject::connect(controller, &DelegatePostEditing::UECStartTime, receiver,
                     [usage](uint hour) { usage->onUECPostEditingStartTime(hour); });
    QObject::connect(controller, &DelegatePostEditing::UECDuration, receiver,
                     [usage](uint seconds) { usage->onUECPostEditingDuration(seconds); });
    QObject::connect(controller, &DelegatePostEditing::UECParameters, receiver,
                     [usage](const QString& format, const QString& videoCodec, const QString& profile,
                             const QString& fps, double iframe, const QString& audioCodec, uint32_t width,
                             uint32_t height, int videoBitrate, int audioBitrate, bool isMerged) {
                         usage->onUECPostEditingParameters(format, videoCodec, profile, fps, iframe, audioCodec,
                                                           width, height, videoBitrate, audioBitrate, isMerged);
                     });
}
