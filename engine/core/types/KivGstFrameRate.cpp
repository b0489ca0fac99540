#include "core/types/KivGstFrameRate.h"

KivGstFrameRate::KivGstFrameRate(int numerator, int denominator)
{
    setFrameRate(numerator, denominator);
}

void KivGstFrameRate::setFrameRate(int numerator, int denominator)
{
    mNumerator = numerator;
    mDenominator = denominator;
    // A zero denominator has no rate; its text stays empty rather than "inf" or "nan".
    mText = denominator == 0 ? QString()
                             : QString::number(double(numerator) / double(denominator), 'f', 2);
}
