#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What the tests measure of recorded sound: signed 16-bit mono samples cut into windows.
namespace SoundMeasure {

constexpr int kRate = 48000;

// The sound of a media file's first audio stream as mono samples at kRate, decoded by ffmpeg;
// empty when it has none.
QByteArray decodeAudio(const QString& path);
// The same on the sound's own times: a gap between two of its packets is heard as silence, as a
// player plays it, where decodeAudio joins the packets end to end.
QByteArray decodeAudioOnItsTimes(const QString& path);

// The level of each whole window of the samples, in dB of full scale; -200 for silence.
QList<double> windowLevels(const QByteArray& samples, double windowSeconds = 0.1);

// The share of windows whose level is within the tolerance of the expected level.
double shareNear(const QList<double>& levels, double expectedDb, double toleranceDb = 1.0);

// One character a window, '#' for sound near the level and '.' otherwise: shown when a check fails.
QString profile(const QList<double>& levels, double expectedDb, double toleranceDb = 1.0);

// The strength of one frequency in the samples (Goertzel), relative to the whole signal's power:
// near 1 for a pure tone of that frequency, near 0 for one far from it.
double toneShare(const QByteArray& samples, double frequency);

} // namespace SoundMeasure
