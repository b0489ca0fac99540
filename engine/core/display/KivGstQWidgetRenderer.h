#pragma once

#include "core/display/KivGstRenderer.h"

class QWidget;
typedef struct _GstElement GstElement;

// Draws the preview into a Qt widget that the application owns.
class KivGstQWidgetRenderer : public KivGstRenderer {
public:
    explicit KivGstQWidgetRenderer(QWidget* view);

    QWidget* getView() const { return mView; }
    void setVisible(bool visible) override;
    // The invalid size without a widget.
    QSize getSize() override;
    // Hands the widget's native window to a video-overlay sink. The sink's own window then takes
    // no pointer or key input, so that X delivers both to the widget beneath it.
    static void attachSink(QWidget* view, GstElement* sink);

private:
    QWidget* mView;
};
