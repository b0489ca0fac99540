#include "library/DialogFileRemove.h"

#include "library/LibraryDialogFrame.h"
#include "library/SharePage.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

DialogFileRemove::DialogFileRemove(QWidget* parent) : KivDialog(parent)
{
    const LibraryDialogFrame frame = LibraryDialogFrame::build(this, mTitleBar);
    frame.title->setText(tr("LAB_POPUP_DELETE"));
    const struct {
        QLabel** label;
        const char* name;
    } labels[] = {{&mName, "labelName"}, {&mFormat, "labelFormat"}, {&mSize, "labelSize"}, {&mDuration, "labelDuration"}};
    for (const auto& row : labels) {
        *row.label = new QLabel(this);
        (*row.label)->setObjectName(QLatin1String(row.name));
        frame.content->addWidget(*row.label);
    }
    connect(frame.ok, &QPushButton::clicked, this, &DialogFileRemove::on_btnOk_clicked);
}

void DialogFileRemove::initFileRemoveData(SharePage* page, QString name, QString format, QString size,
                                          QString duration)
{
    mPage = page;
    mName->setText(name);
    mFormat->setText(format);
    mSize->setText(size);
    mDuration->setText(duration);
}

void DialogFileRemove::on_btnOk_clicked()
{
    close();
    if (mPage)
        mPage->fileDeleteCallback();
}
