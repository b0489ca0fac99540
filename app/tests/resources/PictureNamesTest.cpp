// Every picture the application names in full (":/images/....png") is in its resources, so that no
// widget draws without its picture and logs "Could not create pixmap".
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>

#include <gtest/gtest.h>

namespace {

// Pictures the application names that are not drawn for it yet; each shows as an empty picture.
// Draw one (app/resources/draw_pictures.py), add it to the resources, and take it off this list.
const QSet<QString> kNotDrawnYet = {
    ":/images/component_btn_afro_select.png",
    ":/images/component_btn_black_cat_select.png",
    ":/images/component_btn_bow_select.png",
    ":/images/component_btn_crown_select.png",
    ":/images/component_btn_pic_cat_nose_select.png",
    ":/images/component_btn_pic_little_devil_select.png",
    ":/images/component_btn_pic_mask_select.png",
    ":/images/component_btn_pic_moustache_select.png",
    ":/images/component_btn_pic_pig_select.png",
    ":/images/component_btn_pic_pipe_select.png",
    ":/images/component_btn_pic_rabbit_ear_select.png",
    ":/images/component_btn_pic_shameful_face_select.png",
    ":/images/component_btn_pic_vampire_select.png",
    ":/images/component_btn_sunglasses_hat_select.png",
    ":/images/component_btn_toon_ears_select.png",
    ":/images/component_btn_wreath_select.png",
    ":/images/icon_device_rd47.png",
    ":/images/icon_device_rt61.png",
    ":/images/icon_device_rt62.png",
    ":/images/icon_device_sc52.png",
    ":/images/lb24_device_icon.png",
    ":/images/lb27_device_icon.png",
    ":/images/rm22_device_icon.png",
    ":/images/rt60b_device_icon.png",
    ":/images/sc54_device_icon.png",
    ":/images/sc54f_device_icon.png",
    ":/images/sc56_device_icon.png",
    ":/images/sc74_device_icon.png",
    ":/images/wc07_icon_n.png",
};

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
        if (kNotDrawnYet.contains(it.key()))
            continue;
        EXPECT_TRUE(QFile::exists(it.key())) << it.key().toStdString() << " named in " << it.value().toStdString();
    }
    for (const char* tab : {":/images/component_btn_tab_select.png", ":/images/component_btn_tab_unselect.png"})
        EXPECT_TRUE(QFile::exists(QString::fromLatin1(tab))) << tab;
}
