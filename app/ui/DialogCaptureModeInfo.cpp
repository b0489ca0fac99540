#include "ui/DialogCaptureModeInfo.h"

#include "ui/InfoDialogForms.h"
#include "ui/KivFontFit.h"

DialogCaptureModeInfo::DialogCaptureModeInfo(QWidget* parent)
    : DialogInfoMessage(parent)
    , m_ui(new Ui_DialogCaptureModeInfo)
{
    m_ui->setupUi(this);
    // The form's point sizes are meant at 72 dots per inch: at X11's 96 the texts overran their labels.
    KivFontFit::apply(this);
}

DialogCaptureModeInfo::~DialogCaptureModeInfo()
{
    delete m_ui;
}
