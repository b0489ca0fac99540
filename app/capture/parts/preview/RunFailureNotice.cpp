/*
 * Records in the common settings file that the run failed, shows a critical message box with a
 * link to the troubleshooting page, then closes the main window. The order matters: the flag is on
 * disk before the box opens, so it is kept even if the process ends while the box is up.
 */
#include "capture/parts/preview/RunFailureNotice.h"

#include "foundation/KivTestAnswers.h"
#include "foundation/SettingFiles.h"
#include "foundation/SettingsFileMark.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>

namespace {

const char* const kRunFailureFaqUrl = "https://www.brevant-nova.invalid/gaming/support_faq/brevant_nova#faq_part";

} // namespace

// The sentence with its "{FAQ}" made the link to the troubleshooting page; a translation without
// the mark becomes the link as a whole.
QString RunFailureNotice::text()
{
    // Only the address is filled in here; %2 stays open for the link's words, which a later arg()
    // supplies.
    const QString link = QStringLiteral("<a href=\"%1\"><span style=\" text-decoration: underline; color:#3caafc;\">%2</span></a>")
                             .arg(QLatin1String(kRunFailureFaqUrl));
    // Escaped before any markup is added, so a translation cannot break the rich text; escaping
    // leaves braces alone, so "{FAQ}" is still found.
    const QString sentence = QCoreApplication::translate("QObject", "LAB_FAIL_DES02").toHtmlEscaped();
    const QString mark = QStringLiteral("{FAQ}");
    QString body;
    if (sentence.contains(mark)) {
        // The settings page names the same page: its word for it is the link's.
        const QString word = QCoreApplication::translate("PageSetting", "LAB_FAQ").toHtmlEscaped();
        body = QString(sentence).replace(mark, link.arg(word));
    } else {
        body = link.arg(sentence);
    }
    return QStringLiteral("<html><head/><body><p></p><p>%1</p></body></html>").arg(body);
}

void RunFailureNotice::show(QWidget* mainWindow)
{
    qCritical() << "void MainPage::displayFaqMsgBoxAndCloseAP()" << "entry";
    QSettings settings(BREvantNova::getCommonSettingsFilePath(), SettingsFileMark::format());
    settings.setValue(QStringLiteral("is_running_failed"), true);
    // Writes the flag out now instead of waiting for the settings object to be destroyed.
    settings.sync();
    QMessageBox box(QMessageBox::Critical, QString(), text(), QMessageBox::NoButton, nullptr);
    box.setTextFormat(Qt::RichText);
    box.setStyleSheet(QStringLiteral("background-color:#292929;\ncolor:#a1a1a1; font-size:14pt;\n"));
    QPushButton* ok = box.addButton(QCoreApplication::translate("QObject", "LAB_OK"), QMessageBox::AcceptRole);
    ok->setStyleSheet(QStringLiteral("color:#A1A1A1; background-color:#1D1D1D; border:1px solid #474747;"
                                     " border-radius:2px;"));
    KivTestAnswers::exec(box, "faq");
    if (mainWindow)
        mainWindow->close();
}
