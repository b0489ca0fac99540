/*
 * Translates source records into what the graph understands: overlay geometry, text style, film
 * play mode and chroma key settings. placementFor only fills an overlay and never touches the
 * graph, while editSourceContent and the keying methods send their values to it at once. Which
 * parts of a placement apply is decided by the flags in the kind's SourceKind row. The graph calls
 * address a source by its srcId, so the record must already have been created there.
 */
#include "media/KivMediaController.h"

#include "core/param/KivGstSourceInfo.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalEffect.h"
#include "media/KivMediaGraph.h"
#include "media/MediaCallChecks.h"
#include "models/SourceKind.h"

#include <QDebug>

namespace {

double alphaOf(const AVSource& source)
{
    // Transparency is a percentage and alpha its complement from 0 to 1: 0 gives 1.0, 25 gives
    // 0.75 and 100 gives 0.0. The divisor must stay a floating-point number, or an integer
    // transparency of 25 would be cut to 0 and give 1.0.
    return source.transparency / -100.0 + 1;
}

void placeAt(KivGstOverlayParam& overlay, const AVSource& source)
{
    overlay.x = source.x;
    overlay.y = source.y;
    overlay.width = source.width;
    overlay.height = source.height;
    // A zOrder of 0 or less counts as not set and keeps the value the caller's overlay already
    // has.
    if (source.zOrder > 0)
        overlay.zOrder = source.zOrder;
}

void turnAndCrop(KivGstOverlayParam& overlay, const AVSource& source)
{
    // Has to run first, because the crop conversion below reads the rotate and flip values written
    // here.
    AVSource::convertRotateFlip(source.rotateFlip, overlay.rotate, overlay.flip);
    // The QRect merely carries four margins and is no area. Built from two points, it hands right
    // and bottom back unchanged: a cropRight of 30 reads back as 30. The constructor taking width
    // and height would instead yield left + width - 1.
    const QRect margins = AVSource::convertCropRect(
        QRect(QPoint(source.cropLeft, source.cropTop), QPoint(source.cropRight, source.cropBottom)), overlay.rotate,
        overlay.flip);
    overlay.crop.left = margins.left();
    overlay.crop.top = margins.top();
    overlay.crop.right = margins.right();
    overlay.crop.bottom = margins.bottom();
}

void applyTextStyle(KivGstTextParam& param, const AVSource& source)
{
    param.text = source.text;
    param.family = source.textFamily;
    // The int conversion drops any fraction, so a size of 18.7 would become 18; outlineWidth is
    // treated alike.
    param.size = int(source.fontSize);
    param.textColor = source.textColor;
    param.outline = source.useOutline;
    param.outlineColor = source.outlineColor;
    param.outlineWidth = int(source.outlineWidth);
    param.bold = source.isBorder;
    param.italic = source.isItalic;
    param.horizontalAlignment = KivGstTextParam::HORIZONTAL_ALIGNMENT(source.textAlignH);
    param.verticalAlignment = KivGstTextParam::VERTICAL_ALIGNMENT(source.textAlignV);
}

void sendTextStyle(KivMediaGraph& graph, const AVSource& source)
{
    // Starts from the graph's current parameters, so that fields applyTextStyle does not write
    // keep their values.
    KivGstTextParam text = graph.getTextParam(source.srcId);
    applyTextStyle(text, source);
    graph.setTextParam(source.srcId, text);
}

// What a kind's record carries into its placement; a kind without a place (audio) has none.
const SourceKind* placementRowOf(int type)
{
    const SourceKind* kind = sourceKindOf(type);
    return kind && kind->placed ? kind : nullptr;
}

} // namespace

// Pushes changed content of an existing source to the graph. Only styled text and film kinds have
// content to send here; for other types the call does nothing.
void KivMediaController::editSourceContent(const AVSource& source)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "leave, graph is not exist!";
        return;
    }
    if (isStyledTextKind(source.type))
        sendTextStyle(*m_graph, source);
    if (isFilmKind(source.type))
        m_graph->setFilmPlayMode(source.srcId, FILM_PLAY_MODE(source.playbackMode));
}

