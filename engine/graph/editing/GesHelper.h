#pragma once

#include "effects/KivGstEditingEffect.h"

#include <QList>
#include <QString>

#include <ges/ges.h>

// Turns the editor's film effects into GES effects on a timeline clip.
class GesHelper {
public:
    // Adds one GES effect per usable entry, in list order; the entries stay the caller's.
    static void applyClipEffects(GESClip* clip, QList<KivGstEditingEffect*> effects);
    // The bin description of one entry for the processor architecture; empty when it has none.
    static QString effectDescription(const KivGstEditingEffect& effect, int architecture);
};
