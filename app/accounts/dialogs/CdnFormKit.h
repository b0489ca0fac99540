#pragma once

#include <QRect>
#include <QString>

class QCheckBox;
class QComboBox;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

// The pieces the account dialogs' forms are built of, each named for lookup by object name and
// placed at a fixed geometry; texts are label keys translated in the form's own context.
class CdnFormKit {
public:
    // context: the dialog's class name, the translation context of every text.
    explicit CdnFormKit(const char* context);

    QString tr(const char* key) const;
    void dialog(QDialog* dialog, const char* name, int width, int height) const;
    QWidget* widget(QWidget* parent, const char* name, const QRect& geometry, const QString& style = {}) const;
    // key: a label key, or null for an empty label.
    QLabel* label(QWidget* parent, const char* name, const QRect& geometry, const char* key = nullptr,
                  const QString& style = {}) const;
    QLabel* picture(QWidget* parent, const char* name, const QRect& geometry, const QString& path) const;
    // A divider strip.
    QLabel* line(QWidget* parent, const char* name, const QRect& geometry) const;
    // A push button that takes no keyboard focus and is no default button.
    QPushButton* button(QWidget* parent, const char* name, const QRect& geometry, const char* key) const;
    // A push button drawn as an orange underlined text link.
    QPushButton* link(QWidget* parent, const char* name, const QRect& geometry, const QString& text) const;
    QLineEdit* edit(QWidget* parent, const char* name, const QRect& geometry, bool masked = false) const;
    QComboBox* combo(QWidget* parent, const char* name, const QRect& geometry) const;
    QCheckBox* check(QWidget* parent, const char* name, const QRect& geometry, const QString& text) const;
    // The title strip with its caption; the strip is the drag handle.
    QWidget* titleBar(QWidget* parent, const char* name, const char* labelName, int width, const char* key) const;

private:
    const char* mContext;
};
