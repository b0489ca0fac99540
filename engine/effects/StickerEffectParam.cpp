/*
 * Asks a short-lived parser for the file's kind, relying on its results 0, 1 and 2 matching
 * EFFECT_TYPE, and formats the fields as text.
 */
#include "effects/StickerEffectParam.h"

#include "effects/StickerEffectCfgParser.h"

StickerEffectParam::StickerEffectParam(int id, const QString& file) : mId(id), mFile(file)
{
    StickerEffectCfgParser parser;
    mType = static_cast<EFFECT_TYPE>(parser.getParsedType(file));
}

QString StickerEffectParam::toString() const
{
    return QStringLiteral("id: %1, enanle %2, index file: %3, type: %4")
        .arg(mId).arg(mEnabled ? 1 : 0).arg(mFile).arg(static_cast<int>(mType));
}
