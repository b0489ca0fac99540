#pragma once

#include <QHash>
#include <QString>

typedef struct _GstElement GstElement;

// The description of one GStreamer element before it exists: its factory, its instance name, the
// properties to set and the signals to connect. GraphHelper builds it and writes the element
// back. A plain value: nothing it points to is owned.
class ElementDescriptor {
public:
    struct SignalCallback {
        void (*callback)() = nullptr;
        void* userData = nullptr;
        unsigned long handlerId = 0; // 0 until a builder has connected the signal
    };

    ElementDescriptor() = default;
    explicit ElementDescriptor(const QString& pluginName);
    ElementDescriptor(const QString& pluginName, const QString& displayName);

    // Drops everything else first, so one descriptor can be reused for another element.
    void setPluginName(const QString& pluginName);
    QString getPluginName() const { return mPluginName; }
    void setDisplayName(const QString& displayName) { mDisplayName = displayName; }
    QString getDisplayName() const { return mDisplayName; }

    void setElement(GstElement* element) { mElement = element; }
    GstElement* getElement() const { return mElement; }
    GstElement** getElementAddress() { return &mElement; }

    // A null text stores an empty string. The name "caps" is parsed as caps when applied.
    void addProperty(const QString& name, const char* value);
    void addProperty(const QString& name, int value) { mIntProperties.insert(name, value); }
    void addProperty(const QString& name, unsigned int value) { mUintProperties.insert(name, value); }
    void addProperty(const QString& name, long long value) { mQint64Properties.insert(name, value); }
    void addProperty(const QString& name, unsigned long long value) { mQuint64Properties.insert(name, value); }
    void addProperty(const QString& name, bool value) { mBoolProperties.insert(name, value); }
    void addProperty(const QString& name, void* value) { mPointerProperties.insert(name, value); }
    void addProperty(const QString& name, double value) { mDoubleProperties.insert(name, value); }

    // Records or replaces the connection of one signal; its handler id goes back to 0.
    void conncetSignal(const QString& signalName, void (*callback)(), void* userData);
    unsigned long getSignalId(const QString& signalName) const;
    // The builder stores the handler id that GLib returned.
    void setSignalId(const QString& signalName, unsigned long handlerId);

    QHash<QString, QString> getStringPropertyList() const { return mStringProperties; }
    QHash<QString, int> getIntPropertyList() const { return mIntProperties; }
    QHash<QString, unsigned int> getUintPropertyList() const { return mUintProperties; }
    QHash<QString, long long> getQint64PropertyList() const { return mQint64Properties; }
    QHash<QString, unsigned long long> getQuint64PropertyList() const { return mQuint64Properties; }
    QHash<QString, bool> getBoolPropertyList() const { return mBoolProperties; }
    QHash<QString, void*> getPointerPropertyList() const { return mPointerProperties; }
    QHash<QString, double> getDoublePropertyList() const { return mDoubleProperties; }
    QHash<QString, SignalCallback> getSignalList() const { return mSignals; }

    void clear();

private:
    QString mPluginName;
    QString mDisplayName;
    GstElement* mElement = nullptr;
    QHash<QString, QString> mStringProperties;
    QHash<QString, int> mIntProperties;
    QHash<QString, unsigned int> mUintProperties;
    QHash<QString, long long> mQint64Properties;
    QHash<QString, unsigned long long> mQuint64Properties;
    QHash<QString, bool> mBoolProperties;
    QHash<QString, void*> mPointerProperties;
    QHash<QString, double> mDoubleProperties;
    QHash<QString, SignalCallback> mSignals;
};
