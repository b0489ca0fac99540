/*
 * Lays out a title over an OK and a Cancel button and sends their clicks to virtual handlers, so a
 * subclass decides what each one does. The record must be set before the buttons are used: one
 * copy is worked on and a second is kept for Cancel. In add mode OK offers the working copy to the
 * page, while in edit mode Cancel hands the kept copy back.
 */
#include "capture/dialogs/SourceDialogs.h"

#include "capture/page/MainPage.h"

#include <QCheckBox>
#include <QDebug>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

KivLeastSourceDialog::KivLeastSourceDialog(const QString& title, QWidget* parent)
    : KivDialog(parent)
{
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
    // The lambda makes a virtual call at click time, so a subclass's override runs although the
    // connection is made in the base constructor.
    connect(ok, &QPushButton::clicked, this, [this] { onOk(); });
    connect(cancel, &QPushButton::clicked, this, [this] { onCancel(); });
}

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
    m_source.type = type;
    // When the page refuses the record the dialog stays open.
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
    if (m_isAdd) {
        addThroughPage(m_type);
        return;
    }
    accept();
}

void KivLeastMediaDialog::onCancel()
{
    if (!m_isAdd && m_page) {
        // The page gets a local copy, so m_savedSource stays unchanged whatever the page does with
        // its argument.
        AVSource saved = m_savedSource;
        m_page->editAVSource(saved);
    }
    reject();
}

