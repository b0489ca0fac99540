/*
 * Lists the audio inputs known to the page that no audio source uses yet, and turns the chosen row
 * into an AVSource for the page to add. setController has to run before OK can do anything: it
 * stores the page and the subtype and builds the rows, each carrying its device id. Clicks and
 * selection changes then drive the OK button. The dialog is accepted only after the page took the
 * source; a refusal leaves it open with a note beside the buttons.
 */
#include "capture/devices/DialogListAddAudioInput.h"

#include "capture/page/MainPage.h"
#include "models/SourceKind.h"

#include <QCoreApplication>
#include <QDebug>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace {

// Each note is a pair: a translation key and the English text shown when that key has no
// translation.
const char* const kFailureKey = "LAB_ADD_AUDIO_INPUT_FAILED";
const char* const kFailureText = "The audio input could not be added.";
const char* const kNothingKey = "LAB_NO_AUDIO_INPUT_TO_ADD";
const char* const kNothingText = "There is no audio input to add.";

} // namespace

DialogListAddAudioInput::DialogListAddAudioInput(QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogListAddAudioInput"));
    // setupUi comes first, because the list, the buttons and the bottom row used below belong to
    // m_form.
    m_form.setupUi(this, tr("LAB_ADD_AUDIO_INPUT"), QStringLiteral("listWidgetAudioInput"));
    m_failure = new QLabel(m_form.bottomRow);
    m_failure->setObjectName(QStringLiteral("labelAddFailure"));
    m_failure->setStyleSheet(QStringLiteral("color: #FF5050;"));
    m_failure->hide();
    // Index 0 puts the note in front of whatever the row already holds. The cast is not checked at
    // run time, so the bottom row has to keep a box layout.
    static_cast<QBoxLayout*>(m_form.bottomRow->layout())->insertWidget(0, m_failure);
    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    // Queued, so the slot runs from the event loop after the list has finished handling the click.
    connect(m_form.list, &QListWidget::itemClicked, this, &DialogListAddAudioInput::onListAudioInputClicked,
            Qt::QueuedConnection);
    // A row chosen by the keyboard, or clicked just before OK, enables OK at once; the row that
    // merely has the focus when the list opens is not chosen.
    connect(m_form.list, &QListWidget::itemSelectionChanged, this,
            [this] { m_form.btnOk->setEnabled(!m_form.list->selectedItems().isEmpty()); });
    connect(m_form.btnOk, &QPushButton::clicked, this, &DialogListAddAudioInput::on_btnOkClicked);
    connect(m_form.btnCancel, &QPushButton::clicked, this, &DialogListAddAudioInput::on_btnCancelClicked);
}

DialogListAddAudioInput::~DialogListAddAudioInput() = default;

// Appends one row for each free input; the list is not cleared first, so one call per dialog is
// assumed. A null page yields no ids, so the loop body never dereferences it and the user sees the
// nothing-to-add note.
void DialogListAddAudioInput::setController(MainPage* page, AVSource::AudioSourceSubtype subtype, bool showAudioOnly)
{
    qDebug() << Q_FUNC_INFO << "audio subtype:" << int(subtype) << "show audio only:" << showAudioOnly;
    m_page = page;
    m_subtype = subtype;
    const QList<AVSource> sources = page ? page->getAVSources() : QList<AVSource>();
    const QList<QString> ids = page ? page->getAudioDeviceIdList() : QList<QString>();
    for (int i = 0; i < ids.size(); ++i) {
        const KivGstAudioDevice device = page->getAudioDeviceById(ids.at(i));
        const QString name = page->getDeviceProductName(device);
        qDebug() << Q_FUNC_INFO << "check device :" << i << name;
        // Both conditions count: a source of another kind with the same device id does not hide
        // the input.
        const bool used = std::any_of(sources.cbegin(), sources.cend(), [&device](const AVSource& source) {
            return isAudioInputKind(source.type) && source.deviceId == device.id;
        });
        if (used || (showAudioOnly && !page->isAudioOnlyDevice(device.id)))
            continue;
        // Only inputs that a source can be made of: a sink's monitor belongs to the desktop audio.
        if (page->getAudioDevIdxByDevId(device.id) < 0) {
            qDebug() << Q_FUNC_INFO << "device :" << name << "is no audio input";
            continue;
        }
        qDebug() << Q_FUNC_INFO << "device :" << name << "is not using!" << "device id:" << device.id;
        qDebug() << Q_FUNC_INFO << "add device :" << name << "to list widget!";
        // The list given as parent owns the item. The id is stored in UserRole because the visible
        // product name need not be unique, and OK needs the exact device.
        auto* item = new QListWidgetItem(name, m_form.list);
        item->setData(Qt::UserRole, device.id);
    }
    m_form.btnOk->setEnabled(false);
    if (m_form.list->count() == 0)
        showNote(kNothingKey, kNothingText);
}

