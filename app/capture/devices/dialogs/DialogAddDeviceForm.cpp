// The source dialog's position, background and effect tabs: the shared editors over the working
// copy, and what applying their changes means for a capture-device source.
#include "capture/devices/dialogs/DialogAddDevice.h"

#include "ui_DialogAddDevice.h"

#include "capture/page/MainPage.h"
#include "capture/dialogs/SourceFaceEffectsEditor.h"
#include "capture/dialogs/SourceKeyingEditor.h"
#include "capture/dialogs/SourcePlacementEditor.h"

#include <QDebug>

// The lambdas look up m_services each time they run, not when they are made, so the editors can be
// built before setAVSource supplies the services and follow along when it replaces them.
void DialogAddDevice::setUpEditors()
{
    m_placement = new SourcePlacementEditor(this, m_editedSource, [this] { applyPlacement(); }, this);
    m_placement->setSourceSize([this](int sourceId) { return m_services ? m_services->sourceSize(sourceId) : QSize(); });
    // Without services the canvas size is the one last handed to setAVSource.
    m_placement->setCurrentCanvas([this] { return m_services ? m_services->canvasSize() : m_canvasSize; });
    m_keying = new SourceKeyingEditor(this, m_editedSource, [this] { applyKeying(); }, this);
    m_keying->setCaptureFrame([this](int sourceId, const QString& path) {
        return m_services && m_services->captureVideoSource(sourceId, path);
    });
    SourceFaceEffectsEditor::Calls calls;
    calls.applyEffect = [this] { applyWhileEditing(&DeviceDialogServices::editFaceEffect); };
    calls.applyFilter = [this] { applyWhileEditing(&DeviceDialogServices::editSkinFilter); };
    // The performance and the compare reach the engine in both modes; a source not yet on the
    // canvas is simply not found there.
    calls.setPerformance = [this](int sourceId, int performance) {
        if (m_services)
            m_services->setFaceDetectionPerformance(sourceId, performance);
    };
    calls.compareFilter = [this](AVSource& shown) {
        if (m_services)
            m_services->compareSkinFilter(shown);
    };
    m_effects = new SourceFaceEffectsEditor(this, m_editedSource, std::move(calls), this);
}

void DialogAddDevice::applyWhileEditing(void (DeviceDialogServices::*call)(AVSource&))
{
    // While adding, changes stay in m_editedSource and nothing is sent; while editing, each change
    // goes out at once with the whole record, not just the changed field.
    if (m_isAddNewPip || !m_services)
        return;
    (m_services.get()->*call)(m_editedSource);
}

void DialogAddDevice::applyPlacement() { applyWhileEditing(&DeviceDialogServices::setOverlay); }
void DialogAddDevice::applyKeying() { applyWhileEditing(&DeviceDialogServices::enableRemoveBackground); }

void DialogAddDevice::fillEffects()
{
    // The caller must have checked m_services, as setAVSource does before loadSource gets here.
    int minimum = 0, maximum = 100, defaultValue = 100, step = 1;
    m_services->faceDetectionPerformanceRange(minimum, maximum, defaultValue, step);
    qDebug() << Q_FUNC_INFO << "FaceDetectionPerformance" << "min:" << minimum << "max:" << maximum
             << "defaultValue:" << defaultValue << "step:" << step;
    // A performance of -1 means none was chosen yet. With a default of 100, -1 becomes 100, while
    // a stored 40 is kept. This has to come before m_effects->load, so that the tab starts from a
    // real value.
    if (m_editedSource.faceEffectPerformance == -1)
        m_editedSource.faceEffectPerformance = defaultValue;
    ui->sliderFlugency->setTickInterval(step);
    ui->sliderFlugency->setSingleStep(step);
    m_effects->load(minimum, maximum);
}
