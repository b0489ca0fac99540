#include "chatroom/RestreamBillboard.h"

#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineView>

RestreamBillboard::RestreamBillboard(QWidget* parent)
    : QWidget(parent)
    , mView(new QWebEngineView(this))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(mView);
    mView->hide();
}

void RestreamBillboard::setBlankPage()
{
    mView->hide();
}

void RestreamBillboard::load(const QUrl& url)
{
    mView->show();
    mView->load(url);
    setAttribute(Qt::WA_TranslucentBackground);
    setStyleSheet(QStringLiteral("background:transparent;"));
    mView->setAttribute(Qt::WA_TranslucentBackground);
    mView->page()->setBackgroundColor(Qt::transparent);
}
