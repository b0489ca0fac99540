// Never compiled: a helper file whose callers hand it their own contexts, as the volume strips do.
#include <QCoreApplication>

QString switchTip(const char* context, bool on)
{
    return QCoreApplication::translate(context, on ? "LAB_HELPER_ON" : "LAB_HELPER_OFF");
}
