/*
 * Turns a sticker configuration file into a list of GstStructure objects, one per usable entry.
 * getParsedType reads the file and tells the two kinds apart, trying plain JSON before
 * deciphering; getParsedGstStructure then walks the matching array. Two field tables drive the
 * work: the same templates check an entry against its table, refuse file names outside the
 * sticker's folder and copy the values. An entry that fails is logged and skipped while the rest
 * go on. The parser owns the resulting structures. The configuration key is process-wide state
 * behind a mutex, to be set before a parser is constructed.
 */
#include "effects/StickerEffectCfgParser.h"

#include "core/logging/KivGstLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QMutex>

#include <cmath>
#include <limits>

#define KIV_LOG_MODULE "StickerEffectCfgParser"

namespace {

enum class Kind { String, Bool, Int, Double, File, Key };

// One field of an entry: read from the entry, its "position" or its "animation" object.
struct Field {
    // Null means the entry itself; otherwise the name also becomes a prefix in the structure, as
    // in "position/left".
    const char* group;
    const char* key;
    Kind kind;
    // Demands that the key is present, not that its value has the right type.
    bool required;
    double fallback; // for doubles that are always set; NaN leaves an absent field out
};

// NaN is not equal to itself, so a test for this marker has to use std::isnan rather than ==.
constexpr double kAbsent = std::numeric_limits<double>::quiet_NaN();

// The optional integers carry kAbsent, so a missing "time" stays out of the structure instead of
// arriving as 0.
const Field k2DFields[] = {
    {nullptr, "type", Kind::String, true, kAbsent},
    {nullptr, "repeat", Kind::Bool, true, kAbsent},
    {"position", "origin", Kind::String, true, kAbsent},
    {"position", "left", Kind::Int, true, kAbsent},
    {"position", "top", Kind::Int, true, kAbsent},
    {"position", "width", Kind::Int, true, kAbsent},
    {"position", "height", Kind::Int, true, kAbsent},
    {nullptr, "file", Kind::File, true, kAbsent},
    {nullptr, "flm0-16", Kind::Int, false, kAbsent},
    {nullptr, "time", Kind::Int, false, kAbsent},
    {nullptr, "ref-width", Kind::Int, false, kAbsent},
    {nullptr, "ref-height", Kind::Int, false, kAbsent},
    {"position", "left-range", Kind::Int, false, kAbsent},
    {"position", "top-range", Kind::Int, false, kAbsent},
};

// The placement numbers are optional in the file but present in the structure: without
// "scale-width" it gets 1.0, without "rotate-x" 0.0.
const Field k3DFields[] = {
    {nullptr, "type", Kind::String, true, kAbsent},
    {nullptr, "model", Kind::File, true, kAbsent},
    {nullptr, "uvmap", Kind::File, true, kAbsent},
    {"position", "anchor", Kind::String, true, kAbsent},
    {"position", "left", Kind::Double, false, 0.0},
    {"position", "top", Kind::Double, false, 0.0},
    {"position", "scale-width", Kind::Double, false, 1.0},
    {"position", "scale-height", Kind::Double, false, 1.0},
    {"position", "rotate-x", Kind::Double, false, 0.0},
    {"position", "rotate-y", Kind::Double, false, 0.0},
    {"position", "rotate-z", Kind::Double, false, 0.0},
};

// Both kinds need this key, so it stands outside the tables: hasRequiredKeys checks it, and the
// create methods set it after the table's fields.
const Field kDecryptKey{nullptr, "decrypt-key", Kind::Key, true, kAbsent};

struct Entry {
    QJsonObject root;
    QJsonObject position;
    QJsonObject animation;

