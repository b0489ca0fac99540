#include "accounts/signin/KIVCdnBrowserWait.h"

#include "accounts/signin/DialogCdnLogin.h"
#include "accounts/signin/KIVCdnSettings.h"

#include <QDebug>
#include <QTimer>

KIVCdnBrowserWait::KIVCdnBrowserWait(std::function<void()> onGiveUp)
    : m_onGiveUp(std::move(onGiveUp))
{
}

KIVCdnBrowserWait::End KIVCdnBrowserWait::run()
{
    if (m_ended)
        return m_end;
    DialogCdnLogin dialog;
    connect(&dialog, &DialogCdnLogin::canceled, this, [this] { giveUp(End::Canceled); });
    QTimer timeout;
    timeout.setSingleShot(true);
    connect(&timeout, &QTimer::timeout, this, [this] {
        qWarning() << "KIVCdnBrowserWait" << "the sign-in timed out in the browser";
        giveUp(End::TimedOut);
    });
    timeout.start(KIVCdnSettings::number(KIVCdnSettings::SigninTimeoutMs));
    dialog.setModal(true);
    dialog.show();
    m_loop.exec();
    return m_end;
}

void KIVCdnBrowserWait::finish()
{
    if (m_ended)
        return;
    m_ended = true;
    m_end = End::Finished;
    m_loop.quit();
}

void KIVCdnBrowserWait::giveUp(End end)
{
    if (m_ended)
        return;
    m_ended = true;
    m_end = end;
    if (m_onGiveUp)
        m_onGiveUp();
    m_loop.quit();
}
