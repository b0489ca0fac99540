// The least form of what the capture page core asks of its neighbours (the chat panel) until its
// own work lands.
#include "capture/MainPage.h"

#include <QDebug>
#include <QDir>
#include <QStandardPaths>
#include <QWidget>

void MainPage::showChatRoom(bool show)
{
    m_chatRoomShown = show;
    if (m_widgetChatRoom)
        m_widgetChatRoom->setVisible(show);
}

// The chat room's slots in their least form until their own work lands.
#define KIV_PANEL_LEAST_FORM(signature)                                                                                \
    void MainPage::signature                                                                                           \
    {                                                                                                                  \
        qDebug() << Q_FUNC_INFO << "entry";                                                                            \
    }

KIV_PANEL_LEAST_FORM(onBtnShowChatRoomClicked())
KIV_PANEL_LEAST_FORM(onBtnEditChatRoomClicked())

// Inside the user's private runtime folder, not a fixed name in the shared temporary folder.
QString MainPage::applicationTempFolder()
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return (runtime.isEmpty() ? QDir::tempPath() : runtime) + QStringLiteral("/BREvantNova");
}
