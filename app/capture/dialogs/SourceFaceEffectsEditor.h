#pragma once

#include "models/AVSource.h"

#include <QObject>

#include <functional>

class QAbstractButton;
class QButtonGroup;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSlider;
class QWidget;

// The effects and filters tabs of a source dialog: one face effect, the face-detection
// performance ("fluency"), and the skin filter with its softening and whitening. It finds its
// controls in the form by their object names and edits the dialog's working copy; what each
// change reaches is the dialog's (in edit mode the canvas at once, in add mode nothing).
class SourceFaceEffectsEditor : public QObject {
    Q_OBJECT

public:
    struct Calls {
        // The working copy's face effect and skin filter, applied to the canvas.
        std::function<void()> applyEffect;
        std::function<void()> applyFilter;
        // The engine's face-detection performance of the source.
        std::function<void(int sourceId, int performance)> setPerformance;
        // A record shown by the engine without being stored, for the before-and-after compare.
        std::function<void(AVSource&)> compareFilter;
    };
    // The filter's values after a reset.
    static constexpr int kDefaultSoftening = 50;
    static constexpr int kDefaultWhitening = 0;

    SourceFaceEffectsEditor(QWidget* form, AVSource& working, Calls calls, QObject* parent = nullptr);

    // The effect buttons in id order; the effect id is the button's place in this list.
    static const char* const kEffectButtons[];
    static int effectCount();

    // Shows the working copy, the fluency slider within the given range, without applying.
    void load(int performanceMinimum, int performanceMaximum);
    void connectControls();
    void disconnectControls();
    QButtonGroup* effectGroup() const { return m_effects; }

public Q_SLOTS:
    void onFaceEffectTypeClicked(int id);
    void slFlugencyChange(int value);
    void on_edFlugencyReturnPressed();
    void onSkinFilterEnableChecked(bool on);
    void onSkinFilterSofteningSkinValueChanged(int value);
    void onSkinFilterWhiteningValueChanged(int value);
    void onSkinFilterComparePressed();
    void onSkinFilterCompareReleased();
    void onSkinFilterResetClicked();

private:
    void showFilterEnabled(bool on);
    static void call(const std::function<void()>& what);

    AVSource& m_working;
    Calls m_calls;
    QButtonGroup* m_effects = nullptr;
    QSlider* m_sliderFlugency = nullptr;
    QLineEdit* m_edFlugency = nullptr;
    QCheckBox* m_cbSkinFilterEnable = nullptr;
    QSlider* m_sliderSoftening = nullptr;
    QSlider* m_sliderWhitening = nullptr;
    QLabel* m_labelSoftening = nullptr;
    QLabel* m_labelWhitening = nullptr;
    QPushButton* m_btnCompare = nullptr;
    QPushButton* m_btnReset = nullptr;
};
