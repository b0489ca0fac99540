#pragma once

#include "effects/KivGstArAvatarParam.h"

#include <QString>

class KivGstRenderer;
class KivGstTextParam;
class KivGstMarqueeParam;

namespace ZuririVEV {

struct KivGstQuad;
class KivGstKeystoneCorrectionBaseParam;
class KivGstBgRemovalBaseParam;
class KivGstAutoFramingBaseParam;

// One-line descriptions of effect parameters for the engine log.
class ClassDescriptionHelper {
public:
    static QString toString(const KivGstQuad& quad);
    static QString toString(const KivGstKeystoneCorrectionBaseParam* param);
    static QString toString(const KivGstBgRemovalBaseParam* param);
    static QString toString(const KivGstAutoFramingBaseParam* param);
    static QString toString(KivGstRenderer* renderer);
    static QString toString(const KivGstTextParam& param);
    static QString toString(const KivGstMarqueeParam& param);
    static QString toString(const AR_METHOD& method);
    static QString toString(const KivGstArAvatarParam& param);
};

} // namespace ZuririVEV
