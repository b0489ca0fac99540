#include "graph/parts/sources/KivGstGraphSourceCreation.h"

#include "core/logging/KivGstLog.h"
#include "graph/parts/KivGstGraphSyncCalls.h"
#include "graph/parts/sources/KivGstSourceTable.h"
#include "source/KivGstImageSource.h"
#include "source/ScreenCaptureSource.h"
#include "source/TextSource.h"
#include "source/TextSource2.h"
#include "source/WindowCaptureSource.h"

#define KIV_LOG_MODULE "BaseGraph"

// Texts, marquees, screens, windows and still pictures.

namespace {
QString describeText(const KivGstTextParam& param)
{
    return QStringLiteral("text: \"%1\", font: %2 %3, bold: %4, italic: %5, color: %6, "
                          "outline: %7 %8 %9, alignment: %10 %11")
        .arg(param.text, param.family)
        .arg(param.size)
        .arg(int(param.bold))
        .arg(int(param.italic))
        .arg(param.textColor, 8, 16, QLatin1Char('0'))
        .arg(int(param.outline))
        .arg(param.outlineColor, 8, 16, QLatin1Char('0'))
        .arg(param.outlineWidth)
        .arg(int(param.horizontalAlignment))
        .arg(int(param.verticalAlignment));
}

QString describeMarquee(const KivGstMarqueeParam& param)
{
    return QStringLiteral("direction: %1, speed: %2").arg(param.direction).arg(param.pixelsPerSecond);
}

void logScreenArguments(const KivGstScreen& screen, int interval)
{
    KIVLOG(LOG_LEVEL_INFO, "Screen id: %d, name: %s, width: %d, height: %d, interval: %d", screen.id,
           qPrintable(screen.name), screen.width, screen.height, interval);
}

void logWindowArguments(const KivGstWindow& window, int interval)
{
    KIVLOG(LOG_LEVEL_INFO, "Window owner %s, name: %s, interval: %d", qPrintable(window.owner),
           qPrintable(window.name), interval);
}
} // namespace

int KivGstGraphSourceCreation::createTextSourceAsync(KivGstTextParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "%s", qPrintable(describeText(param)));
    return onCreateTextSource(true, param);
}

// Nothing waits here: the text source is complete when it is constructed.
int KivGstGraphSourceCreation::createTextSourceSync(KivGstTextParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s", qPrintable(describeText(param)));
    return onCreateTextSource(false, param);
}

int KivGstGraphSourceCreation::onCreateTextSource(bool async, const KivGstTextParam& param)
{
    const Settings settings = mHost.settings();
    auto* source = new TextSource2(takeSourceId(), settings.mixerFrameRate, false, true);
    source->setGraphParam(settings.graphSize, settings.videoOutput);
    source->setTextParam(param);
    file(SOURCE_TYPE_TEXT2, source);
    const int id = source->getId();
    KIVLOG(LOG_LEVEL_DEBUG, "text source is created [source id: %d]", id);
    if (async)
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, id);
    return id;
}

int KivGstGraphSourceCreation::createMarqueeSourceAsync(KivGstTextParam& textParam,
                                                        KivGstMarqueeParam& marqueeParam)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s %s", qPrintable(describeText(textParam)),
           qPrintable(describeMarquee(marqueeParam)));
    return onCreateMarqueeSource(true, textParam, marqueeParam);
}

int KivGstGraphSourceCreation::createMarqueeSourceSync(KivGstTextParam& textParam,
                                                       KivGstMarqueeParam& marqueeParam)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s %s", qPrintable(describeText(textParam)),
           qPrintable(describeMarquee(marqueeParam)));
    return createSync([&] { return onCreateMarqueeSource(false, textParam, marqueeParam); });
}

int KivGstGraphSourceCreation::onCreateMarqueeSource(bool async, const KivGstTextParam& textParam,
                                                     const KivGstMarqueeParam& marqueeParam)
{
    auto* source = new TextSource(takeSourceId(), true, mHost.settings().mixerFrameRate, false, true);
    source->setTextParam(textParam);
    if (!source->setMarqueeParam(marqueeParam)) {
        delete source;
        return refuseCreation(async);
    }
    const int id = finishCreation(async, source, SOURCE_TYPE_TEXT);
    KIVLOG(LOG_LEVEL_DEBUG, "marquee source is created [source id: %d]", id);
    return id;
}

int KivGstGraphSourceCreation::createScreenCaptureSourceAsync(KivGstScreen& screen, int interval,
                                                              bool waitForScreen)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logScreenArguments(screen, interval);
    return onCreateScreenCaptureSource(true, screen, interval, waitForScreen);
}

