/*
 * Implements the dialogs that add or edit canvas sources through the main page. The base dialog
 * builds the title and buttons and routes clicks to the virtual onOk() and onCancel(), which the
 * subclasses override to fill in a record and pass it to the page. A setup call such as
 * setAVSource() or setController() has to come before the dialog is run, since it supplies the
 * page and the record. The two device lists are filled in setController(), so they show the
 * devices as they were at that call.
 */
#include "capture/SourceDialogs.h"

#include "capture/MainPage.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KivLeastSourceDialog::KivLeastSourceDialog(const QString& title, QWidget* parent)
    : KivDialog(parent)
{
    // Passing the dialog as parent installs the layout on it, which is what lets subclass
    // constructors append widgets through layout().
    auto* layout = new QVBoxLayout(this);
    auto* titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("textDialogTitle"));
    layout->addWidget(titleLabel);
    mTitleBar = titleLabel;
    auto* ok = new QPushButton(tr("LAB_OK"), this);
    ok->setObjectName(QStringLiteral("btnOk"));
    auto* cancel = new QPushButton(tr("LAB_CANCEL"), this);
    cancel->setObjectName(QStringLiteral("btnCancel"));
    layout->addWidget(ok);
    layout->addWidget(cancel);
    // The lambda makes a virtual call at click time, so a subclass's override runs even though the
    // connection is made in the base constructor.
    connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { onCancel(); });
}

// Keeps two copies of the record: m_source is the one handed to the page on OK, and m_savedSource
// stays as it was for Cancel to restore.
void KivLeastSourceDialog::setSource(const AVSource& source, MainPage* page, bool isAdd, QSize canvasSize)
{
    m_source = source;
    m_savedSource = source;
    m_page = page;
    m_isAdd = isAdd;
    m_canvasSize = canvasSize;
}

void KivLeastSourceDialog::addThroughPage(AVSource::SourceType type)
{
    if (!m_page) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    // The dialog's own kind replaces whatever type the record came with. If the page refuses the
    // record, the dialog stays open.
    m_source.type = type;
    if (m_page->addAVSourceToMultipleMode(m_source))
        accept();
}

KivLeastMediaDialog::KivLeastMediaDialog(const QString& title, AVSource::SourceType type, QWidget* parent)
    : KivLeastSourceDialog(title, parent)
    , m_type(type)
{
}

void KivLeastMediaDialog::setAVSource(AVSource source, MainPage* page, bool isAdd, QSize canvasSize)
{
    setSource(source, page, isAdd, canvasSize);
}

void KivLeastMediaDialog::onOk()
{
    // Only adding goes through the page here. When editing, OK just closes and leaves the source
    // as it stands.
    if (m_isAdd) {
        addThroughPage(m_type);
        return;
    }
    accept();
}

void KivLeastMediaDialog::onCancel()
{
    // Cancelling an edit sends the record from setSource() back to the page. A local copy is
    // passed, so m_savedSource is untouched whatever the page does with its argument.
    if (!m_isAdd && m_page) {
        AVSource saved = m_savedSource;
        m_page->editAVSource(saved);
    }
    reject();
}

DialogAddChatRoom::DialogAddChatRoom(QWidget* parent)
    : KivLeastMediaDialog(QStringLiteral("chatroom"), AVSource::CHAT_ROOM, parent)
{
}

// Starts a new record with only a title; the chat room type is set on OK by addThroughPage(). The
// default QSize is an invalid size, meaning no canvas size is given.
void DialogAddChatRoom::setupSource(MainPage* page)
{
    AVSource source;
    source.title = QStringLiteral("chatroom");
    setSource(source, page, true, QSize());
}

void DialogAddChatRoom::editSource(MainPage* page, const AVSource& source)
{
    setSource(source, page, false, QSize());
}

DialogAddDevice::DialogAddDevice(QWidget* parent)
    : KivLeastMediaDialog(tr("LAB_ADD_VIDEO_DEVICE"), AVSource::VIDEO_DEVICE, parent)
{
}

// Differs from the base in three ways: the dialog hides before the page adds the source, it closes
// even when the page refuses, and the record keeps the type it was handed over with.
void DialogAddDevice::onOk()
{
    if (m_isAdd && m_page) {
        hide();
        if (!m_page->addAVSourceToMultipleMode(m_source))
            qDebug() << Q_FUNC_INFO << "add pip source failed!";
    }
    accept();
}

