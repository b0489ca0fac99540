// Every picture the application names in full (":/images/....png") is in its resources, so that no
// widget draws without its picture and logs "Could not create pixmap".
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Each full picture name in the application's sources, with the first file naming it.
QMap<QString, QString> namedPictures()
{
    static const QRegularExpression name(QStringLiteral(R"(:/images/[A-Za-z0-9_./-]+\.(?:png|jpg|gif|svg))"));
    QMap<QString, QString> names;
    const QString root = QStringLiteral(KIV_APP_SOURCE_DIR);
    for (QDirIterator it(root, {"*.cpp", "*.h", "*.ui", "*.qss"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();) {
        const QString path = it.next();
        if (path.startsWith(root + QStringLiteral("/tests/")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        for (auto match = name.globalMatch(text); match.hasNext();)
            names.insert(match.next().captured(0), path.mid(root.size() + 1));
    }
    return names;
}

} // namespace

TEST(PictureNames, EveryPictureTheApplicationNamesIsInItsResources)
{
    const QMap<QString, QString> names = namedPictures();
    ASSERT_GT(names.size(), 100) << "the sources were not found under " << KIV_APP_SOURCE_DIR;
    for (auto it = names.cbegin(); it != names.cend(); ++it) {
        EXPECT_TRUE(QFile::exists(it.key())) << it.key().toStdString() << " named in " << it.value().toStdString();
    }
    for (const char* tab : {":/images/component_btn_tab_select.png", ":/images/component_btn_tab_unselect.png"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(tab))) << tab;
}