    // The result refers into this entry, so the entry has to outlive its use. A non-null name
    // other than "position" selects the animation object.
    const QJsonObject& group(const char* name) const
    {
        if (!name)
            return root;
        return qstrcmp(name, "position") == 0 ? position : animation;
    }
};

QString fieldName(const Field& field)
{
    const QString key = QString::fromLatin1(field.key);
    return field.group ? QString::fromLatin1(field.group) + '/' + key : key;
}

// Stores the bytes as a bytestring variant, which ends at the first zero byte.
void setVariantBytes(GstStructure* structure, const char* name, const QByteArray& bytes)
{
    GValue value = G_VALUE_INIT;
    g_value_init(&value, G_TYPE_VARIANT);
    g_value_set_variant(&value, g_variant_new_bytestring(bytes.constData()));
    // The structure takes over the value's content, so no g_value_unset follows.
    gst_structure_take_value(structure, name, &value);
}

// The file a configuration names, inside the sticker's own folder; empty when the name (or a
// link it passes through) leads out of that folder.
QString fileInFolder(const QString& folder, const QString& name)
{
    const QString root = QDir::cleanPath(folder);
    // cleanPath folds ".." as text without consulting the disk, so links need the canonical
    // comparison further down.
    const QString path = QDir::cleanPath(QDir(root).filePath(name));
    // The added slash keeps siblings out: with root /a/cat, the name ../catalog/x.png cleans to
    // /a/catalog/x.png, which starts with /a/cat but not with /a/cat/. An empty name gives the
    // root itself and is refused too.
    if (QDir::isAbsolutePath(name) || !path.startsWith(root + '/'))
        return {};
    const QString canonicalRoot = QFileInfo(root).canonicalFilePath();
    const QString canonicalFolder = QFileInfo(path).dir().canonicalPath();
    const QString canonical = QFileInfo(path).canonicalFilePath();
    const auto inside = [&](const QString& p) { return p == canonicalRoot || p.startsWith(canonicalRoot + '/'); };
    // Canonical paths are empty for things that do not exist. Testing the folder apart from the
    // file still refuses a missing file whose directory links outside, while a missing file within
    // the folder passes.
    if ((!canonicalFolder.isEmpty() && !inside(canonicalFolder)) || (!canonical.isEmpty() && !inside(canonical)))
        return {};
    return path;
}

// Converts by the table's kind, not by the JSON type. A value of another type becomes an empty
// string, false, 0, or for doubles the table's fallback.
void setField(GstStructure* structure, const Field& field, const Entry& entry, const QString& folder)
{
    const QByteArray name = fieldName(field).toUtf8();
    const QJsonValue value = entry.group(field.group).value(QLatin1String(field.key));
    switch (field.kind) {
    case Kind::String:
        gst_structure_set(structure, name, G_TYPE_STRING, value.toString().toUtf8().constData(), nullptr);
        return;
    case Kind::File: {
        const QString path = fileInFolder(folder, value.toString());
        gst_structure_set(structure, name, G_TYPE_STRING, path.toUtf8().constData(), nullptr);
        return;
    }
    case Kind::Bool:
        gst_structure_set(structure, name, G_TYPE_BOOLEAN, value.toBool(), nullptr);
        return;
    case Kind::Int:
        // toInt gives 0 for a number with a fraction as well, so 12.5 is stored as 0.
        gst_structure_set(structure, name, G_TYPE_INT, value.toInt(), nullptr);
        return;
    case Kind::Double:
        gst_structure_set(structure, name, G_TYPE_DOUBLE, value.toDouble(field.fallback), nullptr);
        return;
    case Kind::Key:
        setVariantBytes(structure, name, StickerEffectCfgParser::getRealKey(value.toString()));
        return;
    }
}

bool hasField(const Field& field, const Entry& entry)
{
    return entry.group(field.group).contains(QLatin1String(field.key));
}

// Sets the fields of a table that are present, or always set with a fallback.
template <size_t N>
void setFields(GstStructure* structure, const Field (&fields)[N], const Entry& entry,
               const QString& folder)
{
    for (const Field& field : fields) {
        if (field.required || hasField(field, entry) || !std::isnan(field.fallback))
            setField(structure, field, entry, folder);
    }
}

template <size_t N>
bool filesInFolder(const Field (&fields)[N], const Entry& entry, const QString& folder)
{
    for (const Field& field : fields) {
        if (field.kind != Kind::File)
            continue;
        // A name that is not a string reads as empty, which fileInFolder refuses.
        const QString name = entry.group(field.group).value(QLatin1String(field.key)).toString();
        if (fileInFolder(folder, name).isEmpty()) {
            KIVLOG(LOG_LEVEL_WARNING, "\"%s\" of \"%s\" leaves the sticker folder, skip the effect",
                   field.key, name.toUtf8().constData());
            return false;
        }
    }
    return true;
}

template <size_t N>
bool hasRequiredKeys(const Field (&fields)[N], const Entry& entry)
{
    for (const Field& field : fields) {
        if (field.required && !hasField(field, entry))
            return false;
    }
    return hasField(kDecryptKey, entry);
}

// The animation of a 2D sticker moves it from an origin by a left and a top offset.
void set2DAnimation(GstStructure* structure, const QJsonObject& animation)
{
    if (animation.isEmpty() || !animation.contains(QLatin1String("origin")))
        return;
    const bool left = animation.contains(QLatin1String("left"));
    const bool top = animation.contains(QLatin1String("top"));
    if (left)
        gst_structure_set(structure, "animation/left", G_TYPE_INT, animation.value("left").toInt(), nullptr);
    if (top)
        gst_structure_set(structure, "animation/top", G_TYPE_INT, animation.value("top").toInt(), nullptr);
    // An origin without an offset is not written, so its presence tells that at least one offset
    // came with it.
    if (left || top)
        gst_structure_set(structure, "animation/origin", G_TYPE_STRING,
                          animation.value("origin").toString().toUtf8().constData(), nullptr);
}

// The structure of one sticker with its table's fields, or null when the entry lacks a key.
template <size_t N>
GstStructure* newEffectStructure(const Field (&fields)[N], const Entry& entry, const QString& folder)
{
    // Both checks run before the structure is allocated, so their early returns have nothing to
    // free.
    if (!hasRequiredKeys(fields, entry)) {
        KIVLOG(LOG_LEVEL_WARNING, "cannot get keys, skip the effect");
        return nullptr;
    }
    if (!filesInFolder(fields, entry, folder))
        return nullptr;
    GstStructure* structure = gst_structure_new_empty("effect");
    if (!structure) {
        KIVLOG(LOG_LEVEL_ERROR, "cannot create structure");
        return nullptr;
    }
    setFields(structure, fields, entry, folder);
    return structure;
}

QJsonArray entriesOf(const QByteArray& json, const char* arrayName)
{
    // Each step yields an empty value on failure, so malformed JSON, a missing array and an empty
    // array look alike. getParsedType relies on this when it tries enciphered bytes as JSON.
    return QJsonDocument::fromJson(json).object().value(QLatin1String(arrayName)).toArray();
}

Entry stickerEntryOf(const QJsonValue& value)
{
    // A value that is not an object becomes an entry of three empty objects, which hasRequiredKeys
    // turns down.
    const QJsonObject object = value.toObject();
    return {object, object.value("position").toObject(), object.value("animation").toObject()};
}

struct KeyState {
    QMutex lock;
    QByteArray key = QByteArrayLiteral("Tr4&pZ9m!Kx2Lw7e");
};

KeyState& keyState()
{
    // Constructed at first use, and once even when several threads arrive together.
    static KeyState state;
    return state;
}

} // namespace