DialogListAddAudioInput::DialogListAddAudioInput(QWidget* parent)
    : KivLeastSourceDialog(tr("LAB_ADD_AUDIO_INPUT"), parent)
    , m_list(new QListWidget(this))
{
    m_list->setObjectName(QStringLiteral("listAudioInput"));
    // The base constructor has already added the title and buttons, so the list lands below them.
    layout()->addWidget(m_list);
}

// Can be called again, as the list is rebuilt each time. The last argument is ignored, and a null
// page leaves the list empty.
void DialogListAddAudioInput::setController(MainPage* page, AVSource::AudioSourceSubtype subtype, bool)
{
    m_page = page;
    m_subtype = subtype;
    m_list->clear();
    if (!page)
        return;
    for (const QString& id : page->getAudioDeviceIdList()) {
        if (page->isAudioDeviceUsing(id))
            continue;
        auto* item = new QListWidgetItem(page->getDeviceProductName(page->getAudioDeviceById(id)), m_list);
        // The row shows the product name, so the id travels as item data for onOk() to read back.
        item->setData(Qt::UserRole, id);
    }
}

void DialogListAddAudioInput::onOk()
{
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    // With nothing selected, OK does nothing and the dialog stays open.
    if (!m_page || selected.isEmpty())
        return;
    // Starts from a default record, so no field of an earlier choice carries over.
    m_source = AVSource();
    m_source.deviceId = selected.first()->data(Qt::UserRole).toString();
    m_source.title = selected.first()->text();
    m_source.audioSubtype = m_subtype;
    // A subtype given to setController() wins; only when it is AUDIO_SUBTYPE_NONE does the page
    // decide between external and internal by device id.
    if (m_subtype == AVSource::AUDIO_SUBTYPE_NONE)
        m_source.audioSubtype = m_page->isExternalAudioDevice(m_source.deviceId) ? AVSource::AUDIO_SUBTYPE_EXTERNAL
                                                                                 : AVSource::AUDIO_SUBTYPE_INTERNAL;
    m_source.type = AVSource::AUDIO_DEVICE;
    m_page->addAVSourceToMultipleMode(m_source);
    accept();
}

DialogListAddVideoDevice::DialogListAddVideoDevice(QWidget* parent)
    : KivLeastSourceDialog(tr("LAB_ADD_VIDEO_DEVICE"), parent)
    , m_list(new QListWidget(this))
    , m_addAudio(new QCheckBox(tr("LAB_ADD_AUDIO_INPUT"), this))
{
    m_list->setObjectName(QStringLiteral("listVideoDevice"));
    m_addAudio->setObjectName(QStringLiteral("checkBoxAddAudioInput"));
    layout()->addWidget(m_list);
    layout()->addWidget(m_addAudio);
}

void DialogListAddVideoDevice::setController(MainPage* page)
{
    m_page = page;
    // Clears the earlier choice and the audio tick first, so a dialog used again does not report
    // an old device id.
    m_selectedId.clear();
    m_list->clear();
    m_addAudio->setEnabled(true);
    m_addAudio->setChecked(false);
    if (!page) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    const QList<AVSource> sources = page->getAVSources();
    for (const QString& id : page->getVideoDeviceIdList()) {
        // A source of any type that carries this device id makes the device count as used.
        const bool used = std::any_of(sources.cbegin(), sources.cend(),
                                      [&id](const AVSource& source) { return source.deviceId == id; });
        if (used)
            continue;
        auto* item = new QListWidgetItem(page->getDeviceProductName(page->getVideoDeviceById(id)), m_list);
        item->setData(Qt::UserRole, id);
    }
}

bool DialogListAddVideoDevice::isAddAudioInput() const
{
    return m_addAudio->isChecked();
}

// Adds nothing itself: it stores the id for getSelectedVideoDeviceId() and closes. With no row
// selected it still accepts, and the id stays empty as setController() left it.
void DialogListAddVideoDevice::onOk()
{
    if (!m_page) {
        qCritical() << Q_FUNC_INFO << " main page not exist!";
        return;
    }
    const QList<QListWidgetItem*> selected = m_list->selectedItems();
    if (!selected.isEmpty())
        m_selectedId = selected.first()->data(Qt::UserRole).toString();
    accept();
}

DialogVoiceMixer::DialogVoiceMixer(QWidget* parent)
    : KivLeastSourceDialog(tr("LAB_AUDIO_MIXER"), parent)
{
}

void DialogVoiceMixer::loadUi() {}
