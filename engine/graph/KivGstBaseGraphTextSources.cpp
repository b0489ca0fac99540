#include "graph/KivGstBaseGraph.h"

#include "source/TextSource.h"

#include <QMutexLocker>

// Scrolling texts advance once per preview frame, at the mixer's frame rate.
void KivGstBaseGraph::updateMarqueePosition()
{
    mSources.whileHeld([this] {
        for (Source* source : mSources.attachedSources()) {
            if (source->getType() != SOURCE_TYPE_TEXT)
                continue;
            auto* text = static_cast<TextSource*>(source);
            if (text->isMarqueeMode())
                text->move(mVideoMixerParam.frameRate);
        }
    });
}
