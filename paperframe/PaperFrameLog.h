#pragma once

// One line on standard error, "[PaperFrame] " first: the library has no log of its own and its
// entry points answer failures with NULL only.
void paperFrameLog(const char* format, ...) __attribute__((format(printf, 1, 2)));
