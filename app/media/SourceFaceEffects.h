#pragma once

#include "models/AVSource.h"

#include <QHash>

class KivMediaGraph;

// The face effect and skin filter of capture sources: the effect each source wears, created and
// replaced on the controller's current graph.
class SourceFaceEffects {
public:
    // graph is the controller's pointer, read at every call: the controller replaces its graph.
    explicit SourceFaceEffects(KivMediaGraph* const& graph);

    void editFaceEffect(AVSource& source);
    void editSkinFilter(AVSource& source);
    void getFaceDetectionPerformanceSetting(int& minimum, int& maximum, int& defaultValue, int& step);
    bool setFaceDetectionPerformance(int sourceId, int performance);
    // The effect a source wears; -1 for none.
    int effectOf(int sourceId) const { return m_faceEffectIds.value(sourceId, -1); }

private:
    void removeFaceEffectOf(int sourceId);

    KivMediaGraph* const& m_graph;
    int m_currentFaceEffectId = -1;
    QHash<int, int> m_faceEffectIds;
};
