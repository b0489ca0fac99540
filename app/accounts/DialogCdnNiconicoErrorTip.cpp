/*
 * Fills the error dialog with Niconico's texts and names the object "niconico-error"; showing it
 * is left to the caller.
 */
#include "accounts/DialogCdnNiconicoErrorTip.h"

DialogCdnNiconicoErrorTip::DialogCdnNiconicoErrorTip(QWidget* parent)
    : KivMessageDialog(KIV_MESSAGE_ERROR, tr("LAB_NICONICO"), tr("LAB_NICONICO_NO_STREAM_ADDRESS"), tr("LAB_CLOSE"),
                       QString(), parent)
{
    setObjectName(QStringLiteral("niconico-error"));
}
