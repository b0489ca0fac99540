/*
 * Loads the texts into two member translators and registers them with the application. A flag for
 * each records whether Qt took it, and the destructor withdraws only those.
 */
#include "foundation/AppTranslators.h"

#include "foundation/AppLanguage.h"

#include <QCoreApplication>
#include <QDebug>

namespace {
constexpr const char* kWhere = "AppTranslators";
}

AppTranslators::~AppTranslators()
{
    if (mChosenInstalled)
        QCoreApplication::removeTranslator(&mChosen);
    if (mEnglishInstalled)
        QCoreApplication::removeTranslator(&mEnglish);
}

bool AppTranslators::install(const QString& chosenFile)
{
    // English has to stay the last entry of the language list, and the list must not be empty.
    const QString englishFile = appLanguages().last().translationFile;
    if (mEnglish.load(englishFile))
        mEnglishInstalled = QCoreApplication::installTranslator(&mEnglish);
    else
        qWarning() << kWhere << "cannot load the English texts" << englishFile;
    if (chosenFile == englishFile)
        return mEnglishInstalled;
    // Translators installed later are asked first; English answers what the chosen one lacks.
    if (!mChosen.load(chosenFile)) {
        qWarning() << kWhere << "cannot load" << chosenFile << "- the texts stay English";
        // False here concerns the chosen language only; an English translator installed above
        // stays in place.
        return false;
    }
    mChosenInstalled = QCoreApplication::installTranslator(&mChosen);
    return mChosenInstalled;
}
