/*
 * Declares the record option lists and presets that one source file defines, so that the whole
 * program shares a single object for each. They are built at run time before main, and the order
 * between source files is not fixed, so a global object elsewhere must not read them in its own
 * initialisation. Inserting or reordering entries changes what an already kept position refers to.
 */
#pragma once

#include "models/QualityInfo.h"

#include <QStringList>

// The choices and factory presets of the record settings. Readers take entries by position:
// the order is the order users see.

extern const QStringList recordFileFormat;
extern const QStringList recordVideoBitrate;
extern const QStringList recordAudioBitrate;
extern const QStringList recordH264Profile;
// Shorter than the H.264 list, so a position valid there can be out of range here.
extern const QStringList recordH265Profile;
extern const QStringList recordIFrame;
extern const QStringList recordFps;
extern const QStringList recordVideoEncoderPassThrought;

// The scene's canvas sizes and frame rates.
extern const QStringList multiModeRecordResolution;
// Has the same entries as recordFps, but is a separate constant.
extern const QStringList multiModeRecordFramerate;

// Per device model.
extern const QStringList rd4xRecordResolution;
extern const QStringList lb2xRecordResolution;
extern const QStringList lb27RecordResolution;
extern const QStringList rt60BRecordResolution;
// Ends with a variable refresh rate entry, which is text and not a number; rt61RecordFps ends with
// it too.
extern const QStringList rt60BRecordFps;
extern const QStringList sc52RecordResolution;
extern const QStringList sc54RecordResolution;
extern const QStringList sc52ERecordResolution;
extern const QStringList sc56RecordResolution;
extern const QStringList sc74RecordResolution;
extern const QStringList sc76RecordResolution;
extern const QStringList rt61RecordResolution;
// Starts at "120", so its positions don't line up with those of rt60BRecordFps or rt62RecordFps.
extern const QStringList rt61RecordFps;
extern const QStringList rt62RecordResolution;
extern const QStringList rt62RecordFps;

// Presets per encoder, and per device model where the name bears a model code.
extern const RecordQualityInfo vtencH264RecordQHigh;
extern const RecordQualityInfo vtencH264RecordQMedium;
extern const RecordQualityInfo vtencH264RecordQLow;
extern const RecordQualityInfo vtencH265RecordQHigh;
extern const RecordQualityInfo vtencH265RecordQMedium;
extern const RecordQualityInfo vtencH265RecordQLow;
extern const RecordQualityInfo lb27VtencH264RecordQHigh;
extern const RecordQualityInfo lb27VtencH264RecordQMedium;
extern const RecordQualityInfo lb27VtencH264RecordQLow;
extern const RecordQualityInfo lb27VtencH265RecordQHigh;
extern const RecordQualityInfo lb27VtencH265RecordQMedium;
extern const RecordQualityInfo lb27VtencH265RecordQLow;
extern const RecordQualityInfo rt60BVtencH264RecordQHigh;
extern const RecordQualityInfo rt60BVtencH264RecordQMedium;
extern const RecordQualityInfo rt60BVtencH264RecordQLow;
extern const RecordQualityInfo rt60BVtencH265RecordQHigh;
extern const RecordQualityInfo rt60BVtencH265RecordQMedium;
extern const RecordQualityInfo rt60BVtencH265RecordQLow;
// For rt61 just the High level is declared, once per encoder.
extern const RecordQualityInfo rt61VtencH264RecordQHigh;
extern const RecordQualityInfo rt61VtencH265RecordQHigh;
extern const RecordQualityInfo rt62VtencH264RecordQHigh;
extern const RecordQualityInfo rt62VtencH264RecordQMedium;
extern const RecordQualityInfo rt62VtencH264RecordQLow;
extern const RecordQualityInfo rt62VtencH265RecordQHigh;
extern const RecordQualityInfo rt62VtencH265RecordQMedium;
extern const RecordQualityInfo rt62VtencH265RecordQLow;
