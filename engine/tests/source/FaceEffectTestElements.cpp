/*
 * Registers three GStreamer element types at run time, with properties taken from tables, and
 * records what is written to them. typeOf registers a type on first use and classInit installs its
 * tables; from then on GObject hands accepted writes to setFaceProperty, which adds a log line and
 * keeps a copy of the value for getFaceProperty. Log and values hang on the element as object data
 * and are freed with it. One mutex guards both for all elements.
 */
#include "FaceEffectTestElements.h"

#include <QMutex>

#include <vector>

namespace {

enum class Kind { Bool, Int, Double, String, Structure };

struct FaceProperty {
    // Must live as long as the process: GLib keeps the pointer without copying, and the name later
    // serves as a hash table key.
    const char* name;
    Kind kind;
    // Leaves out the readable flag, so GObject itself refuses a read and getFaceProperty is not
    // reached.
    bool writeOnly;
};

const std::vector<FaceProperty> kLandmarkProperties = {
    {"enable-face-landmark-detection", Kind::Bool, false},
    {"flip-mode", Kind::Int, false},
    {"face-detect-performance", Kind::Int, false},
    {"face-detect-interval", Kind::Int, false},
    {"res-folder", Kind::String, false},
};

const std::vector<FaceProperty> kGlBeautyProperties = {
    {"enable-beauty-face", Kind::Bool, false},  {"soften-skin", Kind::Int, false},
    {"skin-alpha", Kind::Int, false},           {"effect-cfg", Kind::Structure, true},
    {"remove-effect", Kind::Int, true},         {"face-landmark-info", Kind::Structure, true},
};

const std::vector<FaceProperty> kVulkanOnlyProperties = {
    {"effect-3d-cfg", Kind::Structure, true},
    {"remove-effect-3d", Kind::Int, true},
    {"use-custom-background-color", Kind::Bool, false},
    {"effect-3d-backgroundcolor-alpha", Kind::Double, false},
    {"effect-3d-backgroundcolor-blue", Kind::Double, false},
    {"effect-3d-backgroundcolor-green", Kind::Double, false},
    {"effect-3d-backgroundcolor-red", Kind::Double, false},
    {"enable-nvar-face-landmark-detection", Kind::Bool, false},
};

// Lies far above the running ids from installProperties, which reach 14 for the Vulkan type (8 + 6
// table rows), so the two cannot collide.
constexpr guint kSupportsNvidiaAr = 1000;
// Not recursive. valuesOf and logOf create their data on first use without locking, so their
// callers must hold it.
QMutex sLogLock;

GQuark logKey()
{
    return g_quark_from_static_string("kiv-test-property-log");
}

GQuark valuesKey()
{
    return g_quark_from_static_string("kiv-test-property-values");
}

GParamSpec* makeSpec(const FaceProperty& spec)
{
    const auto flags = GParamFlags((spec.writeOnly ? G_PARAM_WRITABLE : G_PARAM_READWRITE)
                                   | G_PARAM_STATIC_STRINGS);
    switch (spec.kind) {
    case Kind::Bool:
        return g_param_spec_boolean(spec.name, spec.name, spec.name, FALSE, flags);
    case Kind::Int:
        return g_param_spec_int(spec.name, spec.name, spec.name, G_MININT, G_MAXINT, 0, flags);
    case Kind::Double:
        // Only 0.0 to 1.0 is accepted: GObject refuses 1.5 with a warning before the setter runs,
        // so it leaves no log line.
        return g_param_spec_double(spec.name, spec.name, spec.name, 0.0, 1.0, 0.0, flags);
    case Kind::String:
        return g_param_spec_string(spec.name, spec.name, spec.name, nullptr, flags);
    case Kind::Structure:
        return g_param_spec_boxed(spec.name, spec.name, spec.name, GST_TYPE_STRUCTURE, flags);
    }
    return nullptr;
}

QString valueText(const GValue* value)
{
    // The generic GLib text of a boxed value shows little more than its address, so structures are
    // written out by GStreamer. Other values use the GLib form: TRUE for a boolean, quotes around
    // a string.
    if (G_VALUE_HOLDS(value, GST_TYPE_STRUCTURE)) {
        const GstStructure* structure = gst_value_get_structure(value);
        if (!structure)
            return "null";
        g_autofree gchar* text = gst_structure_to_string(structure);
        return QString::fromUtf8(text);
    }
    g_autofree gchar* text = g_strdup_value_contents(value);
    return QString::fromUtf8(text);
}

GHashTable* valuesOf(GObject* object)
{
    auto* values = static_cast<GHashTable*>(g_object_get_qdata(object, valuesKey()));
    if (!values) {
        // Keys are not freed, as they belong to the property specs. Values are unset before the
        // free so that strings and structures inside them are released too.
        values = g_hash_table_new_full(g_str_hash, g_str_equal, nullptr, [](gpointer value) {
            g_value_unset(static_cast<GValue*>(value));
            g_free(value);
        });
        g_object_set_qdata_full(object, valuesKey(), values, GDestroyNotify(g_hash_table_unref));
    }
    return values;
}

QStringList* logOf(GObject* object)
{
    auto* log = static_cast<QStringList*>(g_object_get_qdata(object, logKey()));
    if (!log) {
        log = new QStringList;
        g_object_set_qdata_full(object, logKey(), log,
                                [](gpointer data) { delete static_cast<QStringList*>(data); });
    }
    return log;
}

void setFaceProperty(GObject* object, guint, const GValue* value, GParamSpec* spec)
{
    QMutexLocker locker(&sLogLock);
    // Setting flip-mode to 1 and then 2 logs "flip-mode=1" and "flip-mode=2", while the table
    // below keeps only the 2.
    logOf(object)->append(QString("%1=%2").arg(spec->name, valueText(value)));
    // g_value_init needs zeroed memory, and g_value_copy needs a target that already has the type.
    auto* copy = g_new0(GValue, 1);
    g_value_init(copy, G_VALUE_TYPE(value));
    g_value_copy(value, copy);
    g_hash_table_replace(valuesOf(object), const_cast<gchar*>(spec->name), copy);
}

void getFaceProperty(GObject* object, guint id, GValue* value, GParamSpec* spec)
{
    // This flag is never set as a property, so it comes from plain object data; an element without
    // that data reads as FALSE.
    if (id == kSupportsNvidiaAr) {
        g_value_set_boolean(value, GPOINTER_TO_INT(g_object_get_data(object, "supports-nv-ar")));
        return;
    }
    QMutexLocker locker(&sLogLock);
    auto* stored = static_cast<GValue*>(g_hash_table_lookup(valuesOf(object), spec->name));
    if (stored)
        g_value_copy(stored, value);
    else
        g_param_value_set_default(spec, value);
}

void installProperties(GObjectClass* objectClass, const std::vector<FaceProperty>& specs, guint& id)
{
    // The id is raised before use because GObject reserves 0. It is a reference, so a second table
    // carries on where the first stopped: 1 to 8, then 9 to 14.
    for (const FaceProperty& spec : specs)
        g_object_class_install_property(objectClass, ++id, makeSpec(spec));
}

// The values index both arrays in typeOf and reach classInit as class data, so their order must
// match the type names there.
enum class Element { Landmark, GlBeauty, VulkanBeauty };

void classInit(gpointer klass, gpointer data)
{
    auto* objectClass = G_OBJECT_CLASS(klass);
    objectClass->set_property = setFaceProperty;
    objectClass->get_property = getFaceProperty;
    guint id = 0;
    switch (static_cast<Element>(GPOINTER_TO_INT(data))) {
    case Element::Landmark:
        installProperties(objectClass, kLandmarkProperties, id);
        g_signal_new("face-landmark-info", G_TYPE_FROM_CLASS(klass), G_SIGNAL_RUN_LAST, 0, nullptr,
                     nullptr, nullptr, G_TYPE_NONE, 2, G_TYPE_INT, G_TYPE_POINTER);
        break;
    case Element::VulkanBeauty:
        installProperties(objectClass, kVulkanOnlyProperties, id);
        g_object_class_install_property(
            objectClass, kSupportsNvidiaAr,
            g_param_spec_boolean("support-nv-ar", "NV AR", "NVIDIA AR support", FALSE,
                                 GParamFlags(G_PARAM_READABLE | G_PARAM_STATIC_STRINGS)));
        // The Vulkan type also takes all the OpenGL properties, with ids following its own.
        [[fallthrough]];
    case Element::GlBeauty:
        installProperties(objectClass, kGlBeautyProperties, id);
        break;
    }
}

GType typeOf(Element element)
{
    static GType types[3] = {};
    static const char* names[3] = {"KivTestFaceLandmark", "KivTestGlBeautyFace",
                                   "KivTestVulkanBeautyFace"};
    const int index = int(element);
    static GMutex lock;
    // Makes the check and the registration one step, since a type name can be registered only once
    // in a process.
    g_mutex_lock(&lock);
    if (!types[index]) {
        GTypeQuery query;
        g_type_query(GST_TYPE_ELEMENT, &query);
        GTypeInfo info = {};
        // The types add no fields, so they reuse the sizes of GstElement.
        info.class_size = guint16(query.class_size);
        info.instance_size = guint16(query.instance_size);
        info.class_init = classInit;
        info.class_data = GINT_TO_POINTER(index);
        types[index] = g_type_register_static(GST_TYPE_ELEMENT, names[index], &info, GTypeFlags(0));
    }
    g_mutex_unlock(&lock);
    return types[index];
}

GstElement* make(Element element)
{
    auto* made = GST_ELEMENT(g_object_new(typeOf(element), nullptr));
    // A new element has a floating reference that the first bin would take over. Sinking it here
    // leaves the caller with a reference of its own to drop.
    gst_object_ref_sink(made);
    return made;
}

} // namespace

GstElement* FaceEffectTestElements::makeLandmark()
{
    return make(Element::Landmark);
}

GstElement* FaceEffectTestElements::makeGlBeautyFace()
{
    return make(Element::GlBeauty);
}

GstElement* FaceEffectTestElements::makeVulkanBeautyFace(bool supportsNvidiaAr)
{
    GstElement* element = make(Element::VulkanBeauty);
    g_object_set_data(G_OBJECT(element), "supports-nv-ar", GINT_TO_POINTER(supportsNvidiaAr));
    return element;
}

QStringList FaceEffectTestElements::propertyLog(GstElement* element)
{
    QMutexLocker locker(&sLogLock);
    return *logOf(G_OBJECT(element));
}

void FaceEffectTestElements::clearPropertyLog(GstElement* element)
{
    QMutexLocker locker(&sLogLock);
    // Empties the log only; the stored values stay and can still be read back.
    logOf(G_OBJECT(element))->clear();
}
