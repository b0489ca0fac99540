// Taking a source out of the scene: the forwards of the page's removal operations.
#include "capture/page/MainPage.h"

#include "capture/parts/scene/SceneSourceChanges.h"

void MainPage::deleteCurrentVideoSource() { m_sceneChanges->deleteSelected(); }

bool MainPage::detachSourceForRemoval(int index) { return m_sceneChanges->detachForRemoval(index); }

bool MainPage::removeAudioSource(AVSource source) { return m_sceneChanges->removeAudioSource(source); }
