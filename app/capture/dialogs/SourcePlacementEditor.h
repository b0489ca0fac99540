#pragma once

#include "models/AVSource.h"

#include <QObject>
#include <QSize>

#include <array>
#include <functional>

class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

// The position and image controls of a source dialog: left, top, width and height (each a slider
// with its number box), transparency, crop reset, rotation and flip. It finds them in the form by
// their object names, edits the dialog's working copy and asks the dialog to apply after every
// change; the dialog decides what applying means (a live edit, an overlay update, or nothing).
class SourcePlacementEditor : public QObject {
    Q_OBJECT

public:
    using Apply = std::function<void()>;
    // The picture size of a running source, (0, 0) when the engine does not know it.
    using SourceSize = std::function<QSize(int sourceId)>;
    // The canvas size at the moment of a crop reset.
    using CanvasSize = std::function<QSize()>;

    // The form must hold the four position sliders and boxes; the transparency and the image
    // buttons are taken when present. The working copy must outlive the editor.
    SourcePlacementEditor(QWidget* form, AVSource& working, Apply apply, QObject* parent = nullptr);

    void setSourceSize(SourceSize sourceSize) { m_sourceSize = std::move(sourceSize); }
    void setCurrentCanvas(CanvasSize canvas) { m_currentCanvas = std::move(canvas); }

    // Shows the working copy within the canvas, without running a handler or applying.
    void load(QSize canvas);
    void connectControls();
    void disconnectControls();
    // The dialog's form reaches the crop and image buttons through its own slots, by their names.
    void leaveButtonsToForm() { m_buttonsByForm = true; }
    QSize canvas() const { return m_canvas; }

public Q_SLOTS:
    void slXChange(int value);
    void slYChange(int value);
    void slWidthChange(int value);
    void slHeightChange(int value);
    void on_edXReturnPressed();
    void on_edYReturnPressed();
    void on_edWidthReturnPressed();
    void on_edHeightReturnPressed();
    void slTransparentcyChange(int value);
    void on_edTransparentcyReturnPressed();
    void resetCrop();
    void rotateLeft();
    void rotateRight();
    void flipHorizontally();
    void flipVertically();
    void resetRotation();

private:
    enum AxisIndex { AXIS_X = 0, AXIS_Y = 1, AXIS_WIDTH = 2, AXIS_HEIGHT = 3 };
    // One slider with its box, the field it edits, and the partner pushed back to stay inside.
    struct Axis {
        QSlider* slider = nullptr;
        QLineEdit* edit = nullptr;
        int AVSource::*field = nullptr;
        AxisIndex partner = AXIS_X;
        bool isSize = false;
        bool horizontal = true;
    };

    int extent(const Axis& axis) const;
    int low(const Axis& axis) const;
    int high(const Axis& axis) const;
    void sliderMoved(AxisIndex index, int value);
    void returnPressed(AxisIndex index);
    void followTyping(QLineEdit* box, QSlider* slider);
    // Writes the value into the axis's slider and box without running their handlers.
    void showQuietly(const Axis& axis, int value);
    void showGeometryQuietly();
    void rotate(AVSource::RotateFlipAction action);
    void flip(AVSource::RotateFlipAction action);
    void apply();

    AVSource& m_working;
    Apply m_apply;
    SourceSize m_sourceSize;
    CanvasSize m_currentCanvas;
    QSize m_canvas{-1, -1};
    std::array<Axis, 4> m_axes;
    QSlider* m_sliderTransparency = nullptr;
    QLineEdit* m_edTransparency = nullptr;
    bool m_buttonsByForm = false;
    QPushButton* m_btnCropReset = nullptr;
    QPushButton* m_btnRotateLeft = nullptr;
    QPushButton* m_btnRotateRight = nullptr;
    QPushButton* m_btnRotateHorizontal = nullptr;
    QPushButton* m_btnRotateVertical = nullptr;
    QPushButton* m_btnRotateReset = nullptr;
};
