/*
 * Assembles the controller from its parts, takes it apart again, and answers the device questions
 * that those parts ask through MediaDeviceHost. The parts receive the controller itself or its
 * members, so construction order matters, and teardown has to finish with the graph while the
 * parts still exist.
 */
#include "media/KivMediaController.h"

#include "accounts/clients/KIVCdnController.h"
#include "media/DeleteGraphDelegate.h"
#include "media/KivMediaGraphFactory.h"
#include "media/RecordPerformanceMeasurement.h"
#include "media/RecordSettingManager.h"

// Members are initialised in the order the class declares them, so m_defaults must stay declared
// before m_measurementDevice, which dereferences it.
KivMediaController::KivMediaController(QObject* parent)
    : KivDeviceManager(parent)
    , m_graphFactory(std::make_unique<KivEngineMediaGraphFactory>())
    , m_accountAccess(std::make_unique<StreamAccountAccess>())
    , m_defaults(std::make_unique<DeviceDefaultParameters>(*this, *this))
    , m_usageReports(std::make_unique<CaptureUsageReports>(*this, *this, [this] { return getDisplayFps(); }))
    , m_measurementDevice(std::make_unique<MeasurementDeviceChoice>(*this, *this, *m_defaults))
    , m_sourceCreation(std::make_unique<CanvasSourceCreation>(*this, *this))
{
    // The cards' own encoder quality goes through this facade's lock, as input detection does.
    RecordSettingManager::getInstance()->setDeviceFacade(this);
    m_measurement = std::make_unique<RecordPerformanceMeasurement>(*this);
    // No graph exists yet: m_graph is still null here and is set when a preview starts.
    m_pictures = std::make_unique<PreviewPictures>(m_graph, m_graphStarting);
    m_faceEffects = std::make_unique<SourceFaceEffects>(m_graph);
    m_audioLevels = std::make_unique<AudioLevelReadings>(m_graph);
    m_outputs = std::make_unique<CaptureOutputs>();
    // Needs m_outputs and m_accountAccess to exist already, as both are dereferenced here.
    m_outputRequests = std::make_unique<OutputRequests>(m_graph, *m_outputs, *m_accountAccess,
                                                        [this] { return getDisplayFps(); });
    m_versionQueries = std::make_unique<VersionQueries>(*this);
    // Connects signal to signal, so listeners need only the controller and not its private part.
    connect(m_versionQueries.get(), &VersionQueries::queryAppVersionFinish, this,
            &KivMediaController::queryAppVersionFinish);
    connect(m_versionQueries.get(), &VersionQueries::queryDeviceFirmwareFinish, this,
            &KivMediaController::queryDeviceFirmwareFinish);
}

KivMediaController::~KivMediaController()
{
    RecordSettingManager::getInstance()->releaseDeviceFacade(this);
    KIVCdnController::deleteInstance();
    // Waits, up to a limit, for the graph to go while the members are still alive; virtual slots
    // called meanwhile run this class's versions, not a derived page's.
    deleteGraph();
    destroyDeviceMonitor();
}

QString KivMediaController::deviceProductType(int product) const
{
    // The model code table needs no device, only the product.
    return const_cast<KivMediaController*>(this)->getDeviceProductType(KivGstDevice::PRODUCT(product));
}

QString KivMediaController::deviceFirmwareVersion(const QString& devicePath, int product)
{
    return getDeviceFirmwareVersion(devicePath, KivGstDevice::PRODUCT(product));
}

// Passes on only lock, size and rate, the rate in hundredths (59.94 is 5994); the other readings
// land in locals and are dropped.
bool KivMediaController::deviceInputSignal(const QString& devicePath, KivGstDevice::PRODUCT product, bool& locked,
                                           int& width, int& height, int& framerate)
{
    bool progressive = false;
    int sampleRate = 0;
    int channels = 0;
    bool hdcp = false;
    KivGstDeviceStates::VRR_TYPE vrr{};
    return getInputSignal(devicePath, product, locked, width, height, progressive, framerate, sampleRate, channels,
                          hdcp, vrr);
}
