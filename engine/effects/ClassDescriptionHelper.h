#pragma once

#include <QString>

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
};

} // namespace ZuririVEV
