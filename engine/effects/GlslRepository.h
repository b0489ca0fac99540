#pragma once

#include <glib.h>

// The fragment programs of the OpenGL video elements (GLSL ES 1.00). Each is handed out as a new
// GString for a glshader's "fragment" property; its "uniforms" structure drives it by name.
class GlslRepository {
public:
    // PQ (ST 2084) BT.2020 HDR to BT.709 SDR with Hable tone mapping: u_maxLuminance.
    static GString* createHdrToSdrShader();
    // CIE76 chroma key with spill suppression and skin protection: cb_chromakey_*.
    static GString* createChromaKeyBackgroundRemovalShader();
    // Crop by edge fractions: u_top, u_bottom, u_left, u_right.
    static GString* createVideoCropShader();
    // Grid lines over the canvas.
    static GString* createDrawGridShader();
    // Projective warp by a 3x3 matrix from output to source pixels.
    static GString* createAutoKeystoneCorrectionShader();
    // A quadrilateral's outline with a marker circle at each corner.
    static GString* createDrawQuadShader();
    // Frees the string with its text.
    static void freeShader(GString* shader);
};
