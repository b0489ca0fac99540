#pragma once

#include <QCursor>
#include <QRect>
#include <QWidget>

// The capture page's preview surface: the engine draws into its native window.
class WidgetVideo : public QWidget {
    Q_OBJECT

public:
    explicit WidgetVideo(QWidget* parent = nullptr);

    // ---- Selection border and tool tip, in their least form until the preview surface lands
    void showBorder(QRect rect) { m_borderRect = rect; }
    void hideBorder() { m_borderRect = QRect(); }
    void hideCropBorder() {}
    QRect getBorderRect() const { return m_borderRect; }
    void changeCursor(const QCursor& cursor, QRect rect)
    {
        setCursor(cursor);
        m_borderRect = rect;
    }
    void setTooltipString(const QString& tip) { m_tooltip = tip; }
    void setTooltipDisplayRect(QRect rect) { m_tooltipRect = rect; }

private:
    QRect m_borderRect;
    QString m_tooltip;
    QRect m_tooltipRect;
};
