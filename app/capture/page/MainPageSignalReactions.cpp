// The input-signal reactions' slots and the forwards to the page's device parts (poll, LEDs,
// colour range).
#include "capture/page/MainPage.h"

#include "capture/devices/ColorRangeMemory.h"
#include "capture/devices/DeviceChangeIntake.h"
#include "capture/devices/DeviceLedControl.h"
#include "capture/devices/InputSignalPoll.h"
#include "capture/devices/InputSignalReactions.h"

#include <QDebug>

void MainPage::onTimerKivDeviceInputSignalProcessing() { m_signalPoll->tick(); }

// The cast takes any int, so callers must pass a value of KIV_DEVICE_LED. This overload names no
// device and leaves that choice to the LED part.
bool MainPage::changeDeviceLed(int state) { return m_deviceLeds->changeDeviceLed(KIV_DEVICE_LED(state)); }

bool MainPage::changeDeviceLed(QString deviceId, int state)
{
    return m_deviceLeds->changeDeviceLed(deviceId, KIV_DEVICE_LED(state));
}

// The range comes back through the reference argument, and the return value is the colour range
// memory's own answer.
bool MainPage::getColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA& range)
{
    return m_colorRanges->getColorRange(path, product, range);
}

bool MainPage::setColorRange(QString path, KivGstDevice::PRODUCT product, COLOR_RANGE_FORMULA range)
{
    return m_colorRanges->setColorRange(path, product, range);
}

// Slot for the first of the detection results; stopPreview disconnects it together with the two
// slots for replaced audio and RT62 sources.
void MainPage::onInputStatesChanged(QString id, int sourceId, bool locked, int width, int height, bool progressive,
                                    int framerate, int format)
{
    qDebug() << Q_FUNC_INFO << "entry" << id << sourceId << locked << width << height << progressive << framerate
             << format;
    // locked and progressive end in the log line above; the reactions work from the ids, size,
    // frame rate and format alone.
    m_inputSignals->onInputStatesChanged(id, sourceId, width, height, framerate, format);
}

void MainPage::onRemoveAndAddAudioSourceBySourceId(int sourceId, int sampleRate, int channels)
{
    m_inputSignals->onRemoveAndAddAudioSourceBySourceId(sourceId, sampleRate, channels);
}

void MainPage::onRemoveAndAddRT62VideoSource(QString id, int width, int height, int fpsN, int fpsD, int format)
{
    m_inputSignals->onRemoveAndAddRT62VideoSource(id, width, height, fpsN, fpsD, format);
}

// The last of the four detection results, and so not among the three that stopPreview disconnects.
void MainPage::onInputMacrovisionSource(bool protectedInput) { m_inputSignals->onInputMacrovisionSource(protectedInput); }

void MainPage::onTimerDeviceLedBreathing() { m_deviceLeds->onTimerDeviceLedBreathing(); }
