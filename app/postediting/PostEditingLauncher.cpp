/*
 * Holds one controller in a function-local static and hands out plain pointers to it, so ownership
 * stays here. Signals are connected before the media opens, and the library is looked up at each
 * emission.
 */
#include "postediting/PostEditingLauncher.h"

#include "postediting/DelegatePostEditing.h"
#include "postediting/EditingUsage.h"
#include "postediting/PostEditingLibrary.h"

#include <QFileInfo>

#include <memory>

namespace PostEditingLauncher {

namespace {
std::unique_ptr<DelegatePostEditing>& held()
{
    static std::unique_ptr<DelegatePostEditing> controller;
    return controller;
}
} // namespace

DelegatePostEditing* open(EditingUsage* usage, const QString& path)
{
    // The old controller goes before the new one is built, so the two never exist together; a
    // pointer kept from an earlier open() is dangling from here on.
    held().reset();
    held() = std::make_unique<DelegatePostEditing>();
    DelegatePostEditing* controller = held().get();
    QObject::connect(controller, &DelegatePostEditing::insertVideoInfo, controller,
                     [](const PostEditingVideoInfo& info) { PostEditingLibrary::instance()->insertVideoInfo(info); });
    QObject::connect(controller, &DelegatePostEditing::endInsertVideoInfo, controller,
                     [] { PostEditingLibrary::instance()->endInsertVideoInfo(); });
    connectEditingUsage(controller, usage);
    if (!path.isEmpty() && QFileInfo::exists(path))
        controller->editMedia(path);
    else
        controller->showMediaCenter();
    return controller;
}

DelegatePostEditing* current()
{
    return held().get();
}

void release()
{
    held().reset();
}

} // namespace PostEditingLauncher
