#pragma once

#include <QDialog>
#include <QUrl>

class QFrame;
class QLabel;
class QVBoxLayout;
class KivWebContent;

// A modal dialog showing one web page with a two-pixel load-progress strip above it. The web view
// is made on the first load, so that a dialog that is never used starts no browser engine.
class KivBaseWebWidget : public QDialog {
    Q_OBJECT

public:
    explicit KivBaseWebWidget(QWidget* parent = nullptr);
    ~KivBaseWebWidget() override;

    // No local storage, no HTTP cache and no persistent cookies for the page.
    void setNoCookies();
    int progress() const { return m_progress; }
    // The view, null until the first load or setNoCookies(), and where the web module could not load.
    QWidget* webContentView() const;

    bool eventFilter(QObject* watched, QEvent* event) override;

public Q_SLOTS:
    void loadUrl(const QUrl& url);
    void setStatusBarText(const QString& text);
    void setProgress(int value);
    void setTitleText(const QString& text);

Q_SIGNALS:
    void urlChanged(QUrl url);

private:
    KivWebContent* view();
    void paintProgress(QWidget* strip);

    int m_progress = 0;
    QVBoxLayout* m_layout = nullptr;
    QLabel* m_labelTitle = nullptr;
    QFrame* m_lineTop = nullptr;
    QWidget* m_viewPlace = nullptr;
    KivWebContent* m_view = nullptr;
    QLabel* m_labelStatusBar = nullptr;
    QWidget* m_widgetProgress = nullptr;
};
