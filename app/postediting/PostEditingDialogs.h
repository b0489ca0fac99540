#pragma once

#include "postediting/KivBaseDialog.h"

class QLabel;
class QPushButton;

// The notice frame shared by the post-editing notices: a 700 x 200 dialog with a title strip and
// a content area.
class KivNoticeFrame {
public:
    QWidget* titleFrame = nullptr;
    QLabel* title = nullptr;
    QWidget* textFrame = nullptr;
    QLabel* text = nullptr;

    void build(QDialog* dialog, const QString& titleObjectName);
    // A 116 x 42 button of the bottom row; index 0 is the rightmost.
    QPushButton* addButton(const char* objectName, const QString& text, int indexFromRight);
};

// The progress of adding a media file to the editing list.
class KIVDlgAddMedia : public KivBaseDialog {
    Q_OBJECT

public:
    explicit KIVDlgAddMedia(QWidget* parent = nullptr);

    void setOKEnabled(bool enabled);
    int percent() const { return progressPercent; }

public Q_SLOTS:
    void setMediaFileName(const QString& name);
    void setProgress(int percent);
    void onOK();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    KivNoticeFrame frame;
    QLabel* lblFileName = nullptr;
    QWidget* progress = nullptr;
    QLabel* lblPercent = nullptr;
    QPushButton* btnOK = nullptr;
    int progressPercent = 0;
};

// The leave question: 0 save and leave, 1 quit, 2 cancel (also Escape).
class KIVDlgExitApp : public KivBaseDialog {
    Q_OBJECT

public:
    explicit KIVDlgExitApp(QWidget* parent = nullptr);

    void reject() override;

public Q_SLOTS:
    void onExitSave();
    void onExit();
    void onCancel();

private:
    KivNoticeFrame frame;
};

// The completion notice of an output or a snapshot.
class KIVDlgSaveCompleted : public KivBaseDialog {
    Q_OBJECT

public:
    explicit KIVDlgSaveCompleted(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;
    // Without its button, closing itself after msec; ok false shows "Fail to save file".
    int showDlg(int msec, bool ok);

public Q_SLOTS:
    void onOK();

private:
    KivNoticeFrame frame;
    QPushButton* btnOK = nullptr;
};
