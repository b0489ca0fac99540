#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

#include <functional>

class QPushButton;
class QWidget;

// The page dial by keyboard: Tab stops on the dial once and goes on past it, and the arrow keys
// turn it to the next or the previous page, as the pointer's click on that page's button does.
class PageDialKeys : public QObject {
    Q_OBJECT

public:
    // The page buttons in the order of their regions; region() tells the page shown.
    PageDialKeys(QWidget* dial, QList<QPushButton*> pages, std::function<int()> region);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool turn(int step);
    bool passFocus(bool forward);

    QPointer<QWidget> m_dial;
    QList<QPointer<QPushButton>> m_pages;
    std::function<int()> m_region;
};
