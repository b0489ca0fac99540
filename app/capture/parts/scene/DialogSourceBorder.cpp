#include "capture/parts/scene/DialogSourceBorder.h"

#include "ui_DialogSourceBorder.h"

#include <QDebug>
#include <QRegion>

DialogSourceBorder::DialogSourceBorder(QWidget* parent)
    : QDialog(parent)
    , m_ui(new Ui_DialogSourceBorder)
{
    m_ui->setupUi(this);
    // Unmanaged: a window manager's frame around it would take the clicks on the outline that
    // its own empty input region lets through to the preview.
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint | Qt::WindowTransparentForInput | Qt::NoDropShadowWindowHint
                   | Qt::BypassWindowManagerHint);
    setAttribute(Qt::WA_TranslucentBackground, true);
    setAttribute(Qt::WA_TransparentForMouseEvents, true);
    setAttribute(Qt::WA_MouseTracking, false);
}

DialogSourceBorder::~DialogSourceBorder()
{
    delete m_ui;
}

void DialogSourceBorder::showBorder(QRect rect)
{
    qDebug() << Q_FUNC_INFO << "entry, rect:" << rect;
    m_ui->WidgetSourceBorder->setGeometry(rect);
    // Only the frame and its corner squares belong to the window, so the picture shows around
    // and inside it also where no compositing manager blends a translucent window.
    setMask(frameRegion(rect));
    qDebug() << Q_FUNC_INFO << "dialog rect:" << geometry();
}

QRegion DialogSourceBorder::frameRegion(QRect rect)
{
    const int corner = 10;
    QRegion frame = QRegion(rect).subtracted(QRegion(rect.adjusted(1, 1, -1, -1)));
    frame += QRect(rect.topLeft(), QSize(corner, corner));
    frame += QRect(QPoint(rect.right() - corner + 1, rect.top()), QSize(corner, corner));
    frame += QRect(QPoint(rect.left(), rect.bottom() - corner + 1), QSize(corner, corner));
    frame += QRect(QPoint(rect.right() - corner + 1, rect.bottom() - corner + 1), QSize(corner, corner));
    return frame;
}

QRect DialogSourceBorder::getBorderRect() const
{
    return m_ui->WidgetSourceBorder->geometry();
}

void DialogSourceBorder::setBorderColor(int r, int g, int b)
{
    m_ui->WidgetSourceBorder->setStyleSheet(QStringLiteral("border: 1px solid rgb(%1, %2, %3);").arg(r).arg(g).arg(b));
    const QString corner = QStringLiteral("background-color: rgb(%1, %2, %3);").arg(r).arg(g).arg(b);
    for (QWidget* square : {m_ui->widgetBottomLeft, m_ui->widgetBottomRight, m_ui->widgetTopLeft, m_ui->widgetTopRight})
        square->setStyleSheet(corner);
}
