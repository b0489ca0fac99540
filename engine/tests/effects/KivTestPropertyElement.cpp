#include "KivTestPropertyElement.h"

#include "KivTestChains.h"

#include "platform/KivPlatformElements.h"

namespace {

struct PropertySpec {
    const char* name;
    GType type;
};

const PropertySpec kProperties[] = {
    {"gpu-type", G_TYPE_INT},
    {"remove-effect", G_TYPE_INT},
    {"quality", G_TYPE_INT},
    {"alpha-threshold", G_TYPE_INT},
    {"background-removal-mode", G_TYPE_INT},
    {"background-removal-blur-strength", G_TYPE_INT},
    {"auto-framing-mode", G_TYPE_INT},
    {"background-remove-mode", G_TYPE_INT},
    {"background-remove-threshold", G_TYPE_INT},
    {"enable-auto-framing", G_TYPE_BOOLEAN},
    {"enable-background-removal", G_TYPE_BOOLEAN},
    {"enable-alpha-threshold", G_TYPE_BOOLEAN},
    {"enable-background-remove", G_TYPE_BOOLEAN},
    {"use-background-remove-threshold", G_TYPE_BOOLEAN},
    {"cache-folder", G_TYPE_STRING},
    {"background-image", G_TYPE_STRING},
    {"background-remove-model", G_TYPE_STRING},
    {"scaling-ratio", G_TYPE_DOUBLE},
    {"background-remove-blur-strength", G_TYPE_DOUBLE},
    {"effect-cfg", G_TYPE_NONE}, // a GstStructure
    {"uniforms", G_TYPE_NONE},
};

constexpr guint kFirstId = 1000;

GQuark recordKey()
{
    return g_quark_from_static_string("kiv-test-recorded-sets");
}

QStringList* records(GObject* object)
{
    auto* list = static_cast<QStringList*>(g_object_get_qdata(object, recordKey()));
    if (!list) {
        list = new QStringList;
        g_object_set_qdata_full(object, recordKey(), list,
                                [](gpointer data) { delete static_cast<QStringList*>(data); });
    }
    return list;
}

GParamSpec* paramFor(const PropertySpec& spec)
{
    const auto flags = GParamFlags(G_PARAM_READWRITE | G_PARAM_STATIC_STRINGS);
    switch (spec.type) {
    case G_TYPE_INT:
        return g_param_spec_int(spec.name, spec.name, spec.name, G_MININT, G_MAXINT, 0, flags);
    case G_TYPE_BOOLEAN:
        return g_param_spec_boolean(spec.name, spec.name, spec.name, FALSE, flags);
    case G_TYPE_STRING:
        return g_param_spec_string(spec.name, spec.name, spec.name, nullptr, flags);
    case G_TYPE_DOUBLE:
        return g_param_spec_double(spec.name, spec.name, spec.name, -G_MAXDOUBLE, G_MAXDOUBLE, 0, flags);
    default:
        return g_param_spec_boxed(spec.name, spec.name, spec.name, GST_TYPE_STRUCTURE, flags);
    }
}

void setProperty(GObject* object, guint, const GValue* value, GParamSpec* spec)
{
    g_autofree gchar* text = gst_value_serialize(value);
    records(object)->append(QStringLiteral("%1=%2").arg(QString::fromUtf8(spec->name),
                                                        QString::fromUtf8(text ? text : "")));
}

void getProperty(GObject*, guint, GValue*, GParamSpec*)
{
}

void recordingClassInit(gpointer klass, gpointer)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setProperty;
    objectClass->get_property = getProperty;
    guint id = kFirstId;
    for (const PropertySpec& spec : kProperties)
        g_object_class_install_property(objectClass, id++, paramFor(spec));
}

} // namespace

void KivTestPropertyElement::registerElement(const char* factory)
{
    if (GstElementFactory* existing = gst_element_factory_find(factory)) {
        gst_object_unref(existing);
        return;
    }
    gst_element_register(nullptr, factory, GST_RANK_NONE,
                         KivPlatformElements::standInType({factory, "identity", recordingClassInit}));
}

QStringList KivTestPropertyElement::recordedSets(GstElement* element)
{
    return *records(G_OBJECT(element));
}

void KivTestPropertyElement::clearRecordedSets(GstElement* element)
{
    records(G_OBJECT(element))->clear();
}

GstElement* KivTestPropertyElement::findIn(GstElement* bin, const char* factory)
{
    return childOfFactory(bin, factory);
}
