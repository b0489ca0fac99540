/*
 * Masks the user information and query of an address for logging.
 */
#include "core/param/ParamDescription.h"

#include <QRegularExpression>

QString ParamDescription::withoutCredentials(const QString& address)
{
    static const QRegularExpression kUserInfo(QStringLiteral(R"(^([A-Za-z][A-Za-z0-9+.-]*://)?[^/?#@]*@)"));
    static const QRegularExpression kQuery(QStringLiteral(R"([?#].*$)"));
    QString text = address;
    // A scheme is kept through group 1: "u:p@host?k=1" becomes "***@host?k=1", then
    // "***@host?***".
    text.replace(kUserInfo, QStringLiteral("\\1***@"));
    text.replace(kQuery, QStringLiteral("?***"));
    return text;
}