int KivGstGraphSourceCreation::createScreenCaptureSourceSync(KivGstScreen& screen, int interval,
                                                             bool waitForScreen)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logScreenArguments(screen, interval);
    return createSync([&] { return onCreateScreenCaptureSource(false, screen, interval, waitForScreen); });
}

int KivGstGraphSourceCreation::onCreateScreenCaptureSource(bool async, const KivGstScreen& screen,
                                                           int interval, bool waitForScreen)
{
    auto* source = new ScreenCaptureSource(takeSourceId(), screen, interval,
                                           mHost.settings().videoOutput, waitForScreen);
    // A source that insists on its monitor shows black while it is absent and says so.
    if (waitForScreen) {
        connect(source, &ScreenCaptureSource::sourceError, this, &KivGstGraphSourceCreation::sourceError);
        connect(source, &ScreenCaptureSource::sourceRecovery, this,
                &KivGstGraphSourceCreation::sourceRecovery);
    }
    const int id = finishCreation(async, source, SOURCE_TYPE_SCREEN);
    KIVLOG(LOG_LEVEL_DEBUG, "screen capture source is created [source id: %d]", id);
    return id;
}

int KivGstGraphSourceCreation::createWindowCaptureSourceAsync(KivGstWindow& window, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logWindowArguments(window, interval);
    return onCreateWindowCaptureSource(true, window, interval);
}

int KivGstGraphSourceCreation::createWindowCaptureSourceSync(KivGstWindow& window, int interval)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    logWindowArguments(window, interval);
    return createSync([&] { return onCreateWindowCaptureSource(false, window, interval); });
}

int KivGstGraphSourceCreation::onCreateWindowCaptureSource(bool async, const KivGstWindow& window,
                                                           int interval)
{
    auto* source = new WindowCaptureSource(takeSourceId(), window, interval);
    connect(source, &WindowCaptureSource::sourceError, this, &KivGstGraphSourceCreation::sourceError);
    connect(source, &WindowCaptureSource::sourceRecovery, this, &KivGstGraphSourceCreation::sourceRecovery);
    connect(source, &WindowCaptureSource::windowNameChanged, this,
            &KivGstGraphSourceCreation::windowNameChanged);
    source->setGraphParam(mHost.settings().videoOutput);
    const int id = finishCreation(async, source, SOURCE_TYPE_WINDOW);
    KIVLOG(LOG_LEVEL_DEBUG, "window capture source is created [source id: %d]", id);
    return id;
}

bool KivGstGraphSourceCreation::getScreens(QList<KivGstScreen>& screens)
{
    if (ScreenCaptureSource::getScreens(screens))
        return true;
    KIVLOG(LOG_LEVEL_ERROR, "Screen capture is not supported.");
    return false;
}

bool KivGstGraphSourceCreation::getWindows(QList<KivGstWindow>& windows)
{
    return WindowCaptureSource::getWindows(windows);
}

int KivGstGraphSourceCreation::createImageSourceAsync(QString path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "image path: %s", path.toUtf8().constData());
    const int id = takeSourceId();
    auto* source = new KivGstImageSource(id, false, true);
    // The probing's verdict is the creation status.
    connect(source, qOverload<Source*, SOURCE_STATUS>(&KivGstImageSource::finishParsingMediaType), this,
            &KivGstGraphSourceCreation::onFinishParsingMediaType);
    source->setImage(path);
    source->setProperty(mImageFrameRate);
    file(SOURCE_TYPE_IMAGE, source);
    KIVLOG(LOG_LEVEL_INFO, "image source is created [source id: %d]", id);
    return id;
}

// The probing's callback completes the call; a probing that never ends fails it instead of hanging.
int KivGstGraphSourceCreation::createImageSourceSync(QString path)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "image path: %s", path.toUtf8().constData());
    if (!mSyncCalls.begin(-1))
        return -1;
    const int id = takeSourceId();
    auto* source = new KivGstImageSource(id, false, true);
    source->setImage(path, &KivGstGraphSourceCreation::onProbed, this);
    source->setProperty(mImageFrameRate);
    const bool probed = mSyncCalls.await("probing the image", id);
    if (probed && !source->getParsingResult()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to parse image [source id: %d]", id);
        delete source;
        return -1;
    }
    // A probing that never ended keeps its callback target: the graph frees it with the rest.
    file(SOURCE_TYPE_IMAGE, source);
    if (!probed)
        return -1;
    KIVLOG(LOG_LEVEL_INFO, "image source is created [source id: %d]", id);
    return id;
}
