#pragma once

#include "foundation/SoftwareInfoParserUtility.h"
#include "ui/KivDialog.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class DialogDownloadMessageBox;
class QLabel;
class QListWidget;
class QPlainTextEdit;
class QPushButton;

// The update list's widgets, built in code with the form's names and geometry.
class Ui_DialogDeviceUpgradeDetect {
public:
    QWidget* widgetTitlebar = nullptr;
    QLabel* labelTitle = nullptr;
    QWidget* widgetContent = nullptr;
    QLabel* labelIcon = nullptr;
    QPushButton* btnUpgradeLater = nullptr;
    QPlainTextEdit* textEditUpdateInfo = nullptr;
    QLabel* labelNewVersion = nullptr;
    QListWidget* listWidgetDevicesList = nullptr;
    QLabel* labelNewVersion_2 = nullptr;

    void setupUi(QDialog* dialog);
};

// One row of the update list: model, version and the download button.
class WidgtDeviceUpgradeCell : public QWidget {
    Q_OBJECT

public:
    explicit WidgtDeviceUpgradeCell(QWidget* parent = nullptr);

    void setData(const SoftwareInfo& info);
    QLabel* labelDeviceModel = nullptr;
    QLabel* labelVersion = nullptr;
    QPushButton* btnFirmwareDownload = nullptr;

public Q_SLOTS:
    void on_btnFirmwareDownload_clicked();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    SoftwareInfo info;
    QPointer<DialogDownloadMessageBox> downloadDialog;
};

// The newer application or firmware releases, one row each, with the selected row's notes.
class DialogDeviceUpgradeDetect : public KivDialog {
    Q_OBJECT

public:
    explicit DialogDeviceUpgradeDetect(QWidget* parent = nullptr);
    ~DialogDeviceUpgradeDetect() override;

    void setData(const QList<SoftwareInfo>& list);
    Ui_DialogDeviceUpgradeDetect* form() const { return ui.get(); }

public Q_SLOTS:
    void on_btnUpgradeLater_clicked();
    void on_listWidgetDevicesList_currentRowChanged(int currentRow);

private:
    std::unique_ptr<Ui_DialogDeviceUpgradeDetect> ui;
    QList<SoftwareInfo> entries;
};

// A firmware note with fixed content; nothing opens it yet.
class DialogImportantInfo : public KivDialog {
    Q_OBJECT

public:
    explicit DialogImportantInfo(QWidget* parent = nullptr);

public Q_SLOTS:
    void on_btnCdnCancel_clicked();
};
