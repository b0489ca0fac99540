#pragma once

#include <QStackedWidget>

// The post-editing window: the media center and the clip editor as pages of one size, which open
// within the screen's available area; on a screen too small for a page the page scrolls.
class PostEditingWindow : public QStackedWidget {
    Q_OBJECT

public:
    // The size the pages are drawn for.
    static constexpr QSize kPageSize{1024, 744};

    PostEditingWindow();

    // Adds the page at the index, scrolled inside the window where the window is smaller than it.
    void insertPage(int index, QWidget* page);

    void setVisible(bool visible) override;

protected:
    bool event(QEvent* event) override;

private:
    void fitToScreen();
    void standOverOpener();
};
