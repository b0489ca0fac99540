#pragma once

// The record of one file that post-editing wrote, as the library takes it in; post-editing owns it.
#include "postediting/PostEditingTypes.h"
