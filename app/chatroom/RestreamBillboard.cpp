#include "chatroom/RestreamBillboard.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QResizeEvent>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineView>

namespace {

const QString kTransparent = QStringLiteral("background-color: rgba(0,0,0,0);");

// A JavaScript string literal of text: JSON quoting escapes quotes, backslashes and line breaks.
QString jsString(const QString& text)
{
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

RestreamBillboard::RestreamBillboard(QWidget* parent)
    : QWidget(parent)
    , mView(new QWebEngineView(this))
    , mMask(new QWidget(this))
{
    setObjectName(QStringLiteral("RestreamBillboard"));
    resize(640, 480);
    mView->setObjectName(QStringLiteral("webview"));
    mView->setGeometry(0, 0, 640, 480);
    // Created after the view, the mask lies above it and keeps the mouse away from the page.
    mMask->setObjectName(QStringLiteral("mask"));
    mMask->setGeometry(0, 0, 640, 480);
    mMask->setStyleSheet(kTransparent);
    mView->show();
    mMask->show();
}

void RestreamBillboard::setBlankPage()
{
    mView->hide();
}

void RestreamBillboard::load(const QUrl& url)
{
    if (mView->isHidden())
        mView->show();
    mView->load(url);
    setStyleSheet(kTransparent);
    mView->setStyleSheet(kTransparent);
    mView->page()->setBackgroundColor(Qt::transparent);
}

QString RestreamBillboard::insertScript(const QString& name, const QString& source)
{
    return QStringLiteral("(function() {    var css = document.createElement('style');    css.type = 'text/css';"
                          "    css.id = %1;    document.head.appendChild(css);    css.innerText = %2;})()")
        .arg(jsString(name), jsString(source.simplified()));
}

QString RestreamBillboard::removeScript(const QString& name)
{
    return QStringLiteral("(function() {    var element = document.getElementById(%1);"
                          "    if (element) element.outerHTML = '';})()")
        .arg(jsString(name));
}

void RestreamBillboard::insertCSS(const QString& name, const QString& source, bool immediately)
{
    const QString script = insertScript(name, source);
    QWebEnginePage* page = mView->page();
    if (immediately)
        page->runJavaScript(script, QWebEngineScript::ApplicationWorld);
    QWebEngineScript registered;
    registered.setName(name);
    registered.setSourceCode(script);
    registered.setInjectionPoint(QWebEngineScript::DocumentReady);
    registered.setRunsOnSubFrames(true);
    registered.setWorldId(QWebEngineScript::ApplicationWorld);
    page->scripts().insert(registered);
}

void RestreamBillboard::removeCSS(const QString& name, bool immediately)
{
    QWebEnginePage* page = mView->page();
    if (immediately)
        page->runJavaScript(removeScript(name), QWebEngineScript::ApplicationWorld);
    const QList<QWebEngineScript> registered = page->scripts().find(name);
    for (const QWebEngineScript& script : registered)
        page->scripts().remove(script);
}

void RestreamBillboard::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    mView->setGeometry(0, 0, event->size().width(), event->size().height());
    mMask->setGeometry(0, 0, event->size().width(), event->size().height());
}
