#pragma once

#include "core/types/KivGstFrameRate.h"
#include "models/AVSource.h"

#include <QList>
#include <QSize>

class KivGstEncodingProfile;

// What the canvas settings need of the page that owns them: its mode, the record profile, the
// scene's records and the page's operations that apply a new canvas.
class CanvasSettingsHost {
public:
    virtual ~CanvasSettingsHost() = default;

    virtual bool isMultipleMode() = 0;
    virtual int previewMode() = 0;
    virtual KivGstEncodingProfile recordProfile() = 0;
    virtual const QList<AVSource>& records() = 0;
    virtual void replaceRecord(int index, const AVSource& record) = 0;
    virtual void setCurrentSource(const AVSource& source) = 0;
    // Applies an edited record to the scene and the graph.
    virtual void editSource(AVSource& source) = 0;
    // The canvas built again with the current settings.
    virtual void restartCanvas() = 0;
};

// The canvas of multiple mode: its size and rate from the settings (or the automatic canvas of the
// record and stream profiles), the canvas the scene was last laid out on, and the scene's sources
// scaled when the canvas changes.
class CanvasSettings {
public:
    explicit CanvasSettings(CanvasSettingsHost& host);

    QSize resolution();
    KivGstFrameRate frameRate();
    QSize previousResolution();
    void setPreviousResolution(QSize size);
    KivGstFrameRate previousFrameRate();
    void setPreviousFrameRate(KivGstFrameRate rate);
    // The stopped canvas has no previous size or rate any more.
    void forgetPrevious();
    // The previous size as the full-window preview shows it, in any mode.
    QSize lastResolution() const { return m_previousSize; }
    // The automatic canvas: the stream quality when it is wider than the record profile, else the
    // record profile.
    void automaticCanvas(QSize& size, KivGstFrameRate& rate);
    // The sources placed again, and the canvas rebuilt, when the settings changed its size or rate.
    void applyChangedSettings();
    // The scene's places scaled from the canvas they were stored on to the current one.
    void scaleSceneFrom(QSize storedCanvas);
    static void scaleSources(QList<AVSource>* sources, QSize currentResolution, QSize newResolution);

private:
    bool requireMultiple(const char* signature);
    void placeSourcesAgain(QSize previous, QSize current);

    friend class MainPageTestAccess;
    CanvasSettingsHost& m_host;
    QSize m_previousSize{-1, -1};
    KivGstFrameRate m_previousFps;
};
