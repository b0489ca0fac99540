#pragma once

#include "KivTestScopedVariable.h"

#include <QFile>
#include <QTemporaryDir>

// A child that ends with _Exit (a death test's) or is killed cannot remove the scratch folders it
// made: while this lives, children make theirs inside this one, which goes with it.
class KivTestChildScratch {
public:
    KivTestChildScratch() : mTmpdir("TMPDIR", QFile::encodeName(mDir.path())) {}
    QString path() const { return mDir.path(); }

private:
    QTemporaryDir mDir;
    ScopedVariable mTmpdir;
};
