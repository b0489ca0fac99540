/*
 * Asks the controller's graph for a source's audio level and puts the decibel reading on the
 * meters' scale. Both graph readings check the pointer first, because the read step they share
 * uses it unchecked; one keeps the highest value per audio subtype, the other answers for a single
 * source.
 */
#include "media/AudioLevelReadings.h"

#include "media/KivMediaGraph.h"
#include "models/SourceKind.h"

#include <QDebug>

namespace {

constexpr int kLevelIntervalMs = 100;

} // namespace

AudioLevelReadings::AudioLevelReadings(KivMediaGraph* const& graph)
    : m_graph(graph)
{
}

// One source's level: refreshed every 100 ms by the engine; a dB reading maps to the meters' scale.
bool AudioLevelReadings::readLevel(int sourceId, double& level)
{
    m_graph->setAudioLevelsUpdatingInterval(sourceId, 0, kLevelIntervalMs);
    m_graph->enableCalculatingAudioLevels(sourceId, 0, true);
    QList<double> levels;
    // A failed or empty reading leaves level untouched, so the callers' 0.0 stands.
    if (!m_graph->getAudioLevels(sourceId, 0, levels) || levels.isEmpty())
        return false;
    level = meterValueOf(levels.first());
    return true;
}

double AudioLevelReadings::meterValueOf(double decibels)
{
    // -60 dB gives 0, -30 dB gives 0.501 and 0 dB gives 1.002; nothing caps the upper end.
    return qMax((decibels + 60.0) * 0.0167, 0.0);
}

QList<double> AudioLevelReadings::maxLevels(const QList<AVSource>& sources)
{
    if (!m_graph) {
        qWarning() << Q_FUNC_INFO << "graph is not exist!";
        return {};
    }
    double internal = 0.0;
    double external = 0.0;
    for (const AVSource& source : sources) {
        double level = 0.0;
        if (!isSoundingKind(source.type) || source.srcId < 0 || !readLevel(source.srcId, level))
            continue;
        // A source with neither subtype raises neither maximum.
        if (source.audioSubtype == AVSource::AUDIO_SUBTYPE_INTERNAL)
            internal = qMax(internal, level);
        else if (source.audioSubtype == AVSource::AUDIO_SUBTYPE_EXTERNAL)
            external = qMax(external, level);
    }
    return {internal, external};
}

double AudioLevelReadings::levelOf(int sourceId)
{
    if (!m_graph) {
        qWarning() << Q_FUNC_INFO << "graph is not exist!";
        return 0.0;
    }
    double level = 0.0;
    if (sourceId < 0 || !readLevel(sourceId, level))
        return 0.0;
    return level;
}
