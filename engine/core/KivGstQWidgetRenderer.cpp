#include "core/KivGstQWidgetRenderer.h"

#include <QWidget>

KivGstQWidgetRenderer::KivGstQWidgetRenderer(QWidget* view)
    : KivGstRenderer(TYPE_QWIDGET), mView(view)
{
}

void KivGstQWidgetRenderer::setVisible(bool visible)
{
    if (mView)
        mView->setVisible(visible);
}

QSize KivGstQWidgetRenderer::getSize()
{
    if (!mView)
        return QSize();
    return QSize(mView->geometry().width(), mView->geometry().height());
}
