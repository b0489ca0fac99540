#pragma once

#include "core/types/KivGstFrameRate.h"
#include "core/param/KivGstAvatarTypes.h"
#include "core/param/KivGstBackground.h"
#include "effects/KivGstArAvatarParam.h"
#include "source/Source.h"

#include <QList>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

class KivGstRenderer;

// An animated avatar following the user's face. This build has no avatar engine: the avatar
// functions log "Unsupported" and fail; the source keeps its place, its output element and its
// camera settings.
class AvatarSource : public QObject, public Source {
    Q_OBJECT
public:
    struct CameraInfo {
        QString path;
        int width = -1;
        int height = -1;
        VIDEO_FORMAT format = VIDEO_FORMAT_UNKNOWN;
        KivGstFrameRate frameRate;
    };

    AvatarSource(int id, const ZuririVEV::KivGstArAvatarParam& param, const QSize& size, unsigned int frameRate,
                 const VIDEO_OUTPUT& output);
    ~AvatarSource() override;

    bool removeGraph(GstElement* pipeline) override;
    bool syncSourceWithGraph() override;
    // The canvas's transformation bin for the avatar's output, kept until the source leaves the graph.
    GstElement* createTransformation();

    void updateBackground(ZuririVEV::KivGstBackground) {}
    ZuririVEV::KivGstArAvatarParam getAvatarParam() const { return mParam; }
    QString getAvatarPath() const { return mAvatarPath; }
    bool setAvatarPath(QString) { return false; }
    bool isCalibrating() const { return mCalibrating; }
    bool updateCamera(CameraInfo) { return false; }
    CameraInfo getCamera() const { return mCamera; }
    void getSuitableCameraSettings(QSize& size, KivGstFrameRate& rate);
    bool enableCameraVirtualDevice(QString name);
    bool disableCameraVirtualDevice();
    bool createCameraPreview(KivGstRenderer* renderer);
    void deleteCameraPreview() { mCameraPreviewEnabled = false; }
    bool isCameraPreviewEnabled() const { return false; }

    // The avatar functions: each logs "Unsupported" and fails.
    bool enableAvatar();
    bool disableAvatar();
    void updateAvatarParam(ZuririVEV::KivGstArAvatarParam param);
    bool setAvatarViewPoint(Kiv3DPoint position, Kiv3DPoint rotation);
    bool getAvatarViewPoint(Kiv3DPoint& position, Kiv3DPoint& rotation);
    bool calibrate(bool start);
    bool setAvatarMotion(QString path, bool repeat);
    bool getSupportedFacialExpressionList(QList<QString>& list);
    bool setFacialExpression(QString name, int level);
    bool getFacialExpressionLevel(QString name, int& level);
    bool dragAvatar(DRAG_AVATAR_EFFECT effect, int x, int y, bool finished);
    bool zoomAvatar(AVATAR_ZOOM_DIRECTION direction, float step);
    bool moveAvatarPosition(Kiv3DPoint position);
    bool enableVmcReceiver(unsigned int index, ZuririVEV::KivGstVmcReceiverParam param);
    bool disableVmcReceiver(unsigned int index);
    bool updateVmcReceiverParam(unsigned int index, bool enable, ZuririVEV::KivGstVmcReceiverParam param);
    bool updateVmcReceiverParam(unsigned int index, ZuririVEV::KivGstVmcReceiverParam param);
    bool getVmcReceiverParam(unsigned int index, ZuririVEV::KivGstVmcReceiverParam& param);
    bool getVmcReceiverState(unsigned int index, bool& enabled);
    bool startMotionRecord(ZuririVEV::KivGstAvatarMotionRecordParam param);
    bool stopMotionRecord();
    bool startMotionRecordFromFile(QString, ZuririVEV::KivGstAvatarMotionRecordParam) { return false; }
    void stopMotionRecord(bool, MOTION_RECORD_STATUS) {}
    bool updateArModel(ZuririVEV::AR_METHOD method);
    bool updateBlinkingMode(ZuririVEV::KivGstEyeBlinkingParam param);
    bool updateMotionRange(ZuririVEV::KivGstMotionRangeParam param, bool apply);
    bool updateFaceLossAction(ZuririVEV::KivGstFaceLostActionParam param);
    bool updateEyeLook(ZuririVEV::KivGstEyeLookParam param);
    bool updateEyeBrows(ZuririVEV::KivGstEyeBrowsParam param);

Q_SIGNALS:
    void cameraError(int sourceId);
    void faceLandmarkInfo(int sourceId, QList<QPoint> points);
    void bodyInfo(int sourceId, QList<QPoint> points);
    void handInfo(int sourceId, QList<QPoint> points);
    void vrmStatus(int sourceId, bool success, QSize size, QByteArray thumbnail);
    void bvhStatus(int sourceId, bool success);
    void motionRecordStatus(int sourceId, MOTION_RECORD_STATUS status);

public Q_SLOTS:
    void onStopMotionRecord();
    void onStopMotionRecord(MOTION_RECORD_STATUS status);

protected:
    bool onCreateGraph(GstElement** out) override;
    bool onDecodeSource(GstElement* input) override;

private:
    ZuririVEV::KivGstArAvatarParam mParam;
    VIDEO_OUTPUT mVideoOutput;
    GstElement* mTransformationBin = nullptr;
    GstElement* mTransformationElement = nullptr;
    CameraInfo mCamera;
    QString mAvatarPath;
    QString mVirtualDeviceName;
    bool mCameraPreviewEnabled = false;
    bool mCalibrating = false;
    QMutex mMotionRecordLock;
};