// The key is fetched once, here; a later setConfigKey does not reach this parser.
StickerEffectCfgParser::StickerEffectCfgParser() : mCrypto(configKey())
{
}

StickerEffectCfgParser::~StickerEffectCfgParser()
{
    freeParsedGstStructure();
}

void StickerEffectCfgParser::setConfigKey(const QByteArray& key)
{
    QMutexLocker locker(&keyState().lock);
    keyState().key = key;
}

QByteArray StickerEffectCfgParser::configKey()
{
    QMutexLocker locker(&keyState().lock);
    // The return value is copied before the locker releases the mutex.
    return keyState().key;
}

QByteArray StickerEffectCfgParser::getRealKey(const QString& text)
{
    QByteArray key = text.toUtf8();
    // Halves the signed value of each byte in place: 'd' (100) becomes 50. The cast gives the same
    // result whether plain char is signed or not, so bytes from 0x80 up stay negative.
    for (char& byte : key)
        byte = static_cast<char>(static_cast<signed char>(byte) >> 1);
    return key;
}

// A file that cannot be opened and an empty one both give an empty array, which the callers treat
// as a read failure.
QByteArray StickerEffectCfgParser::readData(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to open file \"%s\"", path.toUtf8().constData());
        return {};
    }
    return file.readAll();
}

