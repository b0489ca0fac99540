/*
 * Binds the face effect, fluency and skin filter controls of a form to a source record that the
 * dialog owns. Call load first, which fills the controls without calling back, and then
 * connectControls. From then on a user's change goes from the control to its slot, into the record
 * and out through one of the callbacks in Calls. A callback may be left empty, in which case the
 * record still changes but nothing outside is told.
 */
#include "capture/dialogs/SourceFaceEffectsEditor.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QWidget>

// The position is also the number stored in faceEffectType: 0 is btnFaceEffectNone, 2 is
// btnFaceEffectCatNose and 16 is btnFaceEffectPipe. Inserting or reordering names would make
// existing records select another effect, so a new name belongs at the end.
const char* const SourceFaceEffectsEditor::kEffectButtons[] = {
    "btnFaceEffectNone",     "btnFaceEffectShamefulFace", "btnFaceEffectCatNose", "btnFaceEffectRabbitEar",
    "btnFaceEffectMoustache", "btnFaceEffectCatMask",     "btnFaceEffectDevil",   "btnFaceEffectMickey",
    "btnFaceEffectBlackCat", "btnFaceEffectSunglassesHat", "btnFaceEffectAfro",   "btnFaceEffectBow",
    "btnFaceEffectCrown",    "btnFaceEffectWreath",       "btnFaceEffectPig",     "btnFaceEffectVampire",
    "btnFaceEffectPipe"};

int SourceFaceEffectsEditor::effectCount()
{
    return int(std::size(kEffectButtons));
}

// The editor keeps a reference to the record, not a copy, so the record must outlive it.
SourceFaceEffectsEditor::SourceFaceEffectsEditor(QWidget* form, AVSource& working, Calls calls, QObject* parent)
    : QObject(parent)
    , m_working(working)
    , m_calls(std::move(calls))
    , m_effects(new QButtonGroup(this))
{
    m_effects->setExclusive(true);
    for (int id = 0; id < effectCount(); ++id) {
        // A form may lack some effect buttons: a missing one is skipped and the others keep their
        // ids. The controls looked up below are required instead.
        if (auto* button = form->findChild<QAbstractButton*>(QLatin1String(kEffectButtons[id]))) {
            button->setCheckable(true);
            m_effects->addButton(button, id);
        }
    }
    m_sliderFlugency = form->findChild<QSlider*>(QStringLiteral("sliderFlugency"));
    m_edFlugency = form->findChild<QLineEdit*>(QStringLiteral("edFlugency"));
    m_cbSkinFilterEnable = form->findChild<QCheckBox*>(QStringLiteral("cbSkinFilterEnable"));
    m_sliderSoftening = form->findChild<QSlider*>(QStringLiteral("sliderSkinFilterSofteningSkin"));
    m_sliderWhitening = form->findChild<QSlider*>(QStringLiteral("sliderSkinFilterWhitening"));
    m_labelSoftening = form->findChild<QLabel*>(QStringLiteral("labelSkinFilterSofteningSkin"));
    m_labelWhitening = form->findChild<QLabel*>(QStringLiteral("labelSkinFilterWhitening"));
    m_btnCompare = form->findChild<QPushButton*>(QStringLiteral("btnSkinFilterCompare"));
    m_btnReset = form->findChild<QPushButton*>(QStringLiteral("btnSkinFilterReset"));
    Q_ASSERT(m_sliderFlugency && m_edFlugency && m_cbSkinFilterEnable && m_sliderSoftening && m_sliderWhitening &&
             m_labelSoftening && m_labelWhitening && m_btnCompare && m_btnReset);
}

void SourceFaceEffectsEditor::call(const std::function<void()>& what)
{
    if (what)
        what();
}

void SourceFaceEffectsEditor::load(int performanceMinimum, int performanceMaximum)
{
    // The group returns null for an id without a button, and then the present selection stays. No
    // blocker is needed, because setChecked does not emit the idClicked signal that the slot
    // listens to.
    if (QAbstractButton* effect = m_effects->button(m_working.faceEffectType))
        effect->setChecked(true);
    {
        // Both setRange and setValue can emit valueChanged, which would write to the record and
        // call setPerformance during loading.
        const QSignalBlocker hold(m_sliderFlugency);
        m_sliderFlugency->setRange(performanceMinimum, performanceMaximum);
        m_sliderFlugency->setValue(m_working.faceEffectPerformance);
        // The text is read back from the slider, which bounds the value to its range. With a range
        // of 1 to 5 and a stored 9, slider and box show 5, while the record keeps 9 until the user
        // changes it.
        m_edFlugency->setText(QString::number(m_sliderFlugency->value()));
    }
    // These three blockers last to the end of the method, so neither the new ranges nor the new
    // values reach applyFilter.
    const QSignalBlocker holdSoftening(m_sliderSoftening);
    const QSignalBlocker holdWhitening(m_sliderWhitening);
    const QSignalBlocker holdSwitch(m_cbSkinFilterEnable);
    m_sliderSoftening->setRange(0, 100);
    m_sliderWhitening->setRange(0, 100);
    m_sliderSoftening->setValue(m_working.filterSofteningSkinValue);
    m_sliderWhitening->setValue(m_working.filterWhiteningValue);
    m_labelSoftening->setText(QString::number(m_working.filterSofteningSkinValue));
    m_labelWhitening->setText(QString::number(m_working.filterWhiteningValue));
    m_cbSkinFilterEnable->setChecked(m_working.filterIsEnable);
    // The checkbox's signal is held back, so the dependent controls have to be switched here.
    showFilterEnabled(m_working.filterIsEnable);
}

