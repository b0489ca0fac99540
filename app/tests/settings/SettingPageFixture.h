#pragma once

#include "ui/KivUiLoader.h"
#include "settings/SettingPage.h"
#include "support/AppTestEnvironment.h"

#include "KivTestEngine.h"

#include <QApplication>
#include <QDialog>
#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

// Answers the next modal dialogs in turn, once each is shown; an unanswered dialog is rejected
// after a bound so that a test never hangs.
class ModalAnswers : public QObject {
public:
    using Answer = std::function<void(QDialog*)>;
    explicit ModalAnswers(QList<Answer> answers) : pending(std::move(answers))
    {
        connect(&poll, &QTimer::timeout, this, [this] { step(); });
        poll.start(20);
    }
    int answered = 0;
    QStringList shownTitles;

private:
    void step()
    {
        QDialog* dialog = shownDialog();
        if (!dialog)
            return;
        if (dialog == last) {
            // An answer that did not close its dialog: give up on it after a bound, never hang.
            if (++ticksOnLast > kBoundTicks)
                dialog->reject();
            return;
        }
        last = dialog;
        ticksOnLast = 0;
        if (pending.isEmpty()) {
            dialog->reject();
            return;
        }
        ++answered;
        pending.takeFirst()(dialog);
    }
    // The modal dialog; one shown before its modal run is not on the modal stack, so look for it.
    static QDialog* shownDialog()
    {
        if (auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
            return modal;
        for (QWidget* top : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<QDialog*>(top);
            if (dialog && dialog->isVisible())
                return dialog;
        }
        return nullptr;
    }
    QList<Answer> pending;
    static constexpr int kBoundTicks = 250;
    QPointer<QDialog> last;
    int ticksOnLast = 0;
    QTimer poll;
};

inline ModalAnswers::Answer acceptDialog()
{
    return [](QDialog* dialog) { QTimer::singleShot(0, dialog, &QDialog::accept); };
}
inline ModalAnswers::Answer rejectDialog()
{
    return [](QDialog* dialog) { QTimer::singleShot(0, dialog, &QDialog::reject); };
}

// The settings page bound to its two real forms in a window of their own, on a private home.
class SettingPageFixture {
public:
    explicit SettingPageFixture(const std::function<void(QWidget* leftBar, QWidget* page)>& beforeBinding = {},
                                std::shared_ptr<AppTestEnvironment> home = {})
        : env(home ? std::move(home) : std::make_shared<AppTestEnvironment>())
    {
        KivTestEngine::start();
        host.resize(1240, 865);
        auto* layout = new QHBoxLayout(&host);
        KivUiLoader loader;
        leftBar = loader.loadForm(QStringLiteral(":/ui/LeftbarSetting.ui"), &host);
        form = loader.loadForm(QStringLiteral(":/ui/PageSetting.ui"), &host);
        layout->addWidget(leftBar);
        layout->addWidget(form);
        if (beforeBinding)
            beforeBinding(leftBar, form);
        page = std::make_unique<SettingPage>();
        page->setBar(leftBar);
        page->bindPage(&host, nullptr, nullptr);
    }

    template <typename T>
    T* find(const char* name) const
    {
        return host.findChild<T*>(QString::fromLatin1(name));
    }

    std::shared_ptr<AppTestEnvironment> env;
    QWidget host;
    QWidget* leftBar = nullptr;
    QWidget* form = nullptr;
    std::unique_ptr<SettingPage> page;
};
