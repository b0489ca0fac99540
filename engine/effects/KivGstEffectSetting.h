#pragma once

namespace ZuririVEV {

// The range of one effect setting as the application's sliders show it.
struct KivGstEffectSetting {
    int minimum;
    int maximum;
    int defaultValue;
    int step;

    constexpr bool contains(int value) const { return value >= minimum && value <= maximum; }
    // Stores value in target when it is in range.
    bool assign(int value, int& target) const
    {
        if (!contains(value))
            return false;
        target = value;
        return true;
    }
    void fill(int& outMinimum, int& outMaximum, int& outDefault, int& outStep) const
    {
        outMinimum = minimum;
        outMaximum = maximum;
        outDefault = defaultValue;
        outStep = step;
    }
};

} // namespace ZuririVEV
