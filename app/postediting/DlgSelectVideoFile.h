#pragma once

#include "ui/KivDialog.h"

class QListWidget;

// Picks one recording of the library for the editing list: MP4, MKV and MOV files that are not
// H.265. The chosen path is empty when nothing was picked or the user cancelled.
class DlgSelectVideoFile : public KivDialog {
    Q_OBJECT

public:
    explicit DlgSelectVideoFile(QWidget* parent = nullptr);

    QString selectedPath() const { return path; }

private:
    void fillList();

    QListWidget* listWidget = nullptr;
    QString path;
};
