// The library page from a switch to it to its list drawn, over recordings lists of many entries:
// the clean-up of missing files, the category tree, the rows, and the clock stopped once the list's
// rows have been painted. "first" is
// a page built from its forms over a list file just written (nothing of it read before), as the
// first switch to the page finds it; "later" is the next switch to the same page. The two are taken
// in pairs, first then later, round after round, so that a drift of the machine's speed falls on both.

#include "library/LibraryFileFacts.h"
#include "library/SharePage.h"
#include "models/PlaybackListManager.h"
#include "ui/KivUiLoader.h"

#include <QApplication>

#include <gst/gst.h>
#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QListView>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QTimer>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

constexpr double kTargetSeconds = 0.1;

// Entries over 8 categories and 30 days, each with its file on disk, listed at its true size with
// the size and time the program notes; the list is written in one go (an entry at a time would
// rewrite the whole file each time).
void fillList(const QString& folder, int entries)
{
    QDir(folder).removeRecursively();
    QDir().mkpath(folder);
    QByteArray ini = QStringLiteral("[General]\nCurrentRecordPath=%1\nCurrentSnapshotPath=%1\n"
                                    "CurrentOrderByFile=0\nCurrentOrderByIncrDecr=0\n\n")
                         .arg(folder)
                         .toUtf8();
    for (int i = 0; i < entries; ++i) {
        const QString name = QStringLiteral("clip-%1").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(folder + name + QStringLiteral(".mp4"));
        if (file.open(QIODevice::WriteOnly))
            file.write(QByteArray(1500, 'x'));
        file.close();
        const qint64 modified = QFileInfo(file).lastModified().toMSecsSinceEpoch();
        ini += QStringLiteral("[VideoListGroup_%1]\nCategory=Category %2\nDate=2026/01/%3\nDateTime=12:00:00\n"
                              "FileBytes=1500\nFileModified=%6\nFormat=mp4\nFps=30\nLength=00:01:00\nName=%4\nNeedUpload=false\nPath=%5\n"
                              "Resolution=1920x1080\nSize=1 KB\nUploadedFacebook=false\nUploadedYoutube=false\n"
                              "VideoBitrate=8.0 Mbps\nVideoCodec=H.264\n\n")
                   .arg(1700000000 + i)
                   .arg(i % 8)
                   .arg(1 + i % 30, 2, 10, QLatin1Char('0'))
                   .arg(name, folder)
                   .arg(modified)
                   .toUtf8();
    }
    QFile list(PlaybackListManager::filePath());
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(ini);
}

// The page's two forms in a window of the main window's size, as the main window holds them.
struct Page {
    QWidget root;
    SharePage page;

    Page()
    {
        auto* layout = new QVBoxLayout(&root);
        KivUiLoader loader;
        layout->addWidget(loader.loadForm(QStringLiteral(":/ui/LeftbarShare.ui"), &root));
        layout->addWidget(loader.loadForm(QStringLiteral(":/ui/PageShare.ui"), &root));
        root.resize(1280, 800);
        if (qEnvironmentVariableIsSet("BENCH_PHASES"))
            std::printf("  forms loaded\n");
        QElapsedTimer binding;
        binding.start();
        page.setMainWindow(&root, nullptr);
        if (qEnvironmentVariableIsSet("BENCH_PHASES"))
            std::printf("  page bound in %.3f s\n", double(binding.nsecsElapsed()) / 1e9);
        page.setBar(&root);
        root.show();
    }
};

// Notes each paint of the list's rows, once it has been handled.
class PaintWatch : public QObject {
public:
    explicit PaintWatch(QWidget* rows) : mRows(rows) { rows->installEventFilter(this); }
    int painted = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != mRows || event->type() != QEvent::Paint)
            return false;
        // The paint itself first: the clock stops once the rows are drawn, not before.
        mRows->removeEventFilter(this);
        QCoreApplication::sendEvent(mRows, event);
        mRows->installEventFilter(this);
        ++painted;
        return true;
    }

private:
    QWidget* mRows;
};

// A switch to the page: its refresh, then the clock runs until the list's rows are drawn.
double switchTo(Page& shown, const QElapsedTimer& since)
{
    auto* rows = shown.root.findChild<QListView*>(QStringLiteral("listWidgetVideoList"));
    PaintWatch watch(rows->viewport());
    shown.page.refreshPlaybackList();
    rows->viewport()->update();
    QDeadlineTimer bound(60000);
    // Wakes the wait now and then, so that the bound holds when nothing else comes.
    QTimer wake;
    wake.start(100);
    while (watch.painted == 0 && !bound.hasExpired())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (watch.painted == 0)
        std::printf("  (the list was not drawn within 60 s)\n");
    return double(since.nsecsElapsed()) / 1e9;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// Waits until the page's background reading of the files has written what it found.
void settle(Page& shown)
{
    if (!QTest::qWaitFor([&] { return !shown.page.fileFacts()->busy(); }, 120000))
        std::printf("  (the files were still being read after 120 s)\n");
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    std::vector<int> sizes;
    for (int i = 2; i < argc; ++i)
        sizes.push_back(std::max(1, std::atoi(argv[i])));
    if (sizes.empty())
        sizes = {10, 100, 1000, 10000};
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    // The rows' thumbnails are read with GStreamer, as the program has it started.
    gst_init(nullptr, nullptr);
    QApplication::setApplicationName(QStringLiteral("Brevant Nova"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));
    PlaybackListManager::getInstance()->createPlaybckListFile();
    const QString folder = home.path() + QStringLiteral("/records/");

    std::printf("%-10s %-6s %10s %10s %10s  %s\n", "entries", "switch", "median s", "min s", "max s", "at most 0.100 s");
    for (const int entries : sizes) {
        std::vector<double> first;
        std::vector<double> later;
        int shownRows = 0;
        for (int round = 0; round < rounds; ++round) {
            fillList(folder, entries);
            QElapsedTimer since;
            since.start();
            auto shown = std::make_unique<Page>();
            if (qEnvironmentVariableIsSet("BENCH_PHASES"))
                std::printf("  forms bound in %.3f s\n", double(since.nsecsElapsed()) / 1e9);
            first.push_back(switchTo(*shown, since));
            settle(*shown);
            since.restart();
            later.push_back(switchTo(*shown, since));
            shownRows = int(shown->page.shownEntries().size());
            settle(*shown);
        }
        for (const auto& [name, values] : {std::pair{"first", &first}, std::pair{"later", &later}}) {
            const double mid = median(*values);
            std::printf("%-10d %-6s %10.3f %10.3f %10.3f  %s\n", entries, name, mid,
                        *std::min_element(values->begin(), values->end()),
                        *std::max_element(values->begin(), values->end()), mid <= kTargetSeconds ? "yes" : "no");
        }
        if (shownRows != entries)
            std::printf("  (the page showed %d rows of %d)\n", shownRows, entries);
    }
    return 0;
}
