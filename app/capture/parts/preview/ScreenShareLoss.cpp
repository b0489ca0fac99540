/*
 * Turns the controller's report of a lost source into an ended screen share, and builds the status
 * line from the shares that are marked as ended. The marks live in ScreenShares, not here, so the
 * notice is worked out afresh from the scene each time.
 */
#include "capture/parts/preview/ScreenShareLoss.h"

#include "capture/parts/scene/CaptureScene.h"
#include "media/KivMediaController.h"
#include "media/ScreenShares.h"

#include <QCoreApplication>
#include <QDebug>
#include <QStringList>

namespace {

QString endedSharesText()
{
    const char* key = "LAB_MSG_SCREEN_SHARE_ENDED";
    // translate() returns the key itself when no translation is found, which selects the English
    // sentence; either text needs a %1 for the titles.
    const QString text = QCoreApplication::translate("MainPage", key);
    return text == QLatin1String(key) ? QStringLiteral("Screen share ended: %1; edit the source to share it again") : text;
}

} // namespace

ScreenShareLoss::ScreenShareLoss(const CaptureScene& scene)
    : m_scene(scene)
{
}

void ScreenShareLoss::follow(KivMediaController& media)
{
    // The controller is also the context object, so the connection goes with it; this object must
    // still be alive at each report.
    QObject::connect(&media, &KivMediaController::sourceLost, &media, [this](int id) { onLost(id); });
}

void ScreenShareLoss::onLost(int sourceId)
{
    if (sourceId < 0)
        return;
    for (const AVSource& source : m_scene.sources()) {
        if (source.srcId != sourceId || !ScreenShares::isShared(source))
            continue;
        qWarning() << Q_FUNC_INFO << "the stream of the screen share of source" << sourceId << "stopped";
        ScreenShares::instance().end(source);
        return;
    }
}

QString ScreenShareLoss::notice() const
{
    QStringList titles;
    for (const AVSource& source : m_scene.sources()) {
        if (ScreenShares::isShared(source) && ScreenShares::instance().isEnded(source))
            titles << source.title;
    }
    if (titles.isEmpty())
        return {};
    return endedSharesText().arg(titles.join(QStringLiteral(", ")));
}
