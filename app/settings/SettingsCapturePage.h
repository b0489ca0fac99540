#pragma once

#include "models/AVSource.h"

#include <QList>
#include <QString>

// What the settings page needs of the capture page: the sources on its canvas, its account combo
// and the program's update offer. The capture page implements it.
class SettingsCapturePage {
public:
    virtual ~SettingsCapturePage() = default;

    virtual const QList<AVSource>& getAVSources() const = 0;
    // Appends an account to the capture page's account combo.
    virtual void addCdnItemCallback(QString name) = 0;
    virtual bool isAppLastestVersion() const = 0;
    virtual void showAppUpgradeList() = 0;
};
