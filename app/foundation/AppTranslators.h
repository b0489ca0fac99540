#pragma once

#include <QString>
#include <QTranslator>

// The interface texts: the chosen language over English, so a text the chosen language lacks
// shows in English rather than as its label key.
class AppTranslators {
public:
    AppTranslators() = default;
    AppTranslators(const AppTranslators&) = delete;
    AppTranslators& operator=(const AppTranslators&) = delete;
    ~AppTranslators();

    // Installs English and, when it is another file, the chosen translation above it.
    bool install(const QString& chosenFile);

private:
    QTranslator mEnglish;
    QTranslator mChosen;
    bool mEnglishInstalled = false;
    bool mChosenInstalled = false;
};
