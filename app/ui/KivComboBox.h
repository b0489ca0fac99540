#pragma once

#include <QComboBox>

// A combo box whose items may carry names longer than the box: the shown text is elided, the
// tool tip holds the whole name.
class KivComboBox : public QComboBox {
    Q_OBJECT

public:
    explicit KivComboBox(QWidget* parent = nullptr);

    void addItemByElidedText(const QString& text, Qt::TextElideMode mode, const QFont& font, const QVariant& data);

    // The dark look of combo boxes and their lists, for a window whose forms give them none.
    static QString darkLooks();

    // Gives the box's drop-down list a dark frame: the platform's light one shows where no rule
    // of the list's own window says otherwise.
    static void darkenListFrame(QComboBox* box);
};
