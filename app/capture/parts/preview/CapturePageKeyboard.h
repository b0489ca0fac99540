#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QListWidget;
class QListWidgetItem;
class QWidget;

// The capture page by keyboard: Tab reaches the page's controls in the order given (the layout's,
// top to bottom and left to right) and a frame shows where the focus is, Return and Space press
// the focused button, a row chosen by the arrow keys becomes the page's source, and Delete
// presses the page's delete button for it.
class CapturePageKeyboard : public QObject {
    Q_OBJECT

public:
    CapturePageKeyboard(QWidget* root, QList<QWidget*> controls, QListWidget* sourceList,
                        QAbstractButton* deleteButton);
    ~CapturePageKeyboard() override;
    // The page's controls under the root in the order the layout shows them.
    static QList<QWidget*> controlsOf(QWidget* root);

    // The frame that outlines the focused control, for tests; null until the page is shown.
    QWidget* focusFrame() const { return m_frame; }

Q_SIGNALS:
    // A row of the source list was made current from the keyboard.
    void sourceRowChosen(QListWidgetItem* item);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void onFocusChanged(QWidget* old, QWidget* now);
    bool pressFocused();
    bool deleteSelected();
    void onSourceSelectionChanged();
    bool ownsFocus(const QWidget* widget) const;

    QPointer<QWidget> m_root;
    QPointer<QListWidget> m_sourceList;
    QPointer<QAbstractButton> m_deleteButton;
    QPointer<QWidget> m_frame;
};
