#pragma once

#include "models/AVSource.h"

#include <QString>

// What a canvas source that is not drawn tells the user, over the preview and on its row of the
// source list alike.
namespace SourceWarning {

// The mark beside a source that is not there, on its row and on its mixer strip.
inline constexpr const char kIcon[] = ":/images/component_pic_warning.png";

// By the source's kind and whether its file is still there; empty for kinds that say nothing.
QString unavailableText(const AVSource& source);

} // namespace SourceWarning
