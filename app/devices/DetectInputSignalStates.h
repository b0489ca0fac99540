#pragma once

#include <QObject>

class KivInputSignalStep;
class QTimer;

// The worker of the detection thread: calls the page's input-signal step every 1500 ms. Its
// slots run on the detection thread, where its timer is made, fired and deleted.
class DetectInputSignalStates : public QObject {
    Q_OBJECT
public:
    DetectInputSignalStates(KivInputSignalStep* page, QObject* parent);

public Q_SLOTS:
    void startDetect();
    void stopDetect();

private Q_SLOTS:
    void onTimeout();

private:
    KivInputSignalStep* mPage;
    QTimer* mTimer = nullptr;
};
