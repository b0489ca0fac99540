#pragma once

#include <QString>

// The dark look the picture, video and screen-capture dialogs share, their rotate and flip buttons
// drawn as pictures.
QString sourceDialogLooks();
