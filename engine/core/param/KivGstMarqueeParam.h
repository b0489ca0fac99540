#pragma once

// How a scrolling text moves: 0 enters at the left and moves right, 1 enters at the right,
// 2 enters at the top, 3 enters at the bottom.
class KivGstMarqueeParam {
public:
    int direction = 0;
    int pixelsPerSecond = 100;
};
