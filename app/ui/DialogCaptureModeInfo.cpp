#include "ui/DialogCaptureModeInfo.h"

#include "ui/InfoDialogForms.h"

DialogCaptureModeInfo::DialogCaptureModeInfo(QWidget* parent)
    : DialogInfoMessage(parent)
    , m_ui(new Ui_DialogCaptureModeInfo)
{
    m_ui->setupUi(this);
}

DialogCaptureModeInfo::~DialogCaptureModeInfo()
{
    delete m_ui;
}
