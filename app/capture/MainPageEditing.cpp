// Applying an edited canvas source: the page's entry point and the device's engine source swap.
#include "capture/MainPage.h"

#include "capture/SourceEditing.h"
#include "capture/DevicePlugHandling.h"

void MainPage::editAVSource(AVSource& source)
{
    m_sourceEditing->editAVSource(source);
}

bool MainPage::replaceDeviceEngineSource(int oldId, AVSource& source)
{
    return m_devicePlug->replaceEngineSource(oldId, source);
}
