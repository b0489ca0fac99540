#pragma once

#include <QList>
#include <QPointer>

class QListWidget;
class QWidget;

// The capture page's widgets whose place and size follow the window's width.
struct PageLayoutWidgets {
    QWidget* switchContent = nullptr;
    QWidget* canvas = nullptr;
    QWidget* splitLine = nullptr;
    QWidget* mainControl = nullptr;
    QWidget* rightControl = nullptr;
    QWidget* rightBasic = nullptr;
    // The volume sliders and the level meters beside them.
    QList<QWidget*> strips;
    QWidget* multiple = nullptr;
    QWidget* single = nullptr;
    QWidget* singleDeviceBar = nullptr;
    QListWidget* deviceList = nullptr;
};

// The capture page laid out for its window: the control bar, the record and stream panel, the
// sliders and meters, and the source and device lists take the window's width.
class PageLayout {
public:
    void setWidgets(const PageLayoutWidgets& widgets) { m_widgets = widgets; }
    // The page's widgets for a window of that width.
    void fitTo(int width);

private:
    PageLayoutWidgets m_widgets;
};
