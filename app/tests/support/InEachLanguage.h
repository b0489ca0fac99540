#pragma once

#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include <functional>

// Runs look once with each language the screens are tried in installed, given its code ("en").
inline void inEachLanguage(const std::function<void(const QString& code)>& look)
{
    for (const char* code : {"en", "de", "ja"}) {
        QTranslator translator;
        if (!translator.load(QStringLiteral(":/brevant_%1.qm").arg(QLatin1String(code)))) {
            ADD_FAILURE() << "no translation " << code;
            continue;
        }
        QCoreApplication::installTranslator(&translator);
        look(QLatin1String(code));
        QCoreApplication::removeTranslator(&translator);
    }
}
