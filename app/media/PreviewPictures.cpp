/*
 * Manages the one picture that can lie over the video, shared by the warning icon, the Macrovision
 * icon and the free image. m_imageShown tells whether the slot is taken: drawing sets it, removal
 * clears it, and updates require it. It does not record who drew the picture, so a removal through
 * one route also clears a picture drawn through another. Public slot operations do nothing while
 * the graph is missing or still starting.
 */
#include "media/PreviewPictures.h"

#include "media/KivMediaGraph.h"
#include "media/MediaCallChecks.h"
#include "platform/KivRuntimeFolder.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QImage>

namespace {

constexpr int kIconSideLimit = 512;
// Fixed place and size, whatever the video's size: x from 150 to 549 and y from 45 to 444.
const QRect kMacrovisionRect(150, 45, 400, 400);

} // namespace

// Both arguments are kept as references and read again at each call, so the variables behind them
// must outlive this object.
PreviewPictures::PreviewPictures(KivMediaGraph* const& graph, const bool& starting)
    : m_graph(graph)
    , m_graphStarting(starting)
{
}

// The refusals every picture operation shares; false when the picture slot may not be touched.
bool PreviewPictures::imageSlotUsable(const char* function) const
{
    if (!m_graph) {
        qCritical() << function << "graph is not exist!";
        return false;
    }
    if (m_graphStarting) {
        qCritical() << function << "graph is running!";
        return false;
    }
    return true;
}

// The engine reads the picture from a file: one private copy, replaced by every draw, written as
// an RGBA PNG, the one kind of PNG the engine's overlay reads (the flash picture is grey). A
// picture that could not be copied is not drawn and not marked as shown.
bool PreviewPictures::drawPictureFile(const QString& file, const QRect& rect, double alpha)
{
    const QString folder = KivRuntimeFolder::path();
    if (folder.isEmpty()) {
        qCritical() << Q_FUNC_INFO << "no private folder for the picture";
        return false;
    }
    const QString copy = QDir(folder).filePath(QStringLiteral("temp.png"));
    // The old copy goes first, so that a failed load or save cannot leave the previous picture
    // under the name the engine reads.
    QFile::remove(copy);
    const QImage picture(file);
    if (picture.isNull() || !picture.convertToFormat(QImage::Format_ARGB32).save(copy, "PNG")) {
        qCritical() << Q_FUNC_INFO << "cannot copy picture" << file;
        return false;
    }
    qDebug() << Q_FUNC_INFO << "full file name:" << copy;
    m_graph->drawImage(copy, rect, alpha);
    m_imageShown = true;
    return true;
}

// The largest centred square that fits the area, with sides of at most 512. An area of 1920x1080
// at the origin gives 512x512 at (704, 284); one of 300x200 at (10, 20) gives 200x200 at (60, 20).
QRect PreviewPictures::warningIconSquare(const QRect& area)
{
    const int side = qMin(qMin(area.width(), area.height()), kIconSideLimit);
    return QRect(area.left() + (area.width() - side) / 2, area.top() + (area.height() - side) / 2, side, side);
}

void PreviewPictures::showWarningIcon(bool show, const QString& icon, const QRect& area)
{
    if (!imageSlotUsable(Q_FUNC_INFO))
        return;
    // Hiding comes before the area test because it needs no area. Hiding when nothing is shown is
    // accepted in silence, so callers may repeat it.
    if (!show) {
        if (m_imageShown) {
            m_graph->stopDrawImage();
            m_imageShown = false;
            qDebug() << Q_FUNC_INFO << "removed warning icon";
        }
        return;
    }
    if (area == QRect()) {
        qWarning() << Q_FUNC_INFO << "border not exist!";
        return;
    }
    const QRect square = warningIconSquare(area);
    // With a picture already up, only its place and size change; the icon argument is not read, so
    // a different icon needs a hide first.
    if (m_imageShown) {
        updateWarningIcon(square);
        return;
    }
    if (drawPictureFile(icon, square, 1.0))
        qDebug() << Q_FUNC_INFO << "added warning icon";
}

void PreviewPictures::updateWarningIcon(const QRect& rect)
{
    qDebug() << Q_FUNC_INFO << "rect:" << rect;
    if (!imageSlotUsable(Q_FUNC_INFO) || !MediaCallChecks::area(Q_FUNC_INFO, rect))
        return;
    if (!m_imageShown) {
        qWarning() << Q_FUNC_INFO << "warning icon is not exist!";
        return;
    }
    m_graph->updateImageOverlayParam(rect, 1.0);
}

// Returns true only if this call drew the picture. An occupied slot gives false and leaves the
// present picture as it is.
bool PreviewPictures::showMacrovisionWarningIcon(const QString& file)
{
    if (!imageSlotUsable(Q_FUNC_INFO) || m_imageShown)
        return false;
    if (!drawPictureFile(file, kMacrovisionRect, 1.0))
        return false;
    qDebug() << Q_FUNC_INFO << "added warning icon";
    return true;
}

// Returns true only if a picture was really removed, so a second call in a row gives false.
bool PreviewPictures::hideMacrovisionWarningIcon()
{
    if (!imageSlotUsable(Q_FUNC_INFO) || !m_imageShown)
        return false;
    m_graph->stopDrawImage();
    m_imageShown = false;
    return true;
}

void PreviewPictures::createImageOnVideo(const QRect& rect, const QString& file, float opacity)
{
    qDebug() << Q_FUNC_INFO << "entry, rect:" << rect << "icon path:" << file << "opacity:" << opacity;
    // The file is tested last, so the disk is read only when the other arguments are good.
    if (!imageSlotUsable(Q_FUNC_INFO) || !MediaCallChecks::area(Q_FUNC_INFO, rect) ||
        !MediaCallChecks::opacity(Q_FUNC_INFO, opacity) || !MediaCallChecks::existingFile(Q_FUNC_INFO, file))
        return;
    // A shown picture is not replaced: it has to be removed before another can be created.
    if (m_imageShown) {
        qCritical() << Q_FUNC_INFO << "image exist!";
        return;
    }
    if (drawPictureFile(file, rect, opacity))
        qDebug() << Q_FUNC_INFO << "create image";
}

// Sets place and opacity together, so a caller changing one must pass the other's current value
// again. The picture file itself is not reloaded.
void PreviewPictures::updateImageOnVideo(const QRect& rect, float opacity)
{
    qDebug() << Q_FUNC_INFO << "rect:" << rect << "opacity:" << opacity;
    if (!imageSlotUsable(Q_FUNC_INFO) || !MediaCallChecks::area(Q_FUNC_INFO, rect) ||
        !MediaCallChecks::opacity(Q_FUNC_INFO, opacity))
        return;
    if (!m_imageShown) {
        qCritical() << Q_FUNC_INFO << "image not found!";
        return;
    }
    m_graph->updateImageOverlayParam(rect, opacity);
}

void PreviewPictures::removeImageOnVideo()
{
    if (!imageSlotUsable(Q_FUNC_INFO))
        return;
    // Unlike hiding the warning icon, removing a picture that is not there is logged as an error.
    if (!m_imageShown) {
        qCritical() << Q_FUNC_INFO << "image not found!";
        return;
    }
    m_graph->stopDrawImage();
    m_imageShown = false;
    qDebug() << Q_FUNC_INFO << "removed image";
}
