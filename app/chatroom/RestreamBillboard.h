#pragma once

#include <QWidget>

class QResizeEvent;
class QUrl;
class KivWebContent;

// The chat-room page: a web view of the account's chat under a transparent mask, drawn over the
// canvas and captured by the chat-room source.
class RestreamBillboard : public QWidget {
    Q_OBJECT

public:
    explicit RestreamBillboard(QWidget* parent = nullptr);

    // Hides the web view; the page stays loaded and only the transparent mask shows.
    void setBlankPage();
    // Shows the web view with url on a transparent background.
    void load(const QUrl& url);
    // Adds a style element with id name to the page now (immediately) and to every later load.
    void insertCSS(const QString& name, const QString& source, bool immediately);
    // Takes the style element name away now (immediately) and from every later load.
    void removeCSS(const QString& name, bool immediately);

    // The web view, null where the web module could not load.
    QWidget* view() const;
    QWidget* mask() const { return mMask; }

    // The page scripts, with name and style text as JSON strings so that no quote changes them.
    static QString insertScript(const QString& name, const QString& source);
    static QString removeScript(const QString& name);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    KivWebContent* mView;
    QWidget* mMask;
};
