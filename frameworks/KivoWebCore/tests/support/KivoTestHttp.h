#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// What a plain GET brought back: the status (0 when nothing answered) and the body.
struct KivoTestHttpAnswer {
    int status = 0;
    QByteArray body;
};

// A blocking GET over a socket of the calling thread, as a browser coming back would send it.
KivoTestHttpAnswer kivoTestHttpGet(const QString& url, int timeoutMs = 20000);

// A browser's visit of an address whose token stands after "#": the address without its fragment,
// then, when the answer is the page that resends the fragment as a query, the address with its
// first "#" turned into "?", as that page's script does. The answers in order.
QList<KivoTestHttpAnswer> kivoTestFollowFragmentRedirect(const QString& address);

// True when a listener can take 127.0.0.1:port now, that is, nothing holds the port.
bool kivoTestPortIsFree(quint16 port);

// A port that was free a moment ago.
quint16 kivoTestFreePort();
