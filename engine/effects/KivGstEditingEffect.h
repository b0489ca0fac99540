#pragma once

// An effect that the editor attaches to a film: a flip or an orientation. The creator sets
// value right after construction.
class KivGstEditingEffect {
public:
    enum EFFECT_TYPE { EFFECT_TYPE_FLIP = 0, EFFECT_TYPE_ROTATE = 1 };

    explicit KivGstEditingEffect(EFFECT_TYPE type);
    virtual ~KivGstEditingEffect();

    EFFECT_TYPE type;
    int value = 0;
};

// value 1 mirrors horizontally, 2 vertically; any other value has no effect.
class KivGstFlipEffect : public KivGstEditingEffect {
public:
    KivGstFlipEffect();
    ~KivGstFlipEffect() override;
};

// value is an orientation code 1 to 15: quarter turns combined with mirrors.
class KivGstRotateEffect : public KivGstEditingEffect {
public:
    KivGstRotateEffect();
    ~KivGstRotateEffect() override;

    // Codes that turn the picture by an odd number of quarter turns.
    static bool swapsWidthAndHeight(int code);
};
