#include "effects/ClassDescriptionHelper.h"

#include "core/display/KivGstRenderer.h"
#include "core/param/KivGstMarqueeParam.h"
#include "core/param/KivGstTextParam.h"

#include "effects/KivGstAutoFramingParam.h"
#include "effects/KivGstBgRemovalChromaKeyParam.h"
#include "effects/KivGstBgRemovalRtxParam.h"
#include "effects/KivGstKeystoneCorrectionParam.h"

namespace ZuririVEV {

QString ClassDescriptionHelper::toString(const KivGstQuad& quad)
{
    return QStringLiteral("Top Left:[%1,%2] Top Right:[%3,%4] Bottom Left:[%5,%6] Bottom Right:[%7,%8]")
        .arg(quad.topLeft.x()).arg(quad.topLeft.y())
        .arg(quad.topRight.x()).arg(quad.topRight.y())
        .arg(quad.bottomLeft.x()).arg(quad.bottomLeft.y())
        .arg(quad.bottomRight.x()).arg(quad.bottomRight.y());
}

QString ClassDescriptionHelper::toString(const KivGstKeystoneCorrectionBaseParam* param)
{
    if (!param)
        return QStringLiteral("NULL");
    const auto* rotation = dynamic_cast<const KivGstKeystoneCorrectionRotationParam*>(param);
    if (!rotation)
        return QStringLiteral("Keystone Correction Type [%1]").arg(static_cast<int>(param->getType()));
    return QStringLiteral("Keystone Correction Type [Rotation]. Horizontal %1 Vertical %2")
        .arg(static_cast<double>(rotation->horizontal), 0, 'g', -1)
        .arg(static_cast<double>(rotation->vertical), 0, 'g', -1);
}

QString ClassDescriptionHelper::toString(const KivGstBgRemovalBaseParam* param)
{
    if (!param)
        return QStringLiteral("Input parameter is null.");
    const int type = param->getType();
    const int effect = param->getEffect(nullptr);
    if (const auto* key = dynamic_cast<const KivGstBgRemovalChromaKeyParam*>(param)) {
        const QColor color = key->getColor();
        return QStringLiteral("Type: %1, ColorRGB: %2 %3 %4, Similarity: %5, Smooth range: %6, "
                              "Color spill: %7, Effect: %8")
            .arg(type).arg(color.red()).arg(color.green()).arg(color.blue())
            .arg(key->getSimilarity()).arg(key->getSmoothRange()).arg(key->getColorSpill())
            .arg(effect);
    }
    if (const auto* rtx = dynamic_cast<const KivGstBgRemovalRtxParam*>(param))
        return QStringLiteral("Type: %1, AlphaThreshold: %2, Effect: %3")
            .arg(type).arg(rtx->getAlphaThreshold()).arg(effect);
    if (type == BG_REMOVAL_TYPE_VADEDIRA)
        return QStringLiteral("Type: %1, Effect: %2").arg(type).arg(effect);
    return QStringLiteral("Unknown background removal type %1").arg(type);
}

QString ClassDescriptionHelper::toString(const KivGstAutoFramingBaseParam* param)
{
    if (!param)
        return QStringLiteral("Input parameter is null.");
    const auto* vadedira = dynamic_cast<const KivGstAutoFramingVaDedIraParam*>(param);
    if (!vadedira)
        return QStringLiteral("Unknown auto-framing type %1").arg(static_cast<int>(param->getType()));
    return QStringLiteral("Type: %1, Mode: %2, Scaling ratio: %3")
        .arg(static_cast<int>(vadedira->getType()))
        .arg(static_cast<int>(vadedira->getMode()))
        .arg(vadedira->getScalingRatio());
}

QString ClassDescriptionHelper::toString(KivGstRenderer* renderer)
{
    if (!renderer)
        return QStringLiteral("NULL");
    return QStringLiteral("Renderer Type [%1]").arg(int(renderer->getType()));
}

QString ClassDescriptionHelper::toString(const KivGstTextParam& param)
{
    return QStringLiteral("family: %1, size: %2, text color: %3, outline: %4, outline color: %5, bold: %6, "
                          "italic: %7, horizontal alignment: %8, vertical alignment: %9")
        .arg(param.family)
        .arg(param.size)
        .arg(param.textColor)
        .arg(int(param.outline))
        .arg(param.outlineColor)
        .arg(int(param.bold))
        .arg(int(param.italic))
        .arg(int(param.horizontalAlignment))
        .arg(int(param.verticalAlignment));
}

QString ClassDescriptionHelper::toString(const KivGstMarqueeParam& param)
{
    return QStringLiteral("direction: %1, pixel per second %2").arg(param.direction).arg(param.pixelsPerSecond);
}

QString ClassDescriptionHelper::toString(const AR_METHOD& method)
{
    switch (method) {
    case AR_METHOD_BUILT_IN:
        return QStringLiteral("Built-In");
    case AR_METHOD_NVAR:
        return QStringLiteral("NVAR");
    }
    return QString();
}

QString ClassDescriptionHelper::toString(const KivGstArAvatarParam& param)
{
    return QStringLiteral("Method: %1").arg(toString(param.method));
}

} // namespace ZuririVEV
