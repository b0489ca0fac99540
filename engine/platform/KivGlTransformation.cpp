/*
 * Serves the added properties from KivTransformationProperties, with ids counted from kFirstId in
 * both installing and access; an id it refuses ends in GObject's warning.
 */
#include "platform/KivGlTransformation.h"

#include "platform/KivTransformationProperties.h"

#include <gst/gst.h>

namespace {

// Ids above every property of gltransformation.
const guint kFirstId = 1000;

void setProperty(GObject* object, guint id, const GValue* value, GParamSpec* pspec)
{
    if (!KivTransformationProperties::set(object, id, kFirstId, value))
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
}

void getProperty(GObject* object, guint id, GValue* value, GParamSpec* pspec)
{
    if (!KivTransformationProperties::get(object, id, kFirstId, value))
        G_OBJECT_WARN_INVALID_PROPERTY_ID(object, id, pspec);
}

} // namespace

void KivGlTransformation::classInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    // GObject hands a property to the class that installed it, so gltransformation's own
    // properties still reach the handlers of gltransformation.
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    KivTransformationProperties::install(objectClass, kFirstId);
}
