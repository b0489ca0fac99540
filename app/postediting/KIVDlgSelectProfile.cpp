/*
 * Turns an output profile into the rows of seven combo boxes and back again. The constructor fills
 * the boxes, setCustomProfile picks the rows that match a given profile, and onOK reads the rows
 * into working, which getProfile hands out. Boxes and value tables are linked by row number alone,
 * so an entry added or moved in one must be changed in the other too. A caller loads a profile,
 * runs the dialog, and reads getProfile after a result of 1; Cancel leaves working as it was.
 */
#include "postediting/KIVDlgSelectProfile.h"

#include "postediting/PostEditingStyle.h"
#include "postediting/PostEditingText.h"

#include <QComboBox>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

using PostEditingText::label;

namespace {

// Row n holds the size shown in row n of cbResolution. onOK calls at() with the box's index, so
// the table must be at least as long as the item list.
const QList<QSize> kDialogSizes = {{1920, 1080}, {1600, 900}, {1366, 768}};
// In kbit/s: the row labelled 60.0 Mbps is 60000. The audio bitrates of this dialog are in bit/s
// instead.
const QList<int> kDialogVideoBitrates = {60000, 20000, 8000};
// Numerator and denominator of each rate, so that 29.97 fps stays exact as 2997/100.
const QList<QPair<int, int>> kDialogRates = {{25, 1}, {2997, 100}, {30, 1}, {5994, 100}, {60, 1}, {120, 1}};

// indexOf gives -1 for a value that is not in the list; the fallback row then takes its place.
int indexOr(const QList<int>& values, int value, int fallback)
{
    const int index = static_cast<int>(values.indexOf(value));
    return index >= 0 ? index : fallback;
}

} // namespace

