/*
 * Answers avatar, calibration, motion, facial-expression, camera and VMC-receiver calls with a
 * constant false. No body changes graph state, so the calls may come in any order and none depends
 * on an earlier one. Some log their arguments first, which is their only effect.
 */
#include "graph/KivGstBaseGraph.h"

#include "core/logging/KivGstLog.h"

#define KIV_LOG_MODULE "KivGstBaseGraph"

// This build has no avatar engine: every avatar operation answers false and changes nothing.
bool KivGstBaseGraph::setAvatarPath(int, const QString&) { return false; }
// The output reference is left untouched, as in the other getters here: a caller must test the
// result before using the value, which is still what it was before the call.
bool KivGstBaseGraph::getAvatarPath(int, QString&) { return false; }
bool KivGstBaseGraph::updateAvatarParam(int, const ZuririVEV::KivGstArAvatarParam&) { return false; }
bool KivGstBaseGraph::getAvatarParam(int, ZuririVEV::KivGstArAvatarParam&) { return false; }
bool KivGstBaseGraph::setAvatarViewPoint(int, Kiv3DPoint position, Kiv3DPoint rotation) { KIVLOG(LOG_LEVEL_INFO, "Camera Position (%ld, %ld, %ld) rotation (%ld, %ld, %ld)", position.x, position.y, position.z, rotation.x, rotation.y, rotation.z); return false; }
bool KivGstBaseGraph::getAvatarViewPoint(int, Kiv3DPoint&, Kiv3DPoint&) { return false; }
bool KivGstBaseGraph::startAvatarCalibration(int id) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
bool KivGstBaseGraph::stopAvatarCalibration(int id) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
// False means that no status was given, not that calibration is off: the bool stays as the caller
// set it.
bool KivGstBaseGraph::getAvatarCalibrationStatus(int id, bool&) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
// qPrintable() points into a temporary that dies with the full expression, so it has to stay
// inside the log call. The bool is cast for %d: a repeat of true prints 1.
bool KivGstBaseGraph::setAvatarMotion(int id, const QString& path, bool repeat) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] Path: %s repeat: %d", id, qPrintable(path), int(repeat)); return false; }
bool KivGstBaseGraph::getSupportedFacialExpressionList(int id, QList<QString>&) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
bool KivGstBaseGraph::setFacialExpression(int id, const QString&, int) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
bool KivGstBaseGraph::getFacialExpressionLevel(int id, const QString&, int&) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
bool KivGstBaseGraph::mouseDragAvatar(int, DRAG_AVATAR_EFFECT, int, int, bool) { return false; }
bool KivGstBaseGraph::zoomAvatar(int, AVATAR_ZOOM_DIRECTION, float) { return false; }
bool KivGstBaseGraph::moveAvatarPosition(int, Kiv3DPoint) { return false; }
// Logs only whether a renderer was given. The pointer is neither followed nor kept, so null is
// accepted and ownership stays with the caller.
bool KivGstBaseGraph::showAvatarCamera(int id, KivGstRenderer* renderer) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d] renderer: %s", id, renderer ? "set" : "null"); return false; }
bool KivGstBaseGraph::hideAvatarCamera(int) { return false; }
bool KivGstBaseGraph::getAvatarCameraPreviewState(int id, bool&) { KIVLOG(LOG_LEVEL_INFO, "Source ID [%d]", id); return false; }
bool KivGstBaseGraph::enableVmcReceiver(int, unsigned int, const ZuririVEV::KivGstVmcReceiverParam&) { return false; }
bool KivGstBaseGraph::updateVmcReceiverParam(int, unsigned int, const ZuririVEV::KivGstVmcReceiverParam&) { return false; }
bool KivGstBaseGraph::getVmcReceiverParam(int, unsigned int, ZuririVEV::KivGstVmcReceiverParam&) { return false; }
bool KivGstBaseGraph::disableVmcReceiver(int, unsigned int) { return false; }
bool KivGstBaseGraph::getVmcReceiverState(int, unsigned int, bool&) { return false; }
bool KivGstBaseGraph::startAvatarMotionRecord(int, const ZuririVEV::KivGstAvatarMotionRecordParam&) { return false; }
bool KivGstBaseGraph::stopAvatarMotionRecord(int) { return false; }
// The path is ignored and no file is opened, so an existing file and a missing one get the same
// answer.
bool KivGstBaseGraph::startAvatarMotionRecordFromFile(int, const QString&, const ZuririVEV::KivGstAvatarMotionRecordParam&) { return false; }
