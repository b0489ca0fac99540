/*
 * Passes the avatar effects of a source to mFaces and returns its answer unchanged, with no lock,
 * id check or running test at this level. An effect is addressed by source id and effect id
 * together.
 */
#include "graph/KivGstBaseGraph.h"

// Avatar effects of capture sources are the face-effects part's.

bool KivGstBaseGraph::enableAvatarEffect(int sourceId, bool enable)
{
    return mFaces.enableAvatarEffect(sourceId, enable);
}

int KivGstBaseGraph::createAvatarEffect(int sourceId, const KivGstAvatarParam& param)
{
    return mFaces.createAvatarEffect(sourceId, param);
}

bool KivGstBaseGraph::deleteAvatarEffect(int sourceId, int effectId)
{
    return mFaces.deleteAvatarEffect(sourceId, effectId);
}

// The parameter is a non-const reference handed straight on, so the part is able to write to the
// caller's object.
bool KivGstBaseGraph::updateAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param)
{
    return mFaces.updateAvatarEffectParam(sourceId, effectId, param);
}

bool KivGstBaseGraph::setAvatarEffect(int sourceId, int effectId)
{
    return mFaces.setAvatarEffect(sourceId, effectId);
}

bool KivGstBaseGraph::getAvatarEffectParam(int sourceId, int effectId, KivGstAvatarParam& param)
{
    return mFaces.avatarEffectParam(sourceId, effectId, param);
}

bool KivGstBaseGraph::clearAvatarEffect(int sourceId)
{
    return mFaces.clearAvatarEffect(sourceId);
}

bool KivGstBaseGraph::getAvatarEffectStatus(int sourceId, bool& enabled, int& effectId)
{
    return mFaces.avatarEffectStatus(sourceId, enabled, effectId);
}
