#include "ui/StatusbarFields.h"

#include <QApplication>
#include <QDebug>
#include <QFontMetrics>
#include <QPainter>

namespace {

// The critical line of each field that does not fit, in painting order.
const char* const kTooSmallLines[StatusbarFields::FIELD_COUNT] = {
    "(draw framerate):width of widget is tool small!",
    "(draw ram usage):width of widget is tool small!",
    "(draw cpu usage):width of widget is tool small!",
    "(draw available time):width of widget is tool small!",
    "(draw updload bitrate):width of widget is tool small!",
};

// Upload units above each threshold, in kilobits per second; the first that the value exceeds wins.
struct UploadUnit {
    double above;
    double divisor;
    const char* unit;
};
const UploadUnit kUploadUnits[] = {
    {1e9, 1e9, "Tbps"},
    {1e6, 1e6, "Gbps"},
    {1000, 1000, "Mbps"},
};

QString twoDecimals(double value)
{
    return QString::number(value, 'f', 2);
}

} // namespace

QFont StatusbarFields::defaultFont()
{
    QFont font = QApplication::font();
    font.setPixelSize(13);
    return font;
}

StatusbarFields::StatusbarFields(const char* context)
    : m_context(context)
{
}

QString StatusbarFields::tr(const char* key) const
{
    return QCoreApplication::translate(m_context, key);
}

QString StatusbarFields::uploadText(float kbps) const
{
    if (kbps < 0)
        return QString();
    const QString label = tr("LAB_STATUS_UPLOAD_SPEED");
    for (const UploadUnit& unit : kUploadUnits) {
        if (kbps > unit.above)
            return label + twoDecimals(kbps / unit.divisor) + QLatin1String(unit.unit);
    }
    return label + twoDecimals(kbps) + QStringLiteral("Kbps");
}

QString StatusbarFields::remainingText(int minutes) const
{
    if (minutes < 0)
        return QString();
    const QString label = tr("LAB_REMAININGTIME") + QLatin1Char(':');
    if (minutes >= 43201)
        return label + QStringLiteral("%1M%2D").arg(minutes / 43200).arg((minutes % 43200) / 1440);
    if (minutes >= 1441)
        return label + QStringLiteral("%1D%2H").arg(minutes / 1440).arg((minutes % 1440) / 60);
    if (minutes >= 61)
        return label + QStringLiteral("%1H%2M").arg(minutes / 60).arg(minutes % 60);
    return label + QStringLiteral("%1M").arg(minutes);
}

void StatusbarFields::set(float uploadKbps, QColor uploadColour, int remainingMinutes, QColor remainingColour,
                          float cpuPercent, QColor cpuColour, float ramPercent, QColor ramColour,
                          float framesPerSecond, QColor fpsColour)
{
    m_texts[UPLOAD] = uploadText(uploadKbps);
    m_texts[REMAINING_TIME] = remainingText(remainingMinutes);
    m_texts[CPU] = cpuPercent < 0 ? QString() : QStringLiteral("CPU:") + twoDecimals(cpuPercent) + QLatin1Char('%');
    m_texts[RAM] = ramPercent < 0 ? QString() : QStringLiteral("RAM:") + twoDecimals(ramPercent) + QLatin1Char('%');
    m_texts[FRAME_RATE] = framesPerSecond < 0 ? QString() : twoDecimals(framesPerSecond) + QStringLiteral("FPS");
    m_colours = {fpsColour, ramColour, cpuColour, remainingColour, uploadColour};
}

QString StatusbarFields::referenceText(Field field) const
{
    switch (field) {
    case FRAME_RATE:
        return QStringLiteral("000.00FPS");
    case RAM:
        return tr("RAM") + QStringLiteral(":000.00%");
    case CPU:
        return QStringLiteral("CPU:000.00%");
    case REMAINING_TIME:
        return tr("LAB_REMAININGTIME") + QStringLiteral(":00M00M");
    case UPLOAD:
    case FIELD_COUNT:
        break;
    }
    return tr("LAB_STATUS_UPLOAD_SPEED") + QStringLiteral("000.00Kbps");
}

bool StatusbarFields::paint(QPainter& painter, int width, int height, const QFontMetrics& metrics,
                            const char* caller, int* left) const
{
    int right = width;
    for (int field = FRAME_RATE; field < FIELD_COUNT; ++field) {
        if (m_texts[field].isEmpty())
            continue;
        painter.setPen(m_colours[field]);
        const int x = right - 20 - metrics.horizontalAdvance(referenceText(Field(field)));
        if (x < 0) {
            qCritical() << caller << kTooSmallLines[field];
            return false;
        }
        painter.drawText(QRect(x, 3, width, height), Qt::AlignLeft, m_texts[field]);
        right = x;
    }
    if (left)
        *left = right;
    return true;
}
