#pragma once

#include <QWidget>

// The status bar's figures at the top right of the window; empty until they are first set.
class WidgetStatusbarInfo_macOS1013 : public QWidget {
    Q_OBJECT

public:
    explicit WidgetStatusbarInfo_macOS1013(QWidget* parent = nullptr);
};
