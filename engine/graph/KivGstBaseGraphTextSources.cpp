#include "graph/KivGstBaseGraph.h"

#include "core/KivGstLog.h"
#include "source/TextSource.h"
#include "source/TextSource2.h"

#include <QMutexLocker>

#define KIV_LOG_MODULE "BaseGraph"

namespace {
QString describe(const KivGstTextParam& param)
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

QString describe(const KivGstMarqueeParam& param)
{
    return QStringLiteral("direction: %1, speed: %2").arg(param.direction).arg(param.pixelsPerSecond);
}
} // namespace

int KivGstBaseGraph::createTextSourceAsync(KivGstTextParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_DEBUG, "%s", qPrintable(describe(param)));
    return onCreateTextSource(true, param);
}

// Nothing waits here: the text source is complete when it is constructed.
int KivGstBaseGraph::createTextSourceSync(KivGstTextParam& param)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s", qPrintable(describe(param)));
    return onCreateTextSource(false, param);
}

int KivGstBaseGraph::onCreateTextSource(bool async, const KivGstTextParam& param)
{
    auto* source = new TextSource2(mNextSourceId++, mVideoMixerParam.frameRate, false, true);
    source->setGraphParam(mGraphSize, mVideoOutput);
    source->setTextParam(param);
    {
        QMutexLocker locker(&mSources.lock());
        mSources.add(SOURCE_TYPE_TEXT2, source);
    }
    const int id = source->getId();
    KIVLOG(LOG_LEVEL_DEBUG, "text source is created [source id: %d]", id);
    if (async)
        Q_EMIT createSourceStatus(SOURCE_STATUS_SUCCESS, id);
    return id;
}

int KivGstBaseGraph::createMarqueeSourceAsync(KivGstTextParam& textParam,
                                              KivGstMarqueeParam& marqueeParam)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s %s", qPrintable(describe(textParam)), qPrintable(describe(marqueeParam)));
    return onCreateMarqueeSource(true, textParam, marqueeParam);
}

int KivGstBaseGraph::createMarqueeSourceSync(KivGstTextParam& textParam,
                                             KivGstMarqueeParam& marqueeParam)
{
    KIVLOG_SCOPE(LOG_LEVEL_DEBUG2);
    KIVLOG(LOG_LEVEL_INFO, "%s %s", qPrintable(describe(textParam)), qPrintable(describe(marqueeParam)));
    return createSync([&] { return onCreateMarqueeSource(false, textParam, marqueeParam); });
}

int KivGstBaseGraph::onCreateMarqueeSource(bool async, const KivGstTextParam& textParam,
                                           const KivGstMarqueeParam& marqueeParam)
{
    auto* source = new TextSource(mNextSourceId++, true, mVideoMixerParam.frameRate, false, true);
    source->setTextParam(textParam);
    if (!source->setMarqueeParam(marqueeParam)) {
        delete source;
        return refuseCreation(async);
    }
    const int id = finishCreation(async, source, SOURCE_TYPE_TEXT);
    KIVLOG(LOG_LEVEL_DEBUG, "marquee source is created [source id: %d]", id);
    return id;
}

// Scrolling texts advance once per preview frame, at the mixer's frame rate.
void KivGstBaseGraph::updateMarqueePosition()
{
    QMutexLocker locker(&mSources.lock());
    for (Source* source : mSources.attachedSources()) {
        if (source->getType() != SOURCE_TYPE_TEXT)
            continue;
        auto* text = static_cast<TextSource*>(source);
        if (text->isMarqueeMode())
            text->move(mVideoMixerParam.frameRate);
    }
}
