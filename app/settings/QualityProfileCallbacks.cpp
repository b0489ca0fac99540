#include "settings/QualityProfileCallbacks.h"

#include "accounts/store/CdnStreamingManager.h"
#include "media/RecordSettingManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QPushButton>

namespace {

const char kCallbacksVrr[] = "VRR(Variable Refresh Rate)";

void enableButton(QPushButton* button, bool enabled)
{
    if (button)
        button->setEnabled(enabled);
}

} // namespace

QualityProfileCallbacks::QualityProfileCallbacks(QualityProfileWidgets widgets)
    : mWidgets(std::move(widgets))
{
}

// The built-in presets' labels are label keys of the capture page.
void QualityProfileCallbacks::fillEmptyRecordList()
{
    QComboBox* list = mWidgets.recordQuality;
    if (!list || list->count() > 0)
        return;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    const QStringList names = store->getRecordQualityName();
    for (int i = 0; i < names.size(); ++i)
        list->addItem(i < kBuiltInQualities ? QCoreApplication::translate("MainPage", names[i].toUtf8().constData()) : names[i]);
    const int selected = store->getRecordQualitySelectedIndex();
    list->setCurrentIndex(selected >= 0 && selected < list->count() ? selected : 0);
    setRecordButtons(list->currentIndex() >= kBuiltInQualities);
}

void QualityProfileCallbacks::setRefitSources(std::function<void()> refit)
{
    mRefit = std::move(refit);
}

QString QualityProfileCallbacks::summary(const QString& resolution, const QString& fps)
{
    return resolution + QStringLiteral(" @") + fps + (fps == QLatin1String(kCallbacksVrr) ? QString() : QStringLiteral("p"));
}

void QualityProfileCallbacks::setText(QLabel* label, const QString& text)
{
    if (label)
        label->setText(text);
}

void QualityProfileCallbacks::setRecordButtons(bool enabled)
{
    enableButton(mWidgets.editRecordQuality, enabled);
    enableButton(mWidgets.removeRecordQuality, enabled);
}

void QualityProfileCallbacks::setStreamButtons(bool enabled)
{
    enableButton(mWidgets.editStreamQuality, enabled);
    enableButton(mWidgets.removeStreamQuality, enabled);
}

void QualityProfileCallbacks::addCustomRecordQualityCallback(RecordQualityInfo info)
{
    QComboBox* list = mWidgets.recordQuality;
    if (!list)
        return;
    RecordSettingManager* store = RecordSettingManager::getInstance();
    if (store->insertCustomRecordQuality(info).isEmpty()) {
        qWarning() << Q_FUNC_INFO << "the preset could not be stored";
        return;
    }
    const int last = list->count();
    store->updateRecordQualitySelectedIndex(last);
    list->addItem(info.label);
    list->setCurrentIndex(last);
    setRecordButtons(true);
    setText(mWidgets.recordQualitySummary, summary(info.resolution, info.fps));
    store->backupRecordProfile();
}

void QualityProfileCallbacks::editCustomRecordQualityCallback(RecordQualityInfo info)
{
    QComboBox* list = mWidgets.recordQuality;
    if (!list || list->currentIndex() < kBuiltInQualities) {
        qWarning() << Q_FUNC_INFO << "no custom preset selected";
        return;
    }
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateRecordQualitySelectedIndex(list->currentIndex());
    store->updateCustomRecordQuality(info);
    list->setItemText(list->currentIndex(), info.label);
    setText(mWidgets.recordQualitySummary, summary(info.resolution, info.fps));
    store->backupRecordProfile();
    if (mRefit)
        mRefit();
}

