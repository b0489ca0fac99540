#pragma once

#include <QStringList>

#include <gst/gst.h>

// Pass-through stand-ins for effect elements that no installed plug-in provides: each carries
// the properties the engine sets on such elements and records every set as "name=value".
namespace KivTestPropertyElement {

// Registers the factory over identity once per process.
void registerElement(const char* factory);
// The sets recorded on an element, oldest first.
QStringList recordedSets(GstElement* element);
void clearRecordedSets(GstElement* element);
// The first element made by that factory inside a bin, at any depth; null when none.
GstElement* findIn(GstElement* bin, const char* factory);

} // namespace KivTestPropertyElement
