/*
 * Looks up a warning in a fixed table, translates its texts and runs a modal dialog that blocks
 * the caller until it is closed. show does not test whether another message is already up; that is
 * left to the caller, who can ask messageDialogIsModal first. The same table gives each dialog the
 * name by which a test run answers it.
 */
#include "controls/OutputMessages.h"

#include "foundation/KivTestAnswers.h"
#include "ui/KivMessageDialog.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDebug>
#include <QWidget>

namespace OutputMessages {

namespace {

struct Message {
    Warning warning;
    const char* title;
    const char* titleText;
    const char* body;
    const char* bodyText;
    const char* button;
    const char* buttonText;
    // The name a test run answers the dialog by.
    const char* answerName;
};

const Message kMessages[] = {
    {Warning::SavePathNotFound, "LAB_MESSAGE_DISKDISAPPEAR_TITLE", "Save Path Not Found", "LAB_CANT_RECORD_AND_SNAPSHOT",
     "Unable to record videos or take snapshots.", "LAB_CLOSE", "Close", "save-path-not-found"},
    {Warning::DiskFull, "LAB_MESSAGE_DISKFULL_TITLE", "Disk Full", "LAB_MSG_CHANGE_PATH_2",
     "Please change save path or remove unwanted files from your disk.", "LAB_CLOSE", "Close", "diskfull"},
    {Warning::NetworkBroken, "LAB_STOP_STREAM", "Streaming Interrupted", "LAB_CHECK_NETWORK_STATE",
     "Streaming stopped as the network is not responding. Please check network status.", "LAB_OK", "OK",
     "network-broken"},
};

} // namespace

QString text(const char* key, const char* english)
{
    // Qt hands the key itself back when it finds no translation, so "LAB_CLOSE" unchanged means
    // that the English "Close" is used.
    const QString translated = QCoreApplication::translate("MainPage", key);
    return translated == QLatin1String(key) ? QString::fromUtf8(english) : translated;
}

bool messageDialogIsModal()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return false;
    qDebug() << "active Modal Widget" << modal->metaObject()->className();
    // Other modal windows, such as a file dialog, do not count; only a KivMessageDialog or a class
    // derived from it does.
    return qobject_cast<KivMessageDialog*>(modal) != nullptr;
}

void show(Warning warning)
{
    for (const Message& message : kMessages) {
        if (message.warning != warning)
            continue;
        QString body = text(message.body, message.bodyText);
        // This warning alone gets a second line with the hint to change the path.
        if (warning == Warning::SavePathNotFound)
            body += QLatin1Char('\n') + text("LAB_CHANGE_PATH", "Change Path");
        KivMessageDialog dialog(KIV_MESSAGE_ERROR, text(message.title, message.titleText), body,
                                text(message.button, message.buttonText), QString(), nullptr);
        dialog.setObjectName(QLatin1String(message.answerName));
        KivTestAnswers::exec(dialog, message.answerName);
        return;
    }
}

} // namespace OutputMessages
