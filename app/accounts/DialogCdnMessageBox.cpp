/*
 * Builds the error dialog for a refused sign-in and runs it through KivTestAnswers under the name
 * the object also carries, "cdn-verify-error".
 */
#include "accounts/DialogCdnMessageBox.h"

#include "foundation/KivTestAnswers.h"

DialogCdnMessageBox::DialogCdnMessageBox(QWidget* parent)
    : KivMessageDialog(KIV_MESSAGE_ERROR, tr("LAB_AUTHENTICATE_FAIL"), tr("LAB_MSG_LOGIN_ERROR"), tr("LAB_CLOSE"),
                       QString(), parent)
{
    setObjectName(QStringLiteral("cdn-verify-error"));
}

void DialogCdnMessageBox::showCdnVerifyError()
{
    KivTestAnswers::exec(*this, "cdn-verify-error");
}
