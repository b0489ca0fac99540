#pragma once

// The built-in GLSL texts of the beauty-face filter. Both begin with a line break and a version
// directive, which the filter may rewrite or drop to suit the GL driver.
extern const char kBeautyFragmentShader[];
extern const char kStickerFragmentShader[];
