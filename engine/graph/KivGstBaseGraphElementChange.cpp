#include "graph/KivGstBaseGraph.h"

#include "core/helpers/GraphHelper.h"
#include "graph/parts/KivGstLiveElementChange.h"

#include <QMutexLocker>
#include <QWriteLocker>

// ---- Live element changes: the part carries them out

GstElement* KivGstBaseGraph::getNextElementBySrcPad(GstPad* pad)
{
    return KivGstGraphElementChanges::nextElementBySrcPad(pad);
}

void KivGstBaseGraph::insertElement(KivElementChangeTurn turn, GstElement* upstream,
                                    GstElement* element, GstElement* bin)
{
    mElementChanges.insert(std::move(turn), upstream, element, bin);
}

void KivGstBaseGraph::replaceElement(KivElementChangeTurn turn, GstElement* element,
                                     GstElement* replacement, GstElement* bin)
{
    mElementChanges.replace(std::move(turn), element, replacement, bin);
}

void KivGstBaseGraph::insertElement(GstElement* upstream, GstElement* element, GstElement* bin,
                                    ElementChangeCallback callback, void* data)
{
    mElementChanges.insert(KivElementChangeTurn(), upstream, element, bin, callback, data);
}

void KivGstBaseGraph::replaceElement(GstElement* element, GstElement* replacement, GstElement* bin,
                                     ElementChangeCallback callback, void* data)
{
    mElementChanges.replace(KivElementChangeTurn(), element, replacement, bin, callback, data);
}

void KivGstBaseGraph::insertElementDirectly(GstElement* upstream, GstElement* element,
                                            GstElement* bin, ElementChangeCallback callback,
                                            void* data)
{
    KivGstGraphElementChanges::insertDirectly(upstream, element, bin, callback, data);
}

void KivGstBaseGraph::removeElementDirectly(GstElement* element, GstElement* bin,
                                            ElementChangeCallback callback, void* data)
{
    KivGstGraphElementChanges::removeDirectly(element, bin, callback, data);
}

// Unblocks every change still waiting; callbacks must not reach a graph that is going away.
void KivGstBaseGraph::cancelPendingElementChanges()
{
    mElementChanges.cancelPending();
    QWriteLocker locker(&mGuard->lock);
    mGuard->graph = nullptr;
}
