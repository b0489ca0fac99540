#pragma once

#include <QObject>

class KivMediaController;

// Runs the graph's teardown from the event loop, off the path of the caller that asked for it.
class DeleteGraphDelegate : public QObject {
    Q_OBJECT

public:
    DeleteGraphDelegate(KivMediaController* controller, QObject* parent);

public Q_SLOTS:
    void startDeleteGraph();

private:
    KivMediaController* m_controller;
};
