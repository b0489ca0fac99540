#pragma once

#include <QtPlugin>

#include <functional>

class QObject;
class QString;
class QUrl;
class QWidget;

// One web page in a widget. The browser engine behind it lives in a module that is loaded when
// the first page is made, so that a run that never shows a web page never maps the engine.
class KivWebContent {
public:
    virtual ~KivWebContent() = default;

    // The page's widget; it owns this object and goes with its parent.
    virtual QWidget* widget() = 0;
    virtual void load(const QUrl& url) = 0;
    // No page background, so that the widgets under the view show through where the page has none.
    virtual void setTransparentBackground() = 0;
    // Runs script in the application's own script world, apart from the page's scripts.
    virtual void runScript(const QString& script) = 0;
    // Runs script, named name, in the application's world at every later page load's document ready.
    virtual void addLoadScript(const QString& name, const QString& script) = 0;
    virtual void removeLoadScripts(const QString& name) = 0;
    virtual int loadScriptCount(const QString& name) const = 0;
    // No local storage, no HTTP cache and no persistent cookies, on a profile of this page's own.
    virtual void usePrivateProfile() = 0;
    virtual void onLoadProgress(std::function<void(int)> progress) = 0;
    virtual void onUrlChanged(std::function<void(const QUrl&)> changed) = 0;
    // Every load's end, ok or not; the call goes with receiver.
    virtual void onLoadFinished(QObject* receiver, std::function<void(bool)> finished) = 0;
};

// What the web module offers: pages made on demand.
class KivWebContentFactory {
public:
    virtual ~KivWebContentFactory() = default;
    virtual KivWebContent* createContent(QWidget* parent) = 0;
};

#define KivWebContent_iid "com.brevant.nova.KivWebContent/1.1"
#define KivWebContentFactory_iid "com.brevant.nova.KivWebContentFactory/1.1"
Q_DECLARE_INTERFACE(KivWebContent, KivWebContent_iid)
Q_DECLARE_INTERFACE(KivWebContentFactory, KivWebContentFactory_iid)
