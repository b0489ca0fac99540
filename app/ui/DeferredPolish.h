#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

// Keeps a form that starts hidden from being polished until it first shows. Qt polishes every
// widget soon after it is made, shown or not, and then keeps each styled widget's rules, palettes
// and pictures for its life: a hidden page pays for its style sheets only once it is seen.
class DeferredPolish : public QObject
{
    Q_OBJECT

public:
    // Holds back the polish of root and of its present descendants until root first shows.
    static void holdUntilShown(QWidget* root);
    // Lets root's polish happen again; showing root polishes it all. Nothing if none is held.
    static void release(QWidget* root);

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    explicit DeferredPolish(QWidget* root);
    void releaseAll();

    QList<QPointer<QWidget>> held;
};
