#pragma once

#include <QDialog>
#include <QRect>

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

private:
    Ui_DialogSourceBorder* m_ui;
};
