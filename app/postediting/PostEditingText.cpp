/*
 * Finds free output file names and turns sizes, bit rates and times into display text. Sizes and
 * rates share one scaling helper that differs only in its step, 1024 or 1000, and its unit names.
 * The name search looks at the disk and at a list of base names given by the caller. Labels fall
 * back to English text when no translation is found.
 */
#include "postediting/PostEditingText.h"

#include <QDebug>
#include <QTime>

#include <cstdio>

namespace {

bool occupied(const QString& path)
{
    return QFileInfo::exists(path);
}

// Two decimals, halves up, printed like %g with six significant digits in the C locale.
QString unitText(double number, const char* unit)
{
    // The cast cuts off the fraction, so adding 0.5 first rounds halves up. %g then drops trailing
    // zeros: 1.50 prints as "1.5" and 2.00 as "2".
    const double rounded = static_cast<double>(static_cast<qint64>(number * 100 + 0.5)) / 100;
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%g", rounded);
    return QStringLiteral("%1 %2").arg(QString::fromLatin1(buffer), QString::fromLatin1(unit));
}

QString scaledText(qint64 value, qint64 step, const char* const units[4])
{
    if (value == 0)
        return {};
    if (value < step)
        return unitText(static_cast<double>(value), units[0]);
    qint64 quotient = value;
    qint64 remainder = 0;
    int index = 0;
    // The value is at least one step here, so one division is always due. Only the last remainder
    // becomes the fraction: 1572864 bytes give 1536, then 1 with remainder 512, so 1 + 512/1024 =
    // "1.5 MB". The index stops at the fourth unit, whose number may grow past the step.
    do {
        remainder = quotient % step;
        quotient /= step;
        ++index;
    } while (quotient >= step && index < 3);
    return unitText(static_cast<double>(quotient) + static_cast<double>(remainder) / step, units[index]);
}

} // namespace

QString kivGetOutputPath(const QFileInfo& info, const QString& suffix)
{
    return kivGetOutputPath(info, suffix, QStringList());
}

QString kivGetOutputPath(const QFileInfo& info, const QString& suffix, const QStringList& listedNames)
{
    const QString folder = info.path();
    const QString base = info.completeBaseName();
    // Listed names are compared without folder or suffix, while the disk check uses the full path.
    // The result is not reserved: asking again before the file exists yields the same path unless
    // the first name has been listed.
    const auto taken = [&](const QString& name) {
        return listedNames.contains(name) || occupied(QStringLiteral("%1/%2.%3").arg(folder, name, suffix));
    };
    if (!taken(base))
        return QStringLiteral("%1/%2.%3").arg(folder, base, suffix);
    for (int n = 1; n <= kMaxFileLimit; ++n) {
        // Numbers have at least two digits and grow when needed: _(01), _(99), _(100). With "film"
        // on disk and "film_(01)" listed, the result is "film_(02)".
        const QString candidate = QStringLiteral("%1_(%2)").arg(base, QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
        if (!taken(candidate))
            return QStringLiteral("%1/%2.%3").arg(folder, candidate, suffix);
    }
    qCritical() << "Every output name is taken:" << QStringLiteral("%1/%2.%3").arg(folder, base, suffix);
    return {};
}

QString kivFileSizeString(qint64 bytes)
{
    static const char* const units[4] = {"B", "KB", "MB", "GB"};
    return scaledText(bytes, 1024, units);
}

QString kivBitrateString(qint64 bitsPerSecond)
{
    static const char* const units[4] = {"b", "Kbps", "Mbps", "Gbps"};
    if (bitsPerSecond != 0 && bitsPerSecond <= 999)
        return unitText(static_cast<double>(bitsPerSecond), units[0]);
    return scaledText(bitsPerSecond, 1000, units);
}

namespace PostEditingText {

QString durationText(qint64 milliseconds)
{
    // The remainder of a day is below 86400000, so it fits an int. The format is chosen from the
    // full value, so 25 hours read "01:00:00" and not "00:00". Fractions of a second are dropped.
    const QTime time = QTime(0, 0).addMSecs(static_cast<int>(milliseconds % (24LL * 3600 * 1000)));
    return time.toString(milliseconds < 3600000 ? QStringLiteral("mm:ss") : QStringLiteral("hh:mm:ss"));
}

QString hundredthsText(qint64 milliseconds)
{
    // Rounding comes before the split, so a carry reaches the larger fields: 59996 ms become 6000
    // hundredths and read "00:01:00.00". Hours do not wrap at 24 here.
    const qint64 hundredths = (milliseconds + 5) / 10;
    const qint64 seconds = hundredths / 100;
    return QStringLiteral("%1:%2:%3.%4")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'))
        .arg(hundredths % 100, 2, 10, QLatin1Char('0'));
}

} // namespace PostEditingText

#include <QCoreApplication>

QString PostEditingText::label(const char* context, const char* key, const char* english)
{
    // Qt hands back the key itself when it finds no translation, which is how a missing one is
    // recognised.
    const QString translated = QCoreApplication::translate(context, key);
    return translated == QLatin1String(key) ? QString::fromUtf8(english) : translated;
}
