/*
 * Shows a web page beneath a transparent mask of the same size and builds the JavaScript that adds
 * or removes named styles in it. The web content may be null, so each method that needs it tests
 * it first, directly or through view(). A style call can work on two targets: the page shown now,
 * through runScript(), and the scripts registered for later loads.
 */
#include "chatroom/RestreamBillboard.h"

#include "ui/KivWebContent.h"
#include "ui/KivWebModule.h"

#include <QDebug>
#include <QJsonArray>
#include <QJsonDocument>
#include <QResizeEvent>
#include <QUrl>

namespace {

const QString kTransparent = QStringLiteral("background-color: rgba(0,0,0,0);");

// A JavaScript string literal of text: JSON quoting escapes quotes, backslashes and line breaks.
QString jsString(const QString& text)
{
    // QJsonDocument takes an array or object at its top, not a bare string, so the text is wrapped
    // in an array and the two brackets are cut off again. For a"b the compact form is ["a\"b"], 8
    // bytes, and the 6 bytes from offset 1 are the finished literal.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

} // namespace

// Members are initialised in the order the header declares them, so mView must stay declared
// before mMask for the mask to be the later, upper child.
RestreamBillboard::RestreamBillboard(QWidget* parent)
    : QWidget(parent)
    , mView(KivWebModule::createContent(this))
    , mMask(new QWidget(this))
{
    setObjectName(QStringLiteral("RestreamBillboard"));
    resize(640, 480);
    if (QWidget* page = view()) {
        page->setObjectName(QStringLiteral("webview"));
        page->setGeometry(0, 0, 640, 480);
        page->show();
    }
    // Created after the view, the mask lies above it and keeps the mouse away from the page.
    mMask->setObjectName(QStringLiteral("mask"));
    mMask->setGeometry(0, 0, 640, 480);
    mMask->setStyleSheet(kTransparent);
    mMask->show();
}

QWidget* RestreamBillboard::view() const
{
    return mView ? mView->widget() : nullptr;
}

void RestreamBillboard::setBlankPage()
{
    if (QWidget* page = view())
        page->hide();
}

void RestreamBillboard::load(const QUrl& url)
{
    setStyleSheet(kTransparent);
    if (!mView) {
        qWarning() << "the chat room cannot show" << url.host() << "without the web module";
        return;
    }
    // isHidden() reports an explicit hide() and not merely an invisible parent, so this undoes
    // setBlankPage() even while the billboard itself is not shown.
    if (view()->isHidden())
        view()->show();
    mView->load(url);
    view()->setStyleSheet(kTransparent);
    mView->setTransparentBackground();
}

QString RestreamBillboard::insertScript(const QString& name, const QString& source)
{
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the style
    // text stays as it is; two chained calls would replace it. simplified() turns each run of
    // white space, line breaks included, into one space.
    return QStringLiteral("(function() {    var css = document.createElement('style');    css.type = 'text/css';"
                          "    css.id = %1;    document.head.appendChild(css);    css.innerText = %2;})()")
        .arg(jsString(name), jsString(source.simplified()));
}

QString RestreamBillboard::removeScript(const QString& name)
{
    // An id that is not on the page is passed over, so removing a style twice does no harm.
    return QStringLiteral("(function() {    var element = document.getElementById(%1);"
                          "    if (element) element.outerHTML = '';})()")
        .arg(jsString(name));
}

void RestreamBillboard::insertCSS(const QString& name, const QString& source, bool immediately)
{
    if (!mView)
        return;
    const QString script = insertScript(name, source);
    if (immediately)
        mView->runScript(script);
    mView->addLoadScript(name, script);
}

void RestreamBillboard::removeCSS(const QString& name, bool immediately)
{
    if (!mView)
        return;
    if (immediately)
        mView->runScript(removeScript(name));
    mView->removeLoadScripts(name);
}

void RestreamBillboard::resizeEvent(QResizeEvent* event)
{
    // The page and the mask get the same rectangle; a smaller mask would let the mouse reach the
    // uncovered part of the page.
    QWidget::resizeEvent(event);
    if (QWidget* page = view())
        page->setGeometry(0, 0, event->size().width(), event->size().height());
    mMask->setGeometry(0, 0, event->size().width(), event->size().height());
}
