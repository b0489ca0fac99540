#pragma once

#include <QString>

// Where the application's data files (effects and their models) are: the installed data folder,
// or the build tree's when the program runs from there. BREVANT_NOVA_DATA_DIR overrides both.
namespace KivMediaResources {

QString dataFolder();
// "<data>/videoEffect/models/"
QString faceModelsFolder();
// "<data>/videoEffect/face/<name>/<name>.json"
QString faceEffectFile(const QString& name);

} // namespace KivMediaResources
