#pragma once

#include <QUiLoader>

// The application's form loader: it knows our own widget classes by name as well as Qt's.
class KivUiLoader : public QUiLoader {
    Q_OBJECT

public:
    explicit KivUiLoader(QObject* parent = nullptr);

    QWidget* createWidget(const QString& className, QWidget* parent, const QString& name) override;
    // Loads a form from a file or resource path with parent; null, with a log line, on failure.
    QWidget* loadForm(const QString& path, QWidget* parent);
};
