/*
 * Lets the user pick one video device that no source uses yet and decide whether its audio should
 * be added too. Unlike a dialog that adds the source itself, it only records the choice: the
 * caller reads the device id and the check box after OK. setController fills the list and resets
 * the choice, a click on a row adapts the check box to that device, and OK takes the id from the
 * row selected at that moment.
 */
#include "capture/devices/DialogListAddVideoDevice.h"

#include "capture/page/MainPage.h"
#include "models/SourceKind.h"

#include <QCheckBox>
#include <QDebug>
#include <QFont>
#include <QLayout>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

DialogListAddVideoDevice::DialogListAddVideoDevice(QWidget* parent)
    : KivDialog(parent)
{
    setObjectName(QStringLiteral("DialogListAddVideoDevice"));
    m_form.setupUi(this, tr("LAB_ADD_VIDEO_DEVICE"), QStringLiteral("listWidgetVideoDevice"));
    m_addAudio = new QCheckBox(tr("LAB_ADD_AUDIO_INPUT"), m_form.bottomRow);
    m_addAudio->setObjectName(QStringLiteral("btnAddAudioInput"));
    QFont font = m_addAudio->font();
    font.setPointSize(10);
    m_addAudio->setFont(font);
    // The check box takes no keyboard focus, so tabbing passes it by and the mouse toggles it.
    m_addAudio->setFocusPolicy(Qt::NoFocus);
    static_cast<QBoxLayout*>(m_form.bottomRow->layout())->insertWidget(0, m_addAudio);
    mTitleBar = findChild<QWidget*>(QStringLiteral("widgetTitlebar"));
    connect(m_form.list, &QListWidget::itemClicked, this, &DialogListAddVideoDevice::onListVideoDeviceClicked,
            Qt::QueuedConnection);
    connect(m_form.btnOk, &QPushButton::clicked, this, &DialogListAddVideoDevice::on_btnOkClicked);
    connect(m_form.btnCancel, &QPushButton::clicked, this, &DialogListAddVideoDevice::on_btnCancelClicked);
    // OK starts disabled, and setController does not enable it; this also covers a null page,
    // where the list stays empty.
    m_form.btnOk->setEnabled(false);
}

DialogListAddVideoDevice::~DialogListAddVideoDevice() = default;

void DialogListAddVideoDevice::setController(MainPage* page)
{
    m_page = page;
    if (!page) {
        qCritical() << Q_FUNC_INFO << "main page is null!";
        return;
    }
    const QList<AVSource> sources = page->getAVSources();
    for (const QString& id : page->getVideoDeviceIdList()) {
        const KivGstVideoDevice device = page->getVideoDeviceById(id);
        const QString name = page->getDeviceProductName(device);
        qDebug() << Q_FUNC_INFO << "check video device :" << name;
        qDebug() << Q_FUNC_INFO << "if exist at source list";
        // A device is left out only if a source of a video device kind has its id; other kinds do
        // not count.
        const bool used = std::any_of(sources.cbegin(), sources.cend(), [&device](const AVSource& source) {
            return isVideoDeviceKind(source.type) && source.deviceId == device.id;
        });
        if (used)
            continue;
        qDebug() << Q_FUNC_INFO << "add device :" << name << "to list widget!";
        auto* item = new QListWidgetItem(name, m_form.list);
        item->setData(Qt::UserRole, device.id);
    }
    // Until a row is clicked there is no device whose audio could be checked, so the box starts
    // enabled but unticked.
    m_addAudio->setEnabled(true);
    m_addAudio->setChecked(false);
    m_selectedId.clear();
}

bool DialogListAddVideoDevice::isAddAudioInput() const
{
    return m_addAudio->checkState() == Qt::Checked;
}

// Without an item or a page the choice is dropped. Otherwise the id is remembered and the check
// box is set for this device, overwriting a tick the user made for an earlier row.
void DialogListAddVideoDevice::onListVideoDeviceClicked(QListWidgetItem* item)
{
    if (!item || !m_page) {
        m_form.btnOk->setEnabled(false);
        m_selectedId.clear();
        return;
    }
    m_selectedId = item->data(Qt::UserRole).toString();
    const KivGstVideoDevice device = m_page->getVideoDeviceById(m_selectedId);
    // Audio devices belong to the video device when they share its masterId. With none, the box is
    // both disabled and unticked, so isAddAudioInput gives false.
    const bool hasAudio = !m_page->getAudioDeviceByMasterId(device.masterId).isEmpty();
    m_addAudio->setEnabled(hasAudio);
    m_addAudio->setChecked(hasAudio);
    m_form.btnOk->setEnabled(true);
}

void DialogListAddVideoDevice::on_btnOkClicked()
{
    if (!m_page) {
        qCritical() << Q_FUNC_INFO << " main page not exist!";
        return;
    }
    // No selected row (a modifier-click cleared it): nothing is chosen and the dialog stays.
    const QList<QListWidgetItem*> selected = m_form.list->selectedItems();
    if (selected.isEmpty()) {
        qWarning() << Q_FUNC_INFO << "no device selected";
        m_form.btnOk->setEnabled(false);
        return;
    }
    // Read again from the selection, since the arrow keys can move it without a click: after a
    // click on row A and a step down to row B, m_selectedId still holds A until this line.
    m_selectedId = selected.first()->data(Qt::UserRole).toString();
    accept();
}

void DialogListAddVideoDevice::on_btnCancelClicked()
{
    // Cleared before closing, so the caller finds no device id after Cancel.
    m_selectedId.clear();
    reject();
}
