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
