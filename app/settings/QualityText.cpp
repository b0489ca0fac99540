#include "settings/QualityText.h"

#include <QStringList>

#include <cmath>

namespace QualityText {

namespace {

// One row per container: its format text, engine value, and whether a stream may record to it.
struct Container {
    const char* text;
    FILE_FORMAT format;
    bool streamRecord;
};
const Container kContainers[] = {
    {"mp4", FILE_FORMAT_MP4, true}, {"ts", FILE_FORMAT_TS, true},   {"mkv", FILE_FORMAT_MKV, true},
    {"flv", FILE_FORMAT_FLV, true}, {"mov", FILE_FORMAT_MOV, false},
};

// Rates written with two decimals stand for the NTSC fractions.
struct NtscRate {
    const char* text;
    int numerator;
};
const NtscRate kNtscRates[] = {{"23.98", 24000}, {"29.97", 30000}, {"59.94", 60000}, {"119.88", 120000}};

double firstNumber(const QString& text)
{
    return text.trimmed().split(QLatin1Char(' '), Qt::SkipEmptyParts).value(0).toDouble();
}

const Container* containerOf(const QString& text)
{
    for (const Container& container : kContainers) {
        if (text == QLatin1String(container.text))
            return &container;
    }
    return nullptr;
}

} // namespace

QSize resolution(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('x'));
    return parts.size() == 2 ? QSize(parts[0].toInt(), parts[1].toInt()) : QSize();
}

int thousands(const QString& text)
{
    return int(std::lround(firstNumber(text) * 1000));
}

int seconds(const QString& text)
{
    return int(firstNumber(text));
}

KivGstFrameRate frameRate(const QString& text)
{
    for (const NtscRate& rate : kNtscRates) {
        if (text.trimmed() == QLatin1String(rate.text))
            return KivGstFrameRate(rate.numerator, 1001);
    }
    return KivGstFrameRate(int(firstNumber(text)), 1);
}

int h264Profile(const QString& text)
{
    if (text == QLatin1String("BASELINE"))
        return 0;
    if (text == QLatin1String("HIGH"))
        return 2;
    return 1;
}

FILE_FORMAT fileFormat(const QString& text)
{
    const Container* container = containerOf(text);
    return container ? container->format : FILE_FORMAT_MP4;
}

QString recordExtension(const QString& text)
{
    return containerOf(text) ? text : QStringLiteral("mp4");
}

QString streamExtension(const QString& text)
{
    const Container* container = containerOf(text);
    return container && container->streamRecord ? text : QStringLiteral("mp4");
}

} // namespace QualityText
