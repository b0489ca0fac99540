#pragma once

#include <QDialog>
#include <QRect>
#include <QRegion>

class Ui_DialogSourceBorder;

// The floating outline over the preview: a frameless, translucent window that every click passes
// through, showing a one-pixel rectangle with a filled square in each corner.
class DialogSourceBorder : public QDialog {
    Q_OBJECT

public:
    explicit DialogSourceBorder(QWidget* parent = nullptr);
    ~DialogSourceBorder() override;

    // rect is in the window's own coordinates.
    void showBorder(QRect rect);
    QRect getBorderRect() const;
    void setBorderColor(int r, int g, int b);
    // The part of the window that is drawn: the rectangle's one-pixel edge and its corner squares.
    static QRegion frameRegion(QRect rect);

private:
    Ui_DialogSourceBorder* m_ui;
};
