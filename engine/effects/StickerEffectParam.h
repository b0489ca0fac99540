#pragma once

#include <QString>

// A sticker the application created: its id, configuration file, switch and kind.
class StickerEffectParam {
public:
    enum EFFECT_TYPE {
        EFFECT_TYPE_NONE = 0,
        EFFECT_TYPE_2D = 1,
        EFFECT_TYPE_3D = 2,
    };

    // The kind is read from the file once, here.
    StickerEffectParam(int id, const QString& file);

    int getId() const { return mId; }
    void enableEffect(bool enable) { mEnabled = enable; }
    bool isEnabled() const { return mEnabled; }
    QString getFile() const { return mFile; }
    EFFECT_TYPE getType() const { return mType; }
    QString toString() const;

private:
    int mId;
    bool mEnabled = false;
    QString mFile;
    EFFECT_TYPE mType = EFFECT_TYPE_NONE;
};
