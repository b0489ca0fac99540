/*
 * Supplies the picture side of a dialog whose shared work is left to FileSourceDialog: the
 * constructor hands over the path field and open button, the overrides give the texts, chooser
 * settings and source type, and the button slots forward to inherited methods.
 */
#include "capture/dialogs/DialogAddImage.h"

#include "ui_DialogAddImage.h"

DialogAddImage::DialogAddImage(QWidget* parent)
    : FileSourceDialog(parent)
    , m_ui(new Ui_DialogAddImage)
{
    m_ui->setupUi(this);
    // Must follow setupUi(), which creates both widgets.
    takeForm(m_ui->edImagePath, m_ui->btnOpenImage);
}

DialogAddImage::~DialogAddImage()
{
    delete m_ui;
}

QString DialogAddImage::dialogTitle(bool isAdd) const
{
    return isAdd ? tr("LAB_ADD_PHOTO") : tr("LAB_EDIT_PICTURE");
}

QString DialogAddImage::chooserFolder() const
{
    const QStringList folders = QStandardPaths::standardLocations(QStandardPaths::PicturesLocation);
    // first() needs a non-empty list, so a missing pictures location gives an empty string.
    return folders.isEmpty() ? QString() : folders.first();
}

QString DialogAddImage::chooserCaption() const
{
    return QStringLiteral("Open Image");
}

QString DialogAddImage::chooserFilter() const
{
    return QStringLiteral("Image Files (*.png *.jpg *.bmp)");
}

void DialogAddImage::finishSource(AVSource& source) const
{
    source.type = AVSource::IMAGE;
}

void DialogAddImage::on_btnOpenImage_clicked()
{
    chooseFile();
}

void DialogAddImage::on_btnOk_clicked()
{
    addOrClose();
}

void DialogAddImage::on_btnCancel_clicked()
{
    cancel();
}
