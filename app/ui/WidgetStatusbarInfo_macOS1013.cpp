/*
 * Paints the status figures, and a notice in the room left of them, into an off-screen pixmap that
 * is then copied to the widget in one step. setInfo and setNotice store what to show and ask for a
 * repaint. paintEvent has m_fields paint the figures first, because only then is the width left
 * for the notice known.
 */
#include "ui/WidgetStatusbarInfo_macOS1013.h"

#include <QDebug>
#include <QPainter>
#include <QPixmap>

namespace {

// The status bar's warning colour, as of a low frame rate.
const QColor kNoticeColour(210, 145, 50);

} // namespace

WidgetStatusbarInfo_macOS1013::WidgetStatusbarInfo_macOS1013(QWidget* parent)
    : QWidget(parent)
    , m_font(StatusbarFields::defaultFont())
    , m_metrics(m_font)
    , m_fields("WidgetStatusbarInfo_macOS1013")
{
}

WidgetStatusbarInfo_macOS1013::~WidgetStatusbarInfo_macOS1013()
{
    delete m_backBuffer;
}

void WidgetStatusbarInfo_macOS1013::setInfo(float uploadKbps, QColor uploadColour, int remainingMinutes,
                                            QColor remainingColour, float cpuPercent, QColor cpuColour,
                                            float ramPercent, QColor ramColour, float framesPerSecond,
                                            QColor fpsColour)
{
    m_fields.set(uploadKbps, uploadColour, remainingMinutes, remainingColour, cpuPercent, cpuColour, ramPercent,
                 ramColour, framesPerSecond, fpsColour);
    update();
}

void WidgetStatusbarInfo_macOS1013::setNotice(const QString& text)
{
    // Repeating the current text neither logs nor repaints, so the log gets one line per change.
    if (text == m_notice)
        return;
    qInfo().noquote() << "status bar notice:" << (text.isEmpty() ? QStringLiteral("none") : text);
    m_notice = text;
    update();
}

void WidgetStatusbarInfo_macOS1013::setStringParam(QColor text, QColor background, QFont font)
{
    m_textColor = text;
    m_backgroundColor = background;
    m_font = font;
    m_metrics = QFontMetrics(m_font);
}

// Measures the field's reference text, not its current value, and with the caller's metrics rather
// than m_metrics.
int WidgetStatusbarInfo_macOS1013::getMaxLenghtOfFramerate(const QFontMetrics& metrics) const
{
    return metrics.horizontalAdvance(m_fields.referenceText(StatusbarFields::FRAME_RATE));
}

int WidgetStatusbarInfo_macOS1013::getMaxLenghtOfRam(const QFontMetrics& metrics) const
{
    return metrics.horizontalAdvance(m_fields.referenceText(StatusbarFields::RAM));
}

int WidgetStatusbarInfo_macOS1013::getMaxLenghtOfCpuUsage(const QFontMetrics& metrics) const
{
    return metrics.horizontalAdvance(m_fields.referenceText(StatusbarFields::CPU));
}

int WidgetStatusbarInfo_macOS1013::getMaxLenghtOfAvalableRecordTime(const QFontMetrics& metrics) const
{
    return metrics.horizontalAdvance(m_fields.referenceText(StatusbarFields::REMAINING_TIME));
}

int WidgetStatusbarInfo_macOS1013::getMaxLenghtOfUploadBitrate(const QFontMetrics& metrics) const
{
    return metrics.horizontalAdvance(m_fields.referenceText(StatusbarFields::UPLOAD));
}

void WidgetStatusbarInfo_macOS1013::paintNotice(QPainter& painter, int right) const
{
    // Figures that reach the left edge leave no room, so a notice of zero or negative width is
    // skipped.
    if (right <= 0)
        return;
    painter.setPen(kNoticeColour);
    painter.drawText(QRect(0, 3, right, height()), Qt::AlignLeft,
                     m_metrics.elidedText(m_notice, Qt::ElideRight, right));
}

void WidgetStatusbarInfo_macOS1013::paintEvent(QPaintEvent*)
{
    // Kept between paints and remade only when the widget's size changes; the fill below wipes the
    // previous frame, which would otherwise show through.
    if (!m_backBuffer || m_backBuffer->size() != size()) {
        delete m_backBuffer;
        m_backBuffer = new QPixmap(size());
    }
    m_backBuffer->fill(Qt::transparent);
    bool fits = false;
    {
        // The block ends this painter before the pixmap is drawn from.
        QPainter buffer(m_backBuffer);
        buffer.setFont(m_font);
        int left = width();
        fits = m_fields.paint(buffer, width(), height(), m_metrics, Q_FUNC_INFO, &left);
        // With figures beginning at x 500 the notice gets the 480 pixels from the left edge, which
        // keeps a gap of 20.
        if (fits && !m_notice.isEmpty())
            paintNotice(buffer, left - 20);
    }
    // When the figures do not fit, the buffer is not copied and the widget stays unpainted.
    if (!fits)
        return;
    QPainter painter(this);
    painter.drawPixmap(0, 0, *m_backBuffer);
}
