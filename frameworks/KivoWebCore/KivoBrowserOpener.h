#pragma once

#include <QUrl>

#include <functional>

// Shows an address in the user's browser; true when the request was handed over.
using KivoBrowserOpener = std::function<bool(const QUrl& url)>;

// The desktop's default browser, through xdg-open with the address as its one argument.
bool kivoOpenInDefaultBrowser(const QUrl& url);