KIVDlgSelectProfile::KIVDlgSelectProfile(QWidget* parent) : KivBaseDialog(parent)
{
    setObjectName(QStringLiteral("dlgSelectProfile"));
    setFixedSize(526, 562);
    setStyleSheet(QStringLiteral("QDialog { background-color: #151515; } QLabel { color: #a1a1a1; }"
                                 "QComboBox { color: #a1a1a1; background-color: #1F1F1F; }") +
                  PostEditingStyle::darkButton() + PostEditingStyle::comboBoxArrow());
    auto* strip = new QLabel(this);
    strip->setObjectName(QStringLiteral("titlebar"));
    strip->setGeometry(3, 3, 520, 34);
    strip->setStyleSheet(QStringLiteral("background-color: #1c1c1c;"));
    // Covers the same rectangle as the strip; this is the widget passed to setTitleBar as the drag
    // handle.
    auto* grip = new QWidget(this);
    grip->setObjectName(QStringLiteral("widget"));
    grip->setGeometry(3, 3, 520, 34);
    auto* name = new QLabel(label("dlgSelectProfile", "LAB_17_CUSTOM", "Custom"), this);
    name->setObjectName(QStringLiteral("textTitleName"));
    name->setGeometry(20, 10, 300, 20);
    auto* heading = new QLabel(label("dlgSelectProfile", "LAB_17_CUSTOM", "Custom"), this);
    heading->setObjectName(QStringLiteral("textRecordProfile"));
    heading->setGeometry(40, 60, 300, 20);
    cbResolution = addBox("cbResolution", "textResolution", "LAB_RESOLUTION", "Resolution",
                          {"1920 x 1080", "1600 x 900", "1366 x 768"}, 0, 0);
    cbVideoBitrate = addBox("cbVideoBitrate", "textVideoBitrate", "LAB_VIDEO_BITRATE_SETTING", "Video Bitrate",
                            {"60.0 Mbps", "20.0 Mbps", "8.0 Mbps"}, 0, 1);
    cbFps = addBox("cbFps", "textFps", "LAB_REFRESH_RATE", "Refresh Rate (FPS)",
                   {"25 fps", "29.97 fps", "30 fps", "59.94 fps", "60 fps", "120 fps"}, 0, 2);
    cbAudioBitrate = addBox("cbAudioBitrate", "textAudioBitrate", "LAB_AUDIO_BITRATE_SETTING", "Audio Bitrate",
                            {"256 Kbps", "192 Kbps", "128 Kbps"}, 1, 0);
    cbAudioSampleRate = addBox("cbAudioSampleRate", "labAudioSampleRate", "LAB_17_AUDIO_SAMPLE_RATE",
                               "Audio Sample Rate (Hz)", {"48 KHz", "44.1 KHz"}, 1, 1);
    cbH264Profile = addBox("cbH264Profile", "textH264Profile", "LAB_H264_CONFIG", "H.264 Profile",
                           {"Baseline", "Main", "High"}, 1, 2);
    cbKeyFrame = addBox("cbKeyFrame", "textKeyFrame", "LAB_GOP", "Keyframe", {"1", "2"}, 1, 3);
    auto* cancel = new QPushButton(label("dlgSelectProfile", "LAB_17_CANCEL", "Cancel"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    cancel->setGeometry(250, 490, 116, 42);
    auto* ok = new QPushButton(label("dlgSelectProfile", "LAB_17_OK", "OK"), this);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setGeometry(380, 490, 116, 42);
    setTitleBar(grip);
    connect(ok, &QPushButton::clicked, this, &KIVDlgSelectProfile::onOK);
    connect(cancel, &QPushButton::clicked, this, &KIVDlgSelectProfile::onCancel);
    // Gives getProfile a keyframe interval that the box offers even before the first OK.
    working.keyframeInterval = 1;
}

// Columns start at x 40 and 290, rows are 80 pixels apart, and the box sits 26 below its caption:
// column 1, row 3 puts the caption at (290, 350) and the box at (290, 376). Filling an empty combo
// box selects its first item, so each box starts on row 0.
QComboBox* KIVDlgSelectProfile::addBox(const char* objectName, const char* captionName, const char* key,
                                       const char* english, const QStringList& items, int column, int row)
{
    const int x = column == 0 ? 40 : 290;
    const int y = 110 + row * 80;
    auto* caption = new QLabel(label("dlgSelectProfile", key, english), this);
    caption->setObjectName(QLatin1String(captionName));
    caption->setGeometry(x, y, 200, 20);
    auto* box = new QComboBox(this);
    box->setObjectName(QLatin1String(objectName));
    box->setGeometry(x, y + 26, 180, 22);
    box->addItems(items);
    return box;
}

// Moves only the boxes. working does not change until onOK, so getProfile still returns the
// earlier profile after this call.
void KIVDlgSelectProfile::setCustomProfile(const RecorderProfile& profile)
{
    cbH264Profile->setCurrentIndex(profile.profile == 2 ? 2 : profile.profile == 1 ? 1 : 0);
    // The width alone decides the row: 1366 gives row 2, 1600 row 1, and any other width row 0.
    const int width = profile.resolution.width();
    cbResolution->setCurrentIndex(width == 1366 ? 2 : width == 1600 ? 1 : 0);
    // These are the numerators of kDialogRates in the same order; 5994 is found at row 3, an
    // unknown rate selects row 0.
    cbFps->setCurrentIndex(indexOr({25, 2997, 30, 5994, 60, 120}, profile.fpsN, 0));
    cbVideoBitrate->setCurrentIndex(profile.videoBitrate == 8000 ? 2 : profile.videoBitrate == 20000 ? 1 : 0);
    // An interval of 1 or 2 is at row interval - 1. Any other value clears the selection rather
    // than showing a choice the profile does not hold.
    cbKeyFrame->setCurrentIndex(profile.keyframeInterval == 1 || profile.keyframeInterval == 2
                                    ? profile.keyframeInterval - 1
                                    : -1);
    cbAudioBitrate->setCurrentIndex(profile.audioBitrate == 128000 ? 2 : profile.audioBitrate == 192000 ? 1 : 0);
    cbAudioSampleRate->setCurrentIndex(profile.sampleRate == 44100 ? 1 : 0);
}

// A box without a selection leaves its field in working as it was, except for the keyframe
// interval. audioEncoder has no box and keeps the value working was constructed with.
void KIVDlgSelectProfile::onOK(bool)
{
    working.encoder = 2;
    if (cbH264Profile->currentIndex() >= 0)
        working.profile = cbH264Profile->currentIndex();
    if (cbResolution->currentIndex() >= 0)
        working.resolution = kDialogSizes.at(cbResolution->currentIndex());
    if (cbFps->currentIndex() >= 0) {
        working.fpsN = kDialogRates.at(cbFps->currentIndex()).first;
        working.fpsD = kDialogRates.at(cbFps->currentIndex()).second;
    }
    if (cbVideoBitrate->currentIndex() >= 0)
        working.videoBitrate = kDialogVideoBitrates.at(cbVideoBitrate->currentIndex());
    working.keyframeInterval = cbKeyFrame->currentIndex() == 0 ? 1 : 2;
    // Follows the item order in steps of 64000: row 0 is 256000, row 1 is 192000, row 2 is 128000.
    if (cbAudioBitrate->currentIndex() >= 0)
        working.audioBitrate = 256000 - 64000 * cbAudioBitrate->currentIndex();
    if (cbAudioSampleRate->currentIndex() == 0)
        working.sampleRate = 48000;
    else if (cbAudioSampleRate->currentIndex() == 1)
        working.sampleRate = 44100;
    working.channels = 2;
    qInfo() << "## Custom Profile had been updated:" << working.encoder << working.profile << working.resolution
            << working.fpsN << working.fpsD << working.videoBitrate << working.keyframeInterval
            << working.audioEncoder << working.sampleRate << working.channels << working.audioBitrate;
    // Comes last because it ends the dialog, after which the caller may read getProfile.
    done(1);
}

void KIVDlgSelectProfile::onCancel(bool)
{
    done(0);
}
