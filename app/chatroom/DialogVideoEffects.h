#pragma once

#include "ui/KivDialog.h"

class QLabel;
class QMovie;

// The keyword effects as nine image buttons; a click reports the button's number and closes.
class DialogVideoEffects : public KivDialog {
    Q_OBJECT

public:
    static constexpr int kButtons = 9;

    explicit DialogVideoEffects(QWidget* parent = nullptr);

Q_SIGNALS:
    void videoEffectsSelected(int index);
};

// Plays an effect's preview animation once and closes itself half a second after its last frame.
class DialogPreviewVideoEffect : public KivDialog {
    Q_OBJECT

public:
    static constexpr int kHoldMs = 500;

    explicit DialogPreviewVideoEffect(QString filePath, QWidget* parent = nullptr);
    ~DialogPreviewVideoEffect() override;

    void startPreview();
    QMovie* movie() const { return mMovie; }

private:
    void on_previewVideoEffectFrameChanged(int frameNumber);

    QLabel* mLabel;
    QString mFilePath;
    QMovie* mMovie = nullptr;
};
