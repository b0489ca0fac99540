#pragma once

#include "models/AVSource.h"

#include <QImage>
#include <QObject>
#include <QPoint>
#include <QPointer>

#include <array>
#include <functional>

class KivMediaController;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QTimer;
class QWidget;

// The background tab of a source dialog: chroma keying on or off, the key colour from the list or
// sampled from a captured frame of the source, and smooth range, similarity and colour spill. It
// finds its controls in the form by their object names, edits the dialog's working copy and asks
// the dialog to apply after each change; the dialog decides what applying means.
class SourceKeyingEditor : public QObject {
    Q_OBJECT

public:
    using Apply = std::function<void()>;
    // Saves the source's current frame as PNG at the path; false when it could not.
    using CaptureFrame = std::function<bool(int sourceId, const QString& path)>;
    // The key colours of the list; the last item is the colour picked with the sampler.
    enum ColourItem { COLOUR_RED = 0, COLOUR_GREEN = 1, COLOUR_BLUE = 2, COLOUR_CUSTOM = 3 };

    SourceKeyingEditor(QWidget* form, AVSource& working, Apply apply, QObject* parent = nullptr);
    ~SourceKeyingEditor() override;

    // The three value ranges come from the engine's chroma-key element through the controller.
    void setController(KivMediaController* controller) { m_controller = controller; }
    void setCaptureFrame(CaptureFrame capture) { m_capture = std::move(capture); }

    // Shows the working copy's keying, without running a handler or applying.
    void load();
    void connectControls();
    void disconnectControls();

    // The list item of a stored colour: by its first component that is not zero, else Custom.
    static int colourItemOf(const QColor& colour);
    static QColor presetColour(int item);
    static QString swatchStyle(const QColor& colour);
    // The sampler's cursor, its tip the hot spot.
    static QCursor eyedropperCursor();

    bool isTracking() const;
    const QImage& keyingImage() const { return m_keyingImage; }

public Q_SLOTS:
    void on_cbKeyingTypeCurrentIndexChanged(int index);
    void on_cbBackgroundColorCurrentIndexChanged(int index);
    void on_btnBackgroundColorClicked();
    void on_btnCaptureImageClicked();
    void on_sliderSmoothRangeChanged(int value);
    void on_edSmoothRangeReturnPressed();
    void on_sliderSimilarityChanged(int value);
    void on_edSimilarityReturnPressed();
    void on_sliderColorSpillChanged(int value);
    void on_edColorSpillReturnPressed();
    void on_btnKeyingEffectsResetClicked();
    void onTrackingMouseEvent();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum ValueIndex { VALUE_SMOOTH_RANGE = 0, VALUE_SIMILARITY = 1, VALUE_COLOR_SPILL = 2 };
    struct Range {
        int minimum = 0;
        int maximum = 100;
        int defaultValue = 0;
        int step = 1;
    };
    // One keying value: its slider and box, the field it edits, and where its range comes from.
    struct Value {
        QSlider* slider = nullptr;
        QLineEdit* edit = nullptr;
        int AVSource::*field = nullptr;
        bool (KivMediaController::*rangeOf)(int&, int&, int&, int&) = nullptr;
        Range fallback;
        const char* name = "";
    };

    Range rangeOf(const Value& value) const;
    // Range, step and validator of a value's controls, without running their handlers.
    void setRangeQuietly(const Value& value, const Range& range);
    void sliderMoved(ValueIndex index, int value);
    void returnPressed(ValueIndex index);
    void enableKeyingControls(bool on);
    void stopTracking();
    void setSamplerCursor(const QCursor& cursor);
    // Gives the application its own cursors back, once, when tracking stops or the form hides.
    void releaseSamplerCursor();
    bool isInsideImage(QPoint point) const;
    void apply();

    AVSource& m_working;
    Apply m_apply;
    CaptureFrame m_capture;
    KivMediaController* m_controller = nullptr;
    std::array<Value, 3> m_values;
    QComboBox* m_cbKeyingType = nullptr;
    QComboBox* m_cbBackgroundColor = nullptr;
    QLabel* m_labelColor = nullptr;
    QPushButton* m_btnBackgroundColor = nullptr;
    QPushButton* m_btnCaptureImage = nullptr;
    QPushButton* m_btnKeyingEffectsReset = nullptr;
    QImage m_keyingImage;
    // Runs from the first capture until a preset colour is chosen.
    QPointer<QTimer> m_trackingTimer;
    QPoint m_lastCursorPos{0, 0};
    bool m_ownsOverrideCursor = false;
};
