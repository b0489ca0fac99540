#pragma once

#include <QWidget>

// A horizontal audio level meter of the capture page.
class WidgetAudioLevel : public QWidget {
    Q_OBJECT

public:
    explicit WidgetAudioLevel(QWidget* parent = nullptr);

    // Level from 0.0 (silence) to 1.0 (full scale); other values are clamped.
    void setLevel(double level);
    double level() const { return mLevel; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    double mLevel = 0.0;
};
