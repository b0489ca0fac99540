/*
 * Carries out the web content interface on a QWebEngineView, mostly by passing calls to its
 * current page. Scripts run at once and scripts registered for later loads share one world, apart
 * from the page's own, so they can use each other's functions. Background colour and load scripts
 * belong to the page, so usePrivateProfile, which sets a new page, has to come before them.
 */
#include "KivWebEngineContent.h"

#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>

KivWebEngineContent::KivWebEngineContent(QWidget* parent)
    : QWebEngineView(parent)
{
}

void KivWebEngineContent::load(const QUrl& url)
{
    // Qualified, since a plain load(url) would call this method again without end.
    QWebEngineView::load(url);
}

void KivWebEngineContent::setTransparentBackground()
{
    page()->setBackgroundColor(Qt::transparent);
}

void KivWebEngineContent::runScript(const QString& script)
{
    page()->runJavaScript(script, QWebEngineScript::ApplicationWorld);
}

void KivWebEngineContent::addLoadScript(const QString& name, const QString& script)
{
    QWebEngineScript registered;
    registered.setName(name);
    registered.setSourceCode(script);
    registered.setInjectionPoint(QWebEngineScript::DocumentReady);
    registered.setRunsOnSubFrames(true);
    registered.setWorldId(QWebEngineScript::ApplicationWorld);
    page()->scripts().insert(registered);
}

void KivWebEngineContent::removeLoadScripts(const QString& name)
{
    // A name may be registered more than once; find returns a list of its own, so removing in the
    // loop does not disturb it.
    const QList<QWebEngineScript> registered = page()->scripts().find(name);
    for (const QWebEngineScript& script : registered)
        page()->scripts().remove(script);
}

int KivWebEngineContent::loadScriptCount(const QString& name) const
{
    return int(page()->scripts().find(name).size());
}

// On a profile of this page's own: the default profile is shared with the program's other web
// pages, whose cookies must stay. The parent made before it ends the view, and its page, first.
void KivWebEngineContent::usePrivateProfile()
{
    QObject* owner = parentWidget() ? static_cast<QObject*>(parentWidget()) : this;
    auto* profile = new QWebEngineProfile(owner);
    profile->setHttpCacheType(QWebEngineProfile::NoCache);
    profile->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);
    setPage(new QWebEnginePage(profile, this));
    // Set after setPage, because the settings are those of the current page.
    settings()->setAttribute(QWebEngineSettings::LocalStorageEnabled, false);
}

void KivWebEngineContent::onLoadProgress(std::function<void(int)> progress)
{
    connect(this, &QWebEngineView::loadProgress, this, std::move(progress));
}

void KivWebEngineContent::onUrlChanged(std::function<void(const QUrl&)> changed)
{
    connect(this, &QWebEngineView::urlChanged, this, std::move(changed));
}

void KivWebEngineContent::onLoadFinished(QObject* receiver, std::function<void(bool)> finished)
{
    // The receiver is the connection's context: once it is destroyed, the callback is no longer
    // called.
    connect(this, &QWebEngineView::loadFinished, receiver, std::move(finished));
}
