/*
 * Builds a bare page from just the widgets the source operations need, found by object name, and
 * puts it in multiple preview mode. Tests load records with setSources, which rebuilds the list
 * rows from them, and then act on a row with selectRow. The rows have to exist before one is
 * selected, so setSources comes first.
 */
#include "SourcesTestPage.h"

#include "capture/MainPageTestAccess.h"

#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const char* const kButtons[] = {"btnAddDevice", "btnAddAudioInput", "btnIAddmage",   "btnAddText",
                                "btnAddFilm",   "btnAddCapture",    "btnAddChatRoom", "btnDeletePipSBar",
                                "btnEffectPipSBar", "btnEditPipSBar"};

} // namespace

SourcesTestPage::SourcesTestPage()
    : m_root(std::make_unique<QWidget>())
{
    auto* list = new QListWidget(m_root.get());
    list->setObjectName(QStringLiteral("listAVSource"));
    for (const char* name : kButtons)
        (new QPushButton(m_root.get()))->setObjectName(QLatin1String(name));
    auto* canvas = new QWidget(m_root.get());
    canvas->setObjectName(QStringLiteral("widgetCanvas"));
    new QVBoxLayout(canvas);
    setRootLayout(m_root.get());
    // The source operations work on the canvas of multiple mode, whose scene they save.
    MainPageTestAccess(*this).mode() = PREVIEW_MODE_MULTIPLE;
    changeState(PREVIEW_MODE_MULTIPLE, KIV_UI_STATE_PREVIEW, false);
}

void SourcesTestPage::setSources(const QList<AVSource>& sources)
{
    scene().assign(sources);
    rebuildAVSourceListWidget(false);
}

void SourcesTestPage::selectRow(int row)
{
    auto* list = widget<QListWidget>("listAVSource");
    list->setCurrentRow(row);
    // Setting the current row from code emits no click, so the click handler is called directly.
    // The row must exist, since item() returns null outside the list.
    onListSourceClicked(list->item(row));
}

AVSource makeSource(int type, int id, int zOrder, const QString& title)
{
    AVSource source;
    source.type = type;
    source.srcId = id;
    source.zOrder = zOrder;
    source.title = title;
    // The time grows with the id, so id 3 gets 1003 and records with different ids differ in time
    // too.
    source.createdTime = 1000 + id;
    return source;
}
