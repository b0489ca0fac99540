#pragma once

#include "ui/KivDialog.h"

#include <QStringList>
#include <QUrlQuery>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QNetworkAccessManager;
class QNetworkReply;
class QPlainTextEdit;
class QPushButton;

// The problem-report form's widgets, built in code with the form's names and geometry.
class Ui_DialogSuggestFeedback {
public:
    QWidget* widget = nullptr;
    QLabel* labelProductName = nullptr;
    QComboBox* cbSuggestCategory = nullptr;
    QComboBox* cbProductName = nullptr;
    QPlainTextEdit* edSuggestDescribe = nullptr;
    QLineEdit* edReportName = nullptr;
    QLineEdit* edReportEmail = nullptr;
    QPushButton* btnSuggestCancel = nullptr;
    QPushButton* btnSuggestConfirm = nullptr;
    // Why Submit is off, beside it; empty while it is on.
    QLabel* labelSubmitHint = nullptr;
    // Tells a user who takes part in the improvement programme that the newest log goes along.
    QLabel* labelLogNote = nullptr;

    void setupUi(QDialog* dialog);
};

// The machine's facts that a problem report carries with the user's consent, found by key.
struct ProblemReportFacts {
    QString model;
    QString chipset;
    QString processor;
    QString memory;
    QString graphics;
    QString usb;
    QString bluetooth;
};

// Sends a problem report or a suggestion to the support service after a connectivity probe; with
// the user's consent it carries the machine's facts and the application log.
class DialogSuggestFeedback : public KivDialog {
    Q_OBJECT

public:
    explicit DialogSuggestFeedback(QWidget* parent = nullptr);
    ~DialogSuggestFeedback() override;

    void initSuggestData(const QStringList& deviceNames);
    Ui_DialogSuggestFeedback* form() const { return ui.get(); }

    static bool getUserExperienceStatus();
    static bool checkNetworkOnline();
    static QString getCountry();
    static bool isEmailAddrValidate(const QString& address);
    // Every line break becomes "##" after its line, every blank "$".
    static QString oneLineForm(const QString& text);
    // The facts of the profiler's hardware, USB and Bluetooth reports below root.
    static ProblemReportFacts collectFacts(const QString& root);
    // Tests read the machine's facts below a fixture folder in place of "/".
    void setFactsRoot(const QString& root);

    // What the user wrote is kept for the run until a report is taken, so that a report that failed
    // or was put off comes back filled; tests start from an empty form.
    static void forgetDraft();

    QString getLatestCrashLog() const;
    QString getLatestExeLog() const;
    // The form's fields in the service's order.
    QUrlQuery reportFields() const;

public Q_SLOTS:
    void on_btnSuggestConfirm_clicked();
    void on_btnSuggestCancel_clicked();
    void on_edSuggestDescribe_textChanged();
    void on_edReportName_textEdited(const QString& text);
    void on_edReportEmail_textEdited(const QString& text);
    void on_cbSuggestCategory_currentIndexChanged(int index);
    void onfinish(QNetworkReply* reply);

private:
    void updateSubmit();
    void keepDraft() const;
    void restoreDraft();

    std::unique_ptr<Ui_DialogSuggestFeedback> ui;
    QNetworkAccessManager* manager = nullptr;
    ProblemReportFacts facts;
    bool isUEC = false;
    bool probing = false;
    bool taken = false;
};
