#include "ui/WidgetStatusbarInfo_macOS1013.h"

WidgetStatusbarInfo_macOS1013::WidgetStatusbarInfo_macOS1013(QWidget* parent)
    : QWidget(parent)
{
}
