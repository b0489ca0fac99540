#pragma once

#include "core/types/KivGstTypes.h"

#include <QSize>

typedef struct _GstElement GstElement;

// The transformation element of the output, then a caps filter that keeps the source's size, as one
// bin added to the pipeline. Null, with the line logged, for an unknown output or a failed build;
// element receives the transformation element.
GstElement* createTransformationBin(VIDEO_OUTPUT output, const QSize& size, GstElement* pipeline,
                                    GstElement** element);
