#pragma once

// What the mixer's three volume strips share: the looks of their buttons and meter, the way to the
// capture page through the mixer, and the source id of a device strip.
#include <QString>

class MainPage;
class QLabel;
class QPushButton;
class QWidget;
class WidgetAudioLevel;

namespace VolumeStripLooks {

// The strip's tooltips are translated in its own class's context.
void showMute(QPushButton* button, bool muted, const char* context, const char* mutedTip, const char* soundTip);
void showMonitor(QPushButton* button, bool on, const char* context);
void setUpMeter(WidgetAudioLevel* meter);
// A level of 1.0 is full scale: 100.
void showLevel(WidgetAudioLevel* meter, double level);
QString deviceRemovedTip(const char* context);
// Puts the warning icon before the strip's title, the tip on both, for a source that is gone;
// hides it again for one that is there.
void markGone(QLabel* title, const QString& tip);
// The capture page of the mixer that holds the strip; null, logged, for a strip without one.
MainPage* pageOf(const QWidget* strip, const char* signature);
// The id of the first audio-device source of the scene on that device; -1 when none.
int deviceSourceId(MainPage* page, const QString& deviceId);

} // namespace VolumeStripLooks