void QualityProfileCallbacks::removeCurrentRecordQuality()
{
    QComboBox* list = mWidgets.recordQuality;
    if (!list || list->currentIndex() < kBuiltInQualities) {
        qWarning() << Q_FUNC_INFO << "a built-in preset is never removed";
        return;
    }
    const int index = list->currentIndex();
    RecordSettingManager* store = RecordSettingManager::getInstance();
    store->updateRecordQualitySelectedIndex(index);
    store->deleteCustomRecordQuality(store->getCurrentRecordQualityKey());
    store->updateRecordQualitySelectedIndex(index - 1);
    list->setCurrentIndex(index - 1);
    list->removeItem(index);
    setRecordButtons(list->currentIndex() >= kBuiltInQualities);
    store->backupRecordProfile();
}

// The category of the selected entry's name goes; the first entry is built in.
void QualityProfileCallbacks::removeCurrentVideoCategory()
{
    QComboBox* list = mWidgets.videoCategory;
    if (!list || list->currentIndex() < 1) {
        qWarning() << Q_FUNC_INFO << "the built-in category is never removed";
        return;
    }
    const int index = list->currentIndex();
    RecordSettingManager* store = RecordSettingManager::getInstance();
    const QList<QStringList> categories = store->getVideoCategoryKeyAndValue();
    const int found = categories.value(1).indexOf(list->currentText());
    if (found >= 0)
        store->deleteCustomVideoCategory(categories.value(0).value(found));
    store->updateVideoCategorySelectedIndex(index - 1);
    list->setCurrentIndex(index - 1);
    list->removeItem(index);
    enableButton(mWidgets.removeVideoCategory, list->currentIndex() >= 1);
    store->backupRecordProfile();
}

void QualityProfileCallbacks::addCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    QComboBox* list = mWidgets.streamQuality;
    if (!list)
        return;
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    if (!accounts->insertCustomCdnSQ(info)) {
        qWarning() << Q_FUNC_INFO << "the profile could not be stored";
        return;
    }
    const int last = list->count();
    accounts->updateCurrentCdnSQIndex(last);
    list->addItem(info.label);
    list->setCurrentIndex(last);
    setStreamButtons(true);
    setText(mWidgets.streamQualitySummary, summary(info.resolution, info.fps));
    accounts->backupStreamingProfile();
}

// The edited profile is stored anew, so it moves to the end of the list.
void QualityProfileCallbacks::editCustomStreamingQualityCallback(CdnStreamingQualityInfo info)
{
    QComboBox* list = mWidgets.streamQuality;
    if (!list || list->currentIndex() < kBuiltInQualities) {
        qWarning() << Q_FUNC_INFO << "no custom profile selected";
        return;
    }
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    accounts->deleteCustomCdnSQ();
    const bool stored = accounts->insertCustomCdnSQ(info);
    list->removeItem(list->currentIndex());
    if (!stored) {
        qWarning() << Q_FUNC_INFO << "the edited profile could not be stored";
        accounts->updateCurrentCdnSQIndex(0);
        list->setCurrentIndex(0);
        setStreamButtons(false);
        accounts->backupStreamingProfile();
        return;
    }
    const int last = list->count();
    accounts->updateCurrentCdnSQIndex(last);
    list->addItem(info.label);
    list->setCurrentIndex(last);
    if (!info.label.isEmpty())
        setText(mWidgets.streamQualitySummary, summary(info.resolution, info.fps));
    accounts->backupStreamingProfile();
    if (mRefit)
        mRefit();
}

void QualityProfileCallbacks::removeCurrentStreamingQuality()
{
    QComboBox* list = mWidgets.streamQuality;
    if (!list || list->currentIndex() < kBuiltInQualities) {
        qWarning() << Q_FUNC_INFO << "a built-in profile is never removed";
        return;
    }
    CdnStreamingManager* accounts = CdnStreamingManager::getInstance();
    accounts->deleteCustomCdnSQ();
    list->removeItem(list->currentIndex());
    accounts->updateCurrentCdnSQIndex(0);
    list->setCurrentIndex(0);
    setStreamButtons(list->currentIndex() >= kBuiltInQualities);
    accounts->backupStreamingProfile();
}