// Fills the overlay from the record. A false answer leaves it untouched; otherwise only the fields
// enabled by the kind's row are written, so the caller's starting values remain for the rest, for
// instance alpha on a kind without the alpha flag.
bool KivMediaController::placementFor(const AVSource& source, KivGstOverlayParam& overlay)
{
    const SourceKind* row = placementRowOf(source.type);
    if (!row)
        return false;
    placeAt(overlay, source);
    if (row->turn)
        AVSource::convertRotateFlip(source.rotateFlip, overlay.rotate, overlay.flip);
    // turnAndCrop sets rotate and flip itself, so a kind with the crop flag gets its rotation even
    // without the turn flag.
    if (row->crop)
        turnAndCrop(overlay, source);
    if (row->alpha)
        overlay.alpha = alphaOf(source);
    return true;
}

// Places nothing and does not read the overlay: it logs the id and answers false.
bool KivMediaController::placeOutsideSource(int srcId, const KivGstOverlayParam&)
{
    qWarning() << Q_FUNC_INFO << "no scene to place source" << srcId;
    return false;
}

// Needs a graph, since applyKeyingTo dereferences the pointer at once; enableRemoveBackground
// checks this before calling.
bool KivMediaController::applyKeying(const AVSource& source)
{
    return applyKeyingTo(m_graph, source);
}

bool KivMediaController::applyKeyingTo(KivMediaGraph* graph, const AVSource& source)
{
    // With keying off the answer tells whether disabling worked, so true does not mean that a key
    // is active.
    if (!source.isKeyingEffects)
        return graph->disableRemoveBackground(source.srcId);
    ZuririVEV::KivGstBgRemovalChromaKeyParam param;
    param.setColor(source.backgroundColor);
    param.setSimilarity(source.similarity);
    param.setSmoothRange(source.smoothRange);
    param.setColorSpill(source.colorSpill);
    // The param receives a pointer to this local, so the effect must stay in scope until
    // enableRemoveBackground has returned.
    const ZuririVEV::KivGstBgRemovalTransparencyEffect effect;
    param.setEffect(&effect);
    const QColor key = source.backgroundColor;
    qDebug() << Q_FUNC_INFO << "source id:" << source.srcId << "is using chroma key" << "true"
             << "r:" << key.red() << "g:" << key.green() << "b:" << key.blue() << "similarity" << source.similarity
             << "smooth range" << source.smoothRange << "color spill" << source.colorSpill;
    const bool enabled = graph->enableRemoveBackground(source.srcId, &param);
    if (!enabled)
        qDebug() << Q_FUNC_INFO << "enable remove background failed!";
    return enabled;
}

// Checked entry to the keying code. Despite its name it also switches the removal off, when
// isKeyingEffects is false.
bool KivMediaController::enableRemoveBackground(AVSource* source)
{
    qDebug() << Q_FUNC_INFO << "entry";
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return false;
    }
    if (!source) {
        qCritical() << Q_FUNC_INFO << "Error: source is null!";
        return false;
    }
    // Only negative ids are refused; 0 passes as a source id.
    if (source->srcId < 0) {
        qCritical() << Q_FUNC_INFO << "Error: Source ID is wrong!";
        return false;
    }
    return applyKeying(*source);
}

// Returns no status: without a graph or with a negative id, info keeps what the caller put in, so
// it should be initialised beforehand.
void KivMediaController::getSourceInfo(int sourceId, KivGstSourceInfo& info)
{
    if (!m_graph) {
        qCritical() << Q_FUNC_INFO << "Error: Graph not exist!";
        return;
    }
    if (sourceId < 0) {
        qCritical() << Q_FUNC_INFO << "Error: Source ID is wrong!";
        return;
    }
    m_graph->getSourceInfo(sourceId, info);
}

// The limits come from a static function, so this and the two getters below work without a graph
// and always answer true.
bool KivMediaController::getSmoothRangeSettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step)
{
    ZuririVEV::KivGstBgRemovalChromaKeyParam::getSmoothRangeSetting(minimum, maximum, defaultValue, step);
    return true;
}

bool KivMediaController::getSimilaritySettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step)
{
    ZuririVEV::KivGstBgRemovalChromaKeyParam::getSimilaritySetting(minimum, maximum, defaultValue, step);
    return true;
}

bool KivMediaController::getColorSpillSettingOfChromaKey(int& minimum, int& maximum, int& defaultValue, int& step)
{
    ZuririVEV::KivGstBgRemovalChromaKeyParam::getColorSpillSetting(minimum, maximum, defaultValue, step);
    return true;
}
