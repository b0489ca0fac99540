// The graph's status reports: the controller's own handling first, then the page's reactions.
#include "capture/page/MainPage.h"

// The page's signals that report the detection thread's findings, and the page's slots for them;
// a stop of the preview drops the first three.
const QList<InputSignalDetection::ResultConnection>& MainPage::detectionResults()
{
    static const QList<InputSignalDetection::ResultConnection> results = {
        InputSignalDetection::result<&MainPage::inputStatesChanged, &MainPage::onInputStatesChanged>(),
        InputSignalDetection::result<&MainPage::removeAndAddAudioSourceBySourceId,
                                     &MainPage::onRemoveAndAddAudioSourceBySourceId>(),
        InputSignalDetection::result<&MainPage::removeAndAddRT62VideoSource, &MainPage::onRemoveAndAddRT62VideoSource>(),
        InputSignalDetection::result<&KivDeviceController::inputMacrovisionSource, &MainPage::onInputMacrovisionSource>(),
    };
    return results;
}

void MainPage::onGraphRan(RUN_GRAPH_STATUS status)
{
    KivMediaController::onGraphRan(status);
    m_graphStatus->onGraphRan(status);
}

void MainPage::onSourceCreated(SOURCE_STATUS status, int id)
{
    KivMediaController::onSourceCreated(status, id);
    m_graphStatus->onSourceCreated(status, id);
}

void MainPage::runGraphWhenNothingWaits(bool created) { m_graphStatus->runGraphWhenNothingWaits(created); }

void MainPage::onSourceRemoved(REMOVE_SOURCE_STATUS status, int id)
{
    KivMediaController::onSourceRemoved(status, id);
    m_graphStatus->onSourceRemoved(status, id);
}

void MainPage::onSinkAdded(ADD_SINK_STATUS status, int id) { m_graphStatus->onSinkAdded(status, id); }

void MainPage::onSinkDeleted(DELETE_SINK_STATUS status, int id) { m_graphStatus->onSinkDeleted(status, id); }
