// The library page's refresh over a recordings list of many entries: the clean-up of missing
// files, the category tree and the rows, as a switch to the library page runs them.

#include "library/SharePage.h"
#include "models/PlaybackListManager.h"
#include "ui/KivUiLoader.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLoggingCategory>
#include <QTemporaryDir>
#include <QVBoxLayout>
#include <QWidget>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

// Entries over 8 categories and 30 days, each with its file on disk; the list is written in one go
// (an entry at a time would rewrite the whole file each time).
void fillList(const QString& folder, int entries)
{
    QByteArray ini = QStringLiteral("[General]\nCurrentRecordPath=%1\nCurrentSnapshotPath=%1\n"
                                    "CurrentOrderByFile=0\nCurrentOrderByIncrDecr=0\n\n")
                         .arg(folder)
                         .toUtf8();
    for (int i = 0; i < entries; ++i) {
        const QString name = QStringLiteral("clip-%1").arg(i, 5, 10, QLatin1Char('0'));
        QFile file(folder + name + QStringLiteral(".mp4"));
        if (file.open(QIODevice::WriteOnly))
            file.write("x");
        ini += QStringLiteral("[VideoListGroup_%1]\nCategory=Category %2\nDate=2026/01/%3\nDateTime=12:00:00\n"
                              "Format=mp4\nFps=30\nLength=00:01:00\nName=%4\nNeedUpload=false\nPath=%5\n"
                              "Resolution=1920x1080\nSize=1.00 MB\nUploadedFacebook=false\nUploadedYoutube=false\n"
                              "VideoBitrate=8.0 Mbps\nVideoCodec=H.264\n\n")
                   .arg(1700000000 + i)
                   .arg(i % 8)
                   .arg(1 + i % 30, 2, 10, QLatin1Char('0'))
                   .arg(name, folder)
                   .toUtf8();
    }
    QFile list(PlaybackListManager::filePath());
    if (list.open(QIODevice::WriteOnly | QIODevice::Truncate))
        list.write(ini);
}

} // namespace

int main(int argc, char** argv)
{
    setenv("QT_NO_GLIB", "1", 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const int entries = argc > 2 ? std::max(1, std::atoi(argv[2])) : 2000;
    QTemporaryDir home;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    qputenv("HOME", QFile::encodeName(home.path()));
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Brevant Nova"));
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\n*.info=false"));

    const QString folder = home.path() + QStringLiteral("/records/");
    QDir().mkpath(folder);
    PlaybackListManager::getInstance()->createPlaybckListFile();
    fillList(folder, entries);

    QWidget root;
    auto* layout = new QVBoxLayout(&root);
    KivUiLoader loader;
    layout->addWidget(loader.loadForm(QStringLiteral(":/ui/LeftbarShare.ui"), &root));
    layout->addWidget(loader.loadForm(QStringLiteral(":/ui/PageShare.ui"), &root));
    SharePage page;
    page.bindPage(&root);
    page.setBar(&root);

    if (qEnvironmentVariableIsSet("BENCH_PHASES")) {
        PlaybackListManager* list = PlaybackListManager::getInstance();
        QElapsedTimer phase;
        phase.start();
        list->deleteNotExistsFile();
        std::printf("clean-up %.3f s\n", phase.restart() / 1e3);
        list->getAllVideoCategory();
        std::printf("tree %.3f s\n", phase.restart() / 1e3);
        list->getAllVideoInfo();
        std::printf("entries %.3f s\n", phase.restart() / 1e3);
        page.initialListViewItem();
        std::printf("rows %.3f s\n", phase.restart() / 1e3);
    }
    std::vector<double> seconds;
    for (int run = 0; run < runs; ++run) {
        QElapsedTimer timer;
        timer.start();
        page.refreshPlaybackList();
        QCoreApplication::processEvents();
        seconds.push_back(double(timer.nsecsElapsed()) / 1e9);
        std::printf("run %d: %d entries refreshed in %.3f s\n", run + 1, int(page.shownEntries().size()),
                    seconds.back());
    }
    std::sort(seconds.begin(), seconds.end());
    std::printf("median %.3f s (target at most 1 s on 2 cores)\n", seconds[seconds.size() / 2]);
    return 0;
}
