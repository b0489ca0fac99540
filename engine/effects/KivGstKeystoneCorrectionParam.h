/*
 * Carries keystone settings as small value objects behind one base class. Each concrete class
 * fixes its type tag in its constructors, so code that holds only a base pointer reads getType to
 * choose the cast and calls clone for a copy it owns. The perspective class holds the two inputs
 * of PerspectiveTransform::getInversePerspectiveMatrix.
 */
#pragma once

#include "effects/KivGstEffectTypes.h"
#include "effects/KivGstQuad.h"

#include <QRect>

#include <memory>

namespace ZuririVEV {

// A keystone correction: a rotation by two angles, or a perspective warp of a quad onto a
// rectangle. No value is validated.
class KivGstKeystoneCorrectionBaseParam {
public:
    virtual ~KivGstKeystoneCorrectionBaseParam() = default;
    virtual std::unique_ptr<KivGstKeystoneCorrectionBaseParam> clone() const = 0;
    KEYSTONE_CORRECTION_TYPE getType() const { return mType; }

protected:
    explicit KivGstKeystoneCorrectionBaseParam(KEYSTONE_CORRECTION_TYPE type) : mType(type) {}
    // Copying is protected so that a copy through a base reference, which would lose the derived
    // fields, does not compile outside the hierarchy; clone is the public route.
    KivGstKeystoneCorrectionBaseParam(const KivGstKeystoneCorrectionBaseParam&) = default;
    KivGstKeystoneCorrectionBaseParam& operator=(const KivGstKeystoneCorrectionBaseParam&) = default;

private:
    KEYSTONE_CORRECTION_TYPE mType;
};

class KivGstKeystoneCorrectionRotationParam : public KivGstKeystoneCorrectionBaseParam {
public:
    KivGstKeystoneCorrectionRotationParam()
        : KivGstKeystoneCorrectionBaseParam(KEYSTONE_CORRECTION_TYPE_ROTATION)
    {
    }
    KivGstKeystoneCorrectionRotationParam(float horizontalValue, float verticalValue)
        : KivGstKeystoneCorrectionBaseParam(KEYSTONE_CORRECTION_TYPE_ROTATION),
          horizontal(horizontalValue), vertical(verticalValue)
    {
    }
    KivGstKeystoneCorrectionRotationParam(const KivGstKeystoneCorrectionRotationParam&) = default;
    KivGstKeystoneCorrectionRotationParam& operator=(const KivGstKeystoneCorrectionRotationParam&) = default;
    std::unique_ptr<KivGstKeystoneCorrectionBaseParam> clone() const override
    {
        return std::make_unique<KivGstKeystoneCorrectionRotationParam>(*this);
    }

    float horizontal = 0.0f;
    float vertical = 0.0f;
};

class KivGstKeystoneCorrectionPerspectiveParam : public KivGstKeystoneCorrectionBaseParam {
public:
    // Leaves the four corners at (0, 0) and a rectangle of width 0, which
    // getInversePerspectiveMatrix rejects, so both must be set before use.
    KivGstKeystoneCorrectionPerspectiveParam()
        : KivGstKeystoneCorrectionBaseParam(KEYSTONE_CORRECTION_TYPE_PERSPECTIVE)
    {
    }
    KivGstKeystoneCorrectionPerspectiveParam(const KivGstQuad& quad, const QRect& outputRect)
        : KivGstKeystoneCorrectionBaseParam(KEYSTONE_CORRECTION_TYPE_PERSPECTIVE), mQuad(quad),
          mOutputRect(outputRect)
    {
    }
    KivGstKeystoneCorrectionPerspectiveParam(const KivGstKeystoneCorrectionPerspectiveParam&) = default;
    KivGstKeystoneCorrectionPerspectiveParam& operator=(const KivGstKeystoneCorrectionPerspectiveParam&) = default;
    std::unique_ptr<KivGstKeystoneCorrectionBaseParam> clone() const override
    {
        return std::make_unique<KivGstKeystoneCorrectionPerspectiveParam>(*this);
    }

    KivGstQuad getQuad() const { return mQuad; }
    // Like setOutputRect, reports true for any value; a degenerate shape shows up only when the
    // matrix is computed.
    bool setQuad(const KivGstQuad& quad)
    {
        mQuad = quad;
        return true;
    }
    QRect getOutputRect() const { return mOutputRect; }
    bool setOutputRect(const QRect& rect)
    {
        mOutputRect = rect;
        return true;
    }

private:
    KivGstQuad mQuad;
    // The matrix code takes the right edge as left + width - 1, so a rectangle at 0 that is 1920
    // wide ends at pixel 1919.
    QRect mOutputRect;
};

} // namespace ZuririVEV
