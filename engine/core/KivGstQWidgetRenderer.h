#pragma once

#include "core/KivGstRenderer.h"

class QWidget;

// Draws the preview into a Qt widget that the application owns.
class KivGstQWidgetRenderer : public KivGstRenderer {
public:
    explicit KivGstQWidgetRenderer(QWidget* view);

    QWidget* getView() const { return mView; }
    void setVisible(bool visible) override;
    // The invalid size without a widget.
    QSize getSize() override;

private:
    QWidget* mView;
};
