#pragma once

#include <cstdint>

// Conversion of one 24-bit RGB frame (bytes B, G, R) to limited-range YUY2, YV12 or NV12.
//
// The matrix index of the dispatchers selects a row of g_iRgb2YuvCoeffs: 0 and 1 BT.601,
// 2 and 3 BT.709, 4 and 5 BT.2020; even indexes take studio-swing RGB, odd ones full-range RGB;
// a larger index converts nothing. A positive height reads the source bottom-up, a negative one
// top-down; the outputs are written top-down. Pixels go in pairs and rows in pairs: an odd last
// column or row is left alone. The YV12 chroma base holds V, then U (height / 2) * chromaStride
// bytes after it.

// Six rows of luma, U and V weights for R, G and B; 16384 is 1.0.
extern const int16_t g_iRgb2YuvCoeffs[54];

void RGB24ToYUY2(unsigned char* src, unsigned char* dst, int width, int height, int srcStride,
                 int dstStride, unsigned int matrix);
void RGB24ToYV12(unsigned char* src, unsigned char* y, unsigned char* chroma, int width,
                 int height, int srcStride, int yStride, int chromaStride, unsigned int matrix);
void RGB24ToNV12(unsigned char* src, unsigned char* y, unsigned char* uv, int width, int height,
                 int srcStride, int yStride, int uvStride, unsigned int matrix);

// The range variants take a coefficient row in place of the matrix index.
void RGB24ToYUY2_STUDIO(unsigned char* src, unsigned char* dst, int width, int height,
                        int srcStride, int dstStride, const int16_t* coeffs);
void RGB24ToYUY2_COMPUTER(unsigned char* src, unsigned char* dst, int width, int height,
                          int srcStride, int dstStride, const int16_t* coeffs);
void RGB24ToYV12_STUDIO(unsigned char* src, unsigned char* y, unsigned char* chroma, int width,
                        int height, int srcStride, int yStride, int chromaStride,
                        const int16_t* coeffs);
void RGB24ToYV12_COMPUTER(unsigned char* src, unsigned char* y, unsigned char* chroma, int width,
                          int height, int srcStride, int yStride, int chromaStride,
                          const int16_t* coeffs);
void RGB24ToNV12_STUDIO(unsigned char* src, unsigned char* y, unsigned char* uv, int width,
                        int height, int srcStride, int yStride, int uvStride,
                        const int16_t* coeffs);
void RGB24ToNV12_COMPUTER(unsigned char* src, unsigned char* y, unsigned char* uv, int width,
                          int height, int srcStride, int yStride, int uvStride,
                          const int16_t* coeffs);
