#pragma once

class QCoreApplication;

// The application's global OpenGL share context, through which the web pages and the OpenGL text
// widgets share their textures. Qt would make it with the application object, loading the OpenGL
// driver (with software rendering, most of LLVM) before the first screen, which draws no OpenGL:
// an unmade context stands in its place until the first user asks for it.
namespace KivGlShareContext {

// Before the application object: with a context already set, Qt makes none of its own.
void reserve();
// Right after the application object: the reserved context is freed with it.
void adopt(QCoreApplication& app);
// Makes the reserved context on the main thread, once. True when a valid share context exists.
bool make();

} // namespace KivGlShareContext
