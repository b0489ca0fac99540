#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

class QWidget;

// Holds the style sheets of a form that starts hidden until the form first shows. Qt polishes
// every widget soon after it is made, shown or not, and keeps each styled widget's parsed rules,
// palettes and pictures for its life: a hidden page pays that only once it is seen.
class DeferredStyleSheets : public QObject
{
    Q_OBJECT

public:
    // Takes the sheets of root and of its descendants; they are set again when root first shows.
    static void holdUntilShown(QWidget* root);
    // Sets root's held sheets now (before showing it, so that it lays out once); nothing if none.
    static void release(QWidget* root);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DeferredStyleSheets(QWidget* root);
    void restore();

    struct Held {
        QPointer<QWidget> widget;
        QString sheet;
    };
    QList<Held> held;
};
