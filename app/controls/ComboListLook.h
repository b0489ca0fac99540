#pragma once

#include <QObject>

class QComboBox;

// Gives a combo box its list in the form's own look (a plain list view, which the style sheet's
// item rules reach) when its list is first about to drop, then goes: made at the window's build,
// each view took the style sheet's polish before the first frame.
class ComboListLook : public QObject {
    Q_OBJECT

public:
    explicit ComboListLook(QComboBox* combo);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
