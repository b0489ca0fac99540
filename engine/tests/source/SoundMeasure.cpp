/*
 * Turns a media file into raw samples through an ffmpeg process and reduces them to figures a test
 * can compare. Both decoders share one command line and differ only in the filter they add. The
 * levels cut from the samples feed the share and the profile, which apply the same inclusive
 * tolerance, while the tone measure reads the samples directly.
 */
#include "SoundMeasure.h"

#include <QProcess>

#include <cmath>

namespace SoundMeasure {

namespace {
// The pointer borrows the array's storage, so the array must stay alive and unchanged while it is
// read.
const qint16* samplesOf(const QByteArray& bytes)
{
    return reinterpret_cast<const qint16*>(bytes.constData());
}

QByteArray decode(const QString& path, const QStringList& filters)
{
    QProcess ffmpeg;
    ffmpeg.start(QStringLiteral("ffmpeg"), QStringList{QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-i"),
                                                       path, QStringLiteral("-vn")}
                                               + filters
                                               + QStringList{QStringLiteral("-ac"), QStringLiteral("1"),
                                                             QStringLiteral("-ar"), QString::number(kRate),
                                                             QStringLiteral("-f"), QStringLiteral("s16le"),
                                                             QStringLiteral("-")});
    // False also when ffmpeg cannot be started, so a missing program and a run past two minutes
    // both end as empty samples.
    if (!ffmpeg.waitForFinished(120000))
        return {};
    return ffmpeg.readAllStandardOutput();
}
} // namespace

QByteArray decodeAudio(const QString& path)
{
    return decode(path, {});
}

QByteArray decodeAudioOnItsTimes(const QString& path)
{
    // Gaps of more than a frame of sound are filled with silence from the first packet's time on.
    return decode(path, {QStringLiteral("-af"), QStringLiteral("aresample=async=1:min_hard_comp=0.02:first_pts=0")});
}

QList<double> windowLevels(const QByteArray& samples, double windowSeconds)
{
    const qsizetype window = qsizetype(kRate * windowSeconds);
    const qsizetype count = samples.size() / 2;
    const qint16* data = samplesOf(samples);
    QList<double> levels;
    // A window of zero samples would never advance, hence the guard. A partial window at the end
    // is dropped: at 0.1 s a window is 4800 samples, so 10000 samples give two levels and leave
    // 400 unread.
    for (qsizetype start = 0; window > 0 && start + window <= count; start += window) {
        double sum = 0;
        for (qsizetype i = start; i < start + window; ++i)
            sum += double(data[i]) * data[i];
        const double rms = std::sqrt(sum / double(window)) / 32768.0;
        // Constant samples of 16384 give an rms of 0.5, about -6 dB. Silence has no logarithm and
        // takes the fixed floor.
        levels << (rms > 0 ? 20 * std::log10(rms) : -200.0);
    }
    return levels;
}

double shareNear(const QList<double>& levels, double expectedDb, double toleranceDb)
{
    // No windows counts as no match, and the division below needs at least one.
    if (levels.isEmpty())
        return 0;
    qsizetype near = 0;
    for (double level : levels)
        near += std::fabs(level - expectedDb) <= toleranceDb ? 1 : 0;
    return double(near) / double(levels.size());
}

QString profile(const QList<double>& levels, double expectedDb, double toleranceDb)
{
    QString text;
    for (double level : levels)
        text += std::fabs(level - expectedDb) <= toleranceDb ? QLatin1Char('#') : QLatin1Char('.');
    return text;
}

double toneShare(const QByteArray& samples, double frequency)
{
    const qsizetype count = samples.size() / 2;
    const qint16* data = samplesOf(samples);
    if (count == 0)
        return 0;
    const double coefficient = 2 * std::cos(2 * M_PI * frequency / kRate);
    double previous = 0;
    double beforePrevious = 0;
    double energy = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const double value = data[i] / 32768.0;
        energy += value * value;
        const double current = value + coefficient * previous - beforePrevious;
        beforePrevious = previous;
        previous = current;
    }
    // The last two states are enough for the power. With A = 1 and N = 48000 it is 24000 squared
    // against an energy of 24000, and the ratio below comes to 1.
    const double power = previous * previous + beforePrevious * beforePrevious - coefficient * previous * beforePrevious;
    // A pure tone of amplitude A over N samples gives a power of (A N / 2)^2 and an energy of A^2 N / 2.
    return energy > 0 ? 2 * power / (energy * double(count)) : 0;
}

} // namespace SoundMeasure
