#pragma once

// Frame repacking between the YUV layouts YUY2, YV12, I420 and NV12, without colour arithmetic,
// and the full-to-limited range rescale of I420 frames.
//
// Rows are read and written top-down; pixels go in horizontal pairs (an odd last column is left
// alone) and 4:2:0 rows in pairs sharing one chroma row (an odd last row is left alone).
// A "chroma base" holds two planes, the second (height / 2) * chromaStride bytes after the first:
// V then U for YV12, U then V for I420.

void YUY2ToYV12(unsigned char* src, unsigned char* y, unsigned char* u, unsigned char* v,
                int width, int height, int srcStride, int yStride, int chromaStride);
void YUY2ToNV12(unsigned char* src, unsigned char* y, unsigned char* uv, int width, int height,
                int srcStride, int yStride, int uvStride);

void NV12ToYV12(unsigned char* y, unsigned char* uv, unsigned char* dstY,
                unsigned char* dstChroma, int width, int height, int yStride, int uvStride,
                int dstYStride, int dstChromaStride);
void NV12ToYUY2(unsigned char* y, unsigned char* uv, unsigned char* dst, int width, int height,
                int yStride, int uvStride, int dstStride);

void YV12ToNV12(unsigned char* y, unsigned char* chroma, unsigned char* dstY,
                unsigned char* dstUV, int width, int height, int yStride, int chromaStride,
                int dstYStride, int dstUVStride);
void YV12ToYUY2(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                int height, int yStride, int chromaStride, int dstStride);

void I420ToNV12(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dstY,
                unsigned char* dstUV, int width, int height, int yStride, int uStride,
                int vStride, int dstYStride, int dstUVStride);
void I420ToNV12(unsigned char* y, unsigned char* chroma, unsigned char* dstY,
                unsigned char* dstUV, int width, int height, int yStride, int chromaStride,
                int dstYStride, int dstUVStride);
void I420ToYUY2(unsigned char* y, unsigned char* u, unsigned char* v, unsigned char* dst,
                int width, int height, int yStride, int uStride, int vStride, int dstStride);
void I420ToYUY2(unsigned char* y, unsigned char* chroma, unsigned char* dst, int width,
                int height, int yStride, int chromaStride, int dstStride);

// Rescales an I420 frame from full range to limited range: luma 0..255 to 16..235, chroma
// 0..255 to 16..240. Every byte of every row stride is converted once; src may equal dst.
void I420FullToLimited(unsigned char* src, unsigned char* dst, int height, int strideY,
                       int strideU, int strideV, int offsetY, int offsetU, int offsetV);
