#pragma once

// The source dialogs of later work in their least form: each takes its record, and its OK adds
// or keeps the source through the page, as the capture page expects of it.
#include "models/AVSource.h"
#include "ui/KivDialog.h"

#include <QSize>

class MainPage;
class QCheckBox;
class QListWidget;

// OK ("btnOk") and Cancel ("btnCancel") under a title.
class KivLeastSourceDialog : public KivDialog {
    Q_OBJECT

public:
    explicit KivLeastSourceDialog(const QString& title, QWidget* parent = nullptr);

protected:
    virtual void onOk() { accept(); }
    virtual void onCancel() { reject(); }
    // Adds the record through the page and closes the dialog when the page took it.
    void addThroughPage(AVSource::SourceType type);
    void setSource(const AVSource& source, MainPage* page, bool isAdd, QSize canvasSize);

    MainPage* m_page = nullptr;
    AVSource m_source;
    AVSource m_savedSource;
    bool m_isAdd = true;
    QSize m_canvasSize;
};

// A media dialog that adds a record of its kind, or edits one and puts it back on Cancel.
class KivLeastMediaDialog : public KivLeastSourceDialog {
    Q_OBJECT

public:
    KivLeastMediaDialog(const QString& title, AVSource::SourceType type, QWidget* parent);
    void setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize);

protected:
    void onOk() override;
    void onCancel() override;

private:
    AVSource::SourceType m_type;
};

