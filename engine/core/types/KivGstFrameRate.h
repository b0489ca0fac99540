#pragma once

#include <QMetaType>
#include <QString>

// A frame rate as a fraction, with its text in two decimals ("29.97" for 30000/1001).
class KivGstFrameRate {
public:
    KivGstFrameRate() = default;
    KivGstFrameRate(int numerator, int denominator);

    void setFrameRate(int numerator, int denominator);
    QString getFrameRate() const { return mText; }
    int getFrameRateN() const { return mNumerator; }
    int getFrameRateD() const { return mDenominator; }

    // Fractions are compared as written: 30/1 differs from 60/2.
    bool operator==(const KivGstFrameRate& other) const
    {
        return mNumerator == other.mNumerator && mDenominator == other.mDenominator;
    }
    bool operator!=(const KivGstFrameRate& other) const { return !(*this == other); }

private:
    int mNumerator = 0;
    int mDenominator = 0;
    QString mText;
};

Q_DECLARE_METATYPE(KivGstFrameRate)
