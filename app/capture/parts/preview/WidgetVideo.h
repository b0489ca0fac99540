#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <QWidget>

class DialogSourceBorder;
class QCloseEvent;
class QCursor;
class QMouseEvent;

// The capture page's preview surface: the engine draws into its native window. It paints nothing
// itself; it forwards pointer and close events, shows a tooltip inside one rectangle and keeps a
// floating border window over itself that outlines the selected source or a crop rectangle.
class WidgetVideo : public QWidget {
    Q_OBJECT

public:
    enum RESIZE_CORNER { NONE = 0, TOP_LEFT = 1, TOP_RIGHT = 2, BOTTOM_LEFT = 3, BOTTOM_RIGHT = 4 };

    explicit WidgetVideo(QWidget* parent = nullptr);
    ~WidgetVideo() override;

    void setTooltipString(const QString& text);
    void setTooltipDisplayRect(QRect rect);
    QString tooltipString() const { return m_tooltipText; }
    QRect tooltipDisplayRect() const { return m_tooltipRect; }
    // Takes ownership of cursor; null restores the default cursor. The rectangle is unused.
    void changeCursor(QCursor* cursor, QRect rect);

    void showBorder(QRect canvasRect, QSize canvasSize);
    void hideBorder();
    QRect getBorderRect() const;
    void showCropBorder(QRect canvasRect, QSize canvasSize);
    void hideCropBorder();
    QRect getCropBorderRect() const;
    void updatePosition();
    RESIZE_CORNER resizeCornerClicked(QPoint p) const;
    QRect convertBorderRectFromWidgetToCanvas(QRect rect) const;

    DialogSourceBorder* borderWindow() const { return m_border; }

Q_SIGNALS:
    void enteredEvent(QEvent* event);
    void leavedEvent(QEvent* event);
    void mousePressedEvent(QMouseEvent* event);
    void mouseReleasedEvent(QMouseEvent* event);
    void mouseMovedEvent(QMouseEvent* event);
    void mouseDoubleClickedEvent(QMouseEvent* event);
    void widgetClosedEvent(QCloseEvent* event);

protected:
    void showEvent(QShowEvent* event) override;
    bool event(QEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    QPaintEngine* paintEngine() const override { return nullptr; }

private:
    bool outline(QRect canvasRect, QSize canvasSize, int r, int g, int b);
    void stackBorder();
    void onFocusWindowChanged();

    QString m_tooltipText;
    QRect m_tooltipRect;
    QCursor* m_cursor = nullptr;
    DialogSourceBorder* m_border = nullptr;
    QSize m_canvasSize;
    QRect m_selectionRect;
    QRect m_cropRect;
};