// Connections are not checked for duplicates. A second call without disconnectControls in between
// would make each slot run twice per change.
void SourceFaceEffectsEditor::connectControls()
{
    connect(m_effects, &QButtonGroup::idClicked, this, &SourceFaceEffectsEditor::onFaceEffectTypeClicked);
    connect(m_sliderFlugency, &QSlider::valueChanged, this, &SourceFaceEffectsEditor::slFlugencyChange);
    connect(m_edFlugency, &QLineEdit::returnPressed, this, &SourceFaceEffectsEditor::on_edFlugencyReturnPressed);
    connect(m_cbSkinFilterEnable, &QCheckBox::toggled, this, &SourceFaceEffectsEditor::onSkinFilterEnableChecked);
    connect(m_sliderSoftening, &QSlider::valueChanged, this,
            &SourceFaceEffectsEditor::onSkinFilterSofteningSkinValueChanged);
    connect(m_sliderWhitening, &QSlider::valueChanged, this,
            &SourceFaceEffectsEditor::onSkinFilterWhiteningValueChanged);
    connect(m_btnCompare, &QPushButton::pressed, this, &SourceFaceEffectsEditor::onSkinFilterComparePressed);
    connect(m_btnCompare, &QPushButton::released, this, &SourceFaceEffectsEditor::onSkinFilterCompareReleased);
    connect(m_btnReset, &QPushButton::clicked, this, &SourceFaceEffectsEditor::onSkinFilterResetClicked);
}

void SourceFaceEffectsEditor::disconnectControls()
{
    // Removes just the connections from these controls to this editor; what others have connected
    // to the same controls stays. A control newly wired in connectControls must be added to this
    // list too.
    for (QObject* control : std::initializer_list<QObject*>{m_effects, m_sliderFlugency, m_edFlugency,
                                                            m_cbSkinFilterEnable, m_sliderSoftening,
                                                            m_sliderWhitening, m_btnCompare, m_btnReset})
        disconnect(control, nullptr, this, nullptr);
}

void SourceFaceEffectsEditor::onFaceEffectTypeClicked(int id)
{
    qDebug() << Q_FUNC_INFO << id;
    m_working.faceEffectType = id;
    call(m_calls.applyEffect);
}

void SourceFaceEffectsEditor::slFlugencyChange(int value)
{
    qDebug() << Q_FUNC_INFO << "entry";
    {
        const QSignalBlocker hold(m_edFlugency);
        m_edFlugency->setText(QString::number(value));
    }
    m_working.faceEffectPerformance = value;
    // Unlike the other changes, this one passes the source id and the value directly rather than
    // having the dialog read the record.
    if (m_calls.setPerformance)
        m_calls.setPerformance(m_working.srcId, value);
}

void SourceFaceEffectsEditor::on_edFlugencyReturnPressed()
{
    qDebug() << Q_FUNC_INFO;
    // Text that is not a number counts as 0, and the slider bounds the result to its range. If
    // this moves the slider, its valueChanged runs slFlugencyChange, which stores the value and
    // rewrites the box.
    m_sliderFlugency->setValue(m_edFlugency->text().toInt(nullptr, 10));
}

void SourceFaceEffectsEditor::showFilterEnabled(bool on)
{
    for (QWidget* control : std::initializer_list<QWidget*>{m_sliderSoftening, m_sliderWhitening, m_btnCompare,
                                                            m_btnReset})
        control->setEnabled(on);
}

void SourceFaceEffectsEditor::onSkinFilterEnableChecked(bool on)
{
    {
        // Brings the checkbox into step when the slot is called directly, and the blocker keeps
        // toggled from entering this slot again.
        const QSignalBlocker hold(m_cbSkinFilterEnable);
        m_cbSkinFilterEnable->setChecked(on);
    }
    m_working.filterIsEnable = on;
    showFilterEnabled(on);
    call(m_calls.applyFilter);
}

void SourceFaceEffectsEditor::onSkinFilterSofteningSkinValueChanged(int value)
{
    m_labelSoftening->setText(QString::number(value));
    m_working.filterSofteningSkinValue = value;
    call(m_calls.applyFilter);
}

void SourceFaceEffectsEditor::onSkinFilterWhiteningValueChanged(int value)
{
    m_labelWhitening->setText(QString::number(value));
    m_working.filterWhiteningValue = value;
    call(m_calls.applyFilter);
}

// While held, the engine shows the source as if unfiltered; the working copy stays.
void SourceFaceEffectsEditor::onSkinFilterComparePressed()
{
    // The changes go into a copy, so releasing the button can bring back the user's values from
    // m_working. The filter is left switched on with both strengths at 0.
    AVSource unfiltered = m_working;
    unfiltered.filterIsEnable = true;
    unfiltered.filterSofteningSkinValue = 0;
    unfiltered.filterWhiteningValue = 0;
    if (m_calls.compareFilter)
        m_calls.compareFilter(unfiltered);
}

void SourceFaceEffectsEditor::onSkinFilterCompareReleased()
{
    if (m_calls.compareFilter)
        m_calls.compareFilter(m_working);
}

void SourceFaceEffectsEditor::onSkinFilterResetClicked()
{
    // When connected, moving the slider already runs its slot, which stores the value and calls
    // applyFilter. From 80 and 20, a reset therefore applies three times: once for each slider and
    // once at the end.
    m_sliderSoftening->setValue(kDefaultSoftening);
    m_labelSoftening->setText(QString::number(kDefaultSoftening));
    m_sliderWhitening->setValue(kDefaultWhitening);
    m_labelWhitening->setText(QString::number(kDefaultWhitening));
    // Written explicitly because a slider already at its default emits nothing, and the record
    // must hold the defaults in that case too. The filter's on or off state is not touched.
    m_working.filterSofteningSkinValue = kDefaultSoftening;
    m_working.filterWhiteningValue = kDefaultWhitening;
    call(m_calls.applyFilter);
}
