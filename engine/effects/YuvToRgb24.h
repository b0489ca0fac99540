#pragma once

#include <cstdint>

// Conversion of one raw YUV frame (YUY2, YV12, I420, NV12; limited-range YCbCr) to RGB24.
//
// The matrix index of the dispatchers selects a row of g_iYuv2RgbCoeffs: 0 and 1 BT.601,
// 2 and 3 BT.709, 4 and 5 BT.2020; even indexes give studio-swing RGB written B, G, R, odd ones
// full-range RGB written R, G, B; a larger index converts nothing.
// A positive height reads the source bottom-up (a vertical flip), a negative one top-down; the
// destination is always written top-down. Pixels go in pairs and 4:2:0 rows in pairs: an odd
// last column or row is left alone. A "chroma base" holds two planes, the second
// (height / 2) * chromaStride bytes after the first: V then U for YV12, U then V for I420.

// Six rows of (a, b) pairs for R, G and B: a multiplies V - 128, b multiplies U - 128; 8192 is 1.0.
extern const int16_t g_iYuv2RgbCoeffs[36];

void YUY2ToRGB24(unsigned char* src, unsigned char* dst, int width, int height, int srcStride,
                 int dstStride, unsigned int matrix);
void YV12ToRGB24(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                 int height, int yStride, int chromaStride, int dstStride, unsigned int matrix);
void NV12ToRGB24(unsigned char* y, unsigned char* uv, unsigned char* dst, int width, int height,
                 int yStride, int uvStride, int dstStride, unsigned int matrix);
void I420ToRGB24(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                 int height, int yStride, int chromaStride, int dstStride, unsigned int matrix);
void I420ToRGB24(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dst,
                 int width, int height, int yStride, int uStride, int vStride, int dstStride,
                 unsigned int matrix);

// The range variants take a coefficient row in place of the matrix index.
void YUY2ToRGB24_STUDIO(unsigned char* src, unsigned char* dst, int width, int height,
                        int srcStride, int dstStride, const int16_t* coeffs);
void YUY2ToRGB24_COMPUTER(unsigned char* src, unsigned char* dst, int width, int height,
                          int srcStride, int dstStride, const int16_t* coeffs);
// For widths that are no multiple of 8: 8-pixel blocks, then pixel pairs.
void YUY2ToRGB24_STUDIO_2Bytes(unsigned char* src, unsigned char* dst, int width, int height,
                               int srcStride, int dstStride, const int16_t* coeffs);
void YUY2ToRGB24_COMPUTER_2Bytes(unsigned char* src, unsigned char* dst, int width, int height,
                                 int srcStride, int dstStride, const int16_t* coeffs);
void YV12ToRGB24_STUDIO(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                        int height, int yStride, int chromaStride, int dstStride,
                        const int16_t* coeffs);
void YV12ToRGB24_COMPUTER(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                          int height, int yStride, int chromaStride, int dstStride,
                          const int16_t* coeffs);
void NV12ToRGB24_STUDIO(unsigned char* y, unsigned char* uv, unsigned char* dst, int width,
                        int height, int yStride, int uvStride, int dstStride,
                        const int16_t* coeffs);
void NV12ToRGB24_COMPUTER(unsigned char* y, unsigned char* uv, unsigned char* dst, int width,
                          int height, int yStride, int uvStride, int dstStride,
                          const int16_t* coeffs);
void I420ToRGB24_STUDIO(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                        int height, int yStride, int chromaStride, int dstStride,
                        const int16_t* coeffs);
void I420ToRGB24_COMPUTER(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                          int height, int yStride, int chromaStride, int dstStride,
                          const int16_t* coeffs);
void I420ToRGB24_STUDIO(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dst,
                        int width, int height, int yStride, int uStride, int vStride,
                        int dstStride, const int16_t* coeffs);
void I420ToRGB24_COMPUTER(unsigned char* y, unsigned char* u, unsigned char* v,
                          unsigned char* dst, int width, int height, int yStride, int uStride,
                          int vStride, int dstStride, const int16_t* coeffs);
