/*
 * Makes a QWebEngineView usable through the KivWebContent interface and offers a plugin object
 * whose factory method creates it, so a caller can work with web pages through the two interfaces
 * alone.
 */
#pragma once

#include "ui/KivWebContent.h"

#include <QWebEngineView>

// A web page on Qt WebEngine.
class KivWebEngineContent : public QWebEngineView, public KivWebContent {
    Q_OBJECT
    Q_INTERFACES(KivWebContent)

public:
    explicit KivWebEngineContent(QWidget* parent);

    QWidget* widget() override { return this; }
    // Hides the other overloads of QWebEngineView::load from callers that hold this class.
    void load(const QUrl& url) override;
    void setTransparentBackground() override;
    void runScript(const QString& script) override;
    void addLoadScript(const QString& name, const QString& script) override;
    void removeLoadScripts(const QString& name) override;
    int loadScriptCount(const QString& name) const override;
    void usePrivateProfile() override;
    void onLoadProgress(std::function<void(int)> progress) override;
    void onUrlChanged(std::function<void(const QUrl&)> changed) override;
    void onLoadFinished(QObject* receiver, std::function<void(bool)> finished) override;
};

// The module's entry: the program finds it with QPluginLoader.
class KivWebEngineModule : public QObject, public KivWebContentFactory {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID KivWebContentFactory_iid)
    Q_INTERFACES(KivWebContentFactory)

public:
    // The parent widget owns the result; with a null parent the caller has to delete it.
    KivWebContent* createContent(QWidget* parent) override { return new KivWebEngineContent(parent); }
};
