// Never compiled: the label check's own test reads it with lupdate, next to planted_en.ts.
#include <QCoreApplication>
#include <QObject>
#include <QStringList>

class PlantedLabels : public QObject {
    Q_OBJECT

public:
    QStringList texts() const;
};

QStringList PlantedLabels::texts() const
{
    return {tr("LAB_FINISHED"),        tr("LAB_UNFINISHED"),
            tr("LAB_ELSEWHERE"),       tr("LAB_ABSENT"),
            tr("Plain words show as they are"),
            QCoreApplication::translate("OtherContext", "LAB_ELSEWHERE")};
}

class StatusbarFields {
public:
    QString tr(const char* key) const;
    QString upload() const { return tr("LAB_ONLY_ONE_WIDGET"); }
};

namespace {

constexpr const char* kPlantedContext = "PlantedLabels";

// Handed its context and keys by the caller, as the volume strips' helpers are.
QString helperText(const char* context, const char* key)
{
    return QCoreApplication::translate(context, key);
}

} // namespace

class PlantedChoices : public QObject {
    Q_OBJECT

public:
    QStringList texts(bool on) const
    {
        return {helperText(kPlantedContext, "LAB_THROUGH_HELPER"), helperText(kPlantedContext, "LAB_FINISHED"),
                tr(on ? "LAB_CHOSEN_ON" : "LAB_CHOSEN_OFF"), helperText(kPlantedContext, "LAB_WITH_ENGLISH", "With English")};
    }
};
