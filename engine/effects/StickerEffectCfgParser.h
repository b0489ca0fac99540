#pragma once

#include "effects/KivAesCrypto.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <gst/gst.h>

// Reads a sticker's configuration file into "effect" structures for the beauty-face element:
// a 2D configuration is enciphered JSON with an "effect" array, a 3D one plain JSON with an
// "effect3d" array. The structures belong to the parser until the next parse or its end.
class StickerEffectCfgParser {
public:
    StickerEffectCfgParser();
    ~StickerEffectCfgParser();
    StickerEffectCfgParser(const StickerEffectCfgParser&) = delete;
    StickerEffectCfgParser& operator=(const StickerEffectCfgParser&) = delete;

    // 0 not a configuration, 1 2D, 2 3D.
    int getParsedType(const QString& path);
    const QList<GstStructure*>& getParsedGstStructure(const int& id, const QString& path);

    // The key of the enciphered configurations, 16 characters; never logged.
    static void setConfigKey(const QByteArray& key);
    static QByteArray configKey();
    // A sticker's picture key as the beauty-face element expects it.
    static QByteArray getRealKey(const QString& text);

private:
    QByteArray readData(const QString& path);
    QByteArray decrypt(const QByteArray& data);
    void createStructure2D(const QByteArray& json, int id, const QString& folder);
    void createStructure3D(const QByteArray& json, int id, const QString& folder);
    void freeParsedGstStructure();

    KivAesCrypto mCrypto;
    QList<GstStructure*> mStructures;
};
