#pragma once

#include <QWidget>

// The capture page's preview surface: the engine draws into its native window.
class WidgetVideo : public QWidget {
    Q_OBJECT

public:
    explicit WidgetVideo(QWidget* parent = nullptr);

    // The selection and crop outlines over the picture; none is drawn yet.
    void hideBorder() {}
    void hideCropBorder() {}
};