void DialogListAddAudioInput::onListAudioInputClicked(QListWidgetItem* item)
{
    // A modifier-click can deselect the row it hits, so a click alone does not prove a choice.
    m_form.btnOk->setEnabled(item != nullptr && item->isSelected());
}

void DialogListAddAudioInput::on_btnOkClicked()
{
    if (!m_page) {
        qCritical() << Q_FUNC_INFO << " main page not exist!";
        return;
    }
    const QList<QListWidgetItem*> selected = m_form.list->selectedItems();
    if (selected.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no device selected";
        m_form.btnOk->setEnabled(false);
        return;
    }
    AVSource source;
    source.type = AVSource::AUDIO_DEVICE;
    source.title = selected.first()->text();
    source.deviceId = selected.first()->data(Qt::UserRole).toString();
    source.isAutomaticAdd = false;
    qDebug() << Q_FUNC_INFO << "check device id:" << source.deviceId;
    source.audioSubtype = m_subtype;
    // A subtype set by the caller is kept. With NONE the device decides: external gives EXTERNAL,
    // everything else INTERNAL.
    if (m_subtype == AVSource::AUDIO_SUBTYPE_NONE) {
        const bool external = m_page->isExternalAudioDevice(source.deviceId);
        qDebug() << Q_FUNC_INFO << source.title << (external ? "is external device!" : "is internal device!");
        source.audioSubtype = external ? AVSource::AUDIO_SUBTYPE_EXTERNAL : AVSource::AUDIO_SUBTYPE_INTERNAL;
    }
    const PREVIEW_MODE mode = m_page->getPreviewMode();
    // Any other mode rejects the dialog before the page is asked, which leaves addThroughPage just
    // two modes to tell apart.
    if (mode != PREVIEW_MODE_MULTIPLE && mode != PREVIEW_MODE_SINGLE) {
        qCritical() << Q_FUNC_INFO << " preview mode is unknow!";
        reject();
        return;
    }
    if (!addThroughPage(source)) {
        showFailure();
        return;
    }
    accept();
}

bool DialogListAddAudioInput::addThroughPage(const AVSource& source)
{
    if (m_page->getPreviewMode() == PREVIEW_MODE_MULTIPLE)
        return m_page->addAVSourceToMultipleMode(source);
    return m_page->addAVSourceToSingleleMode(source);
}

// The page refused the source: the dialog stays open and says so.
void DialogListAddAudioInput::showFailure()
{
    qWarning() << Q_FUNC_INFO << "the page did not add the audio input";
    showNote(kFailureKey, kFailureText);
}

void DialogListAddAudioInput::showNote(const char* key, const char* english)
{
    // translate returns the key itself when it finds no translation, so a result equal to the key
    // selects the English text.
    const QString text = QCoreApplication::translate("DialogListAddAudioInput", key);
    m_failure->setText(text == QLatin1String(key) ? QString::fromLatin1(english) : text);
    m_failure->show();
}

void DialogListAddAudioInput::on_btnCancelClicked()
{
    reject();
}
