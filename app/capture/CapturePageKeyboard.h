#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QListWidget;
class QWidget;

// The capture page by keyboard: Tab reaches the page's buttons and its source list and a frame
// shows where the focus is, Return and Space press the focused button, Delete presses the page's
// delete button for the selected source.
class CapturePageKeyboard : public QObject {
    Q_OBJECT

public:
    CapturePageKeyboard(QWidget* root, QList<QAbstractButton*> buttons, QListWidget* sourceList,
                        QAbstractButton* deleteButton);
    ~CapturePageKeyboard() override;

    // The frame that outlines the focused control, for tests; null until the page is shown.
    QWidget* focusFrame() const { return m_frame; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    bool pressFocused();
    bool deleteSelected();
    bool ownsFocus(const QWidget* widget) const;

    QPointer<QWidget> m_root;
    QPointer<QListWidget> m_sourceList;
    QPointer<QAbstractButton> m_deleteButton;
    QPointer<QWidget> m_frame;
};