QByteArray StickerEffectCfgParser::decrypt(const QByteArray& data)
{
    const QByteArray plain = mCrypto.decrypt(data);
    if (plain.isEmpty())
        KIVLOG(LOG_LEVEL_ERROR, "failed to decrypt");
    return plain;
}

int StickerEffectCfgParser::getParsedType(const QString& path)
{
    const QByteArray data = readData(path);
    if (data.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to read data");
        return 0;
    }
    // The plain kind is tried first; enciphered bytes do not parse as JSON and fall through to
    // decryption.
    if (!entriesOf(data, "effect3d").isEmpty())
        return 2;
    const QByteArray plain = decrypt(data);
    if (plain.isEmpty())
        return 0;
    // Deciphered text that is not JSON or has no entries counts as no configuration.
    return entriesOf(plain, "effect").isEmpty() ? 0 : 1;
}

const QList<GstStructure*>& StickerEffectCfgParser::getParsedGstStructure(const int& id,
                                                                          const QString& path)
{
    // Runs before the read, so a failure cannot leave the previous file's structures in the list.
    // The caller of an earlier parse holds a reference to this same list and sees it emptied.
    freeParsedGstStructure();
    const QByteArray data = readData(path);
    if (data.isEmpty()) {
        KIVLOG(LOG_LEVEL_ERROR, "failed to read data");
        return mStructures;
    }
    // File names in the entries are resolved against the directory of the configuration file.
    const QString folder = QFileInfo(path).absolutePath();
    // getParsedType opens the file again by itself; the bytes read above are what the create
    // methods receive.
    const int type = getParsedType(path);
    if (type == 2) {
        createStructure3D(data, id, folder);
    } else if (type == 1) {
        const QByteArray plain = decrypt(data);
        if (!plain.isEmpty())
            createStructure2D(plain, id, folder);
    }
    return mStructures;
}

void StickerEffectCfgParser::createStructure2D(const QByteArray& json, int id, const QString& folder)
{
    for (const QJsonValue& value : entriesOf(json, "effect")) {
        const Entry entry = stickerEntryOf(value);
        GstStructure* structure = newEffectStructure(k2DFields, entry, folder);
        if (!structure)
            continue;
        set2DAnimation(structure, entry.animation);
        setField(structure, kDecryptKey, entry, folder);
        // Structures from one file share the caller's id.
        gst_structure_set(structure, "id", G_TYPE_INT, id, nullptr);
        mStructures << structure;
    }
}

void StickerEffectCfgParser::createStructure3D(const QByteArray& json, int id, const QString& folder)
{
    for (const QJsonValue& value : entriesOf(json, "effect3d")) {
        const Entry entry = stickerEntryOf(value);
        GstStructure* structure = newEffectStructure(k3DFields, entry, folder);
        if (!structure)
            continue;
        setField(structure, kDecryptKey, entry, folder);
        if (!entry.animation.isEmpty()) {
            // Unlike the 2D kind, the whole animation object goes out as one JSON string.
            // gst_structure_set copies the text, so the local array may go out of scope.
            const QByteArray animation = QJsonDocument(entry.animation).toJson(QJsonDocument::Compact);
            gst_structure_set(structure, "animation", G_TYPE_STRING, animation.constData(), nullptr);
        }
        gst_structure_set(structure, "id", G_TYPE_INT, id, nullptr);
        mStructures << structure;
    }
}

void StickerEffectCfgParser::freeParsedGstStructure()
{
    for (GstStructure* structure : mStructures)
        gst_structure_free(structure);
    // Without the clear, the destructor or the next parse would free the same pointers again.
    mStructures.clear();
}
