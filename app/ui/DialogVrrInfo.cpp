/*
 * Builds the pop-up's form, whose setup puts in a translated default text, and lets setVrrInfo()
 * replace that text afterwards.
 */
#include "ui/DialogVrrInfo.h"

#include "ui/InfoDialogForms.h"

#include <QLabel>

DialogVrrInfo::DialogVrrInfo(QWidget* parent)
    : DialogInfoMessage(parent)
    , m_ui(new Ui_DialogVrrInfo)
{
    m_ui->setupUi(this);
}

DialogVrrInfo::~DialogVrrInfo()
{
    delete m_ui;
}

void DialogVrrInfo::setVrrInfo(const QString& text)
{
    m_ui->labelVrrInfo->setText(text);
}
