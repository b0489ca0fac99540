#include "library/SharePage.h"

#include <QDebug>

SharePage::SharePage() = default;

void SharePage::setBar(QWidget* barOwner)
{
    m_barOwner = barOwner;
}

void SharePage::setMainWindow(MainWindow* window)
{
    m_mainWindow = window;
}

void SharePage::refreshPlaybackList()
{
    qDebug() << Q_FUNC_INFO << "entry";
}
