#pragma once

#include <QWidget>

class QUrl;
class QWebEngineView;

// The chat-room page: a web view of the account's chat, drawn over the canvas and captured by
// the chat-room source.
class RestreamBillboard : public QWidget {
    Q_OBJECT

public:
    explicit RestreamBillboard(QWidget* parent);

    // Hides the web view, leaving the page empty.
    void setBlankPage();
    // Shows the web view with url on a transparent background.
    void load(const QUrl& url);
    QWebEngineView* view() const { return mView; }

private:
    QWebEngineView* mView;
};
