/*
 * Declares the table of function pointers through which the engine calls GStreamer Editing
 * Services, and the cast helpers built on it. One macro list names the functions; it is expanded
 * here into the table's members and in the runtime's source into the rows that look up their
 * symbols, so a name added to the list reaches both. The pointers are null until the library has
 * been loaded, so neither the table nor the casts may be used before
 * KivGesRuntime::ensureStarted() has returned true.
 */
#pragma once

// The editing services' functions the engine calls, reached through a table filled when the
// library is loaded on first use: the engine does not link the library (it brings an embedded
// interpreter that an idle capture page has no use for). The header gives the types only.
#include "graph/KivGesRuntime.h"

#include <ges/ges.h>

// Each name is the library's function without its "ges_" prefix, listed once here.
#define KIV_GES_FUNCTIONS(X)                                                                       \
    X(init)                                                                                        \
    X(deinit)                                                                                      \
    X(clip_find_track_element)                                                                     \
    X(clip_split)                                                                                  \
    X(container_add)                                                                               \
    X(effect_new)                                                                                  \
    X(layer_add_clip)                                                                              \
    X(pipeline_get_thumbnail_rgb24)                                                                \
    X(pipeline_new)                                                                                \
    X(pipeline_preview_set_audio_sink)                                                             \
    X(pipeline_preview_set_video_sink)                                                             \
    X(pipeline_set_mode)                                                                           \
    X(pipeline_set_render_settings)                                                                \
    X(pipeline_set_timeline)                                                                       \
    X(timeline_append_layer)                                                                       \
    X(timeline_commit_sync)                                                                        \
    X(timeline_element_set_child_properties)                                                       \
    X(timeline_get_tracks)                                                                         \
    X(timeline_new_audio_video)                                                                    \
    X(track_update_restriction_caps)                                                               \
    X(uri_clip_new)                                                                                \
    X(clip_get_type)                                                                               \
    X(container_get_type)                                                                          \
    X(effect_get_type)                                                                             \
    X(pipeline_get_type)                                                                           \
    X(timeline_element_get_type)                                                                   \
    X(track_get_type)                                                                              \
    X(video_source_get_type)                                                                       \
    X(video_track_get_type)

// One pointer per listed function, so a call reads api.timeline_commit_sync(timeline). The runtime
// replaces the whole table at once, after every symbol has been found, so it is either all null or
// complete.
struct KivGesApi {
// For init this expands to decltype(&ges_init) init = nullptr. decltype takes the signature from
// the library's header without evaluating the name, so no link reference to ges_init arises.
#define KIV_GES_MEMBER(name) decltype(&ges_##name) name = nullptr;
    KIV_GES_FUNCTIONS(KIV_GES_MEMBER)
#undef KIV_GES_MEMBER
};

// Checked casts in place of the library's own macros, which would call its type functions directly.
namespace KivGes {

// The check is GLib's own: a mismatch logs a warning and still returns the pointer, and a build
// with cast checks disabled skips it. T and type must name the same class, since nothing here ties
// them together.
template <typename T>
T* cast(gpointer object, GType type)
{
    return G_TYPE_CHECK_INSTANCE_CAST(object, type, T);
}

inline GESClip* clip(gpointer object)
{
    // The GType comes from a call through the table, so even a cast needs the library loaded.
    return cast<GESClip>(object, KivGesRuntime::api().clip_get_type());
}
// Clips derive from containers, so a GESClip passes here too.
inline GESContainer* container(gpointer object)
{
    return cast<GESContainer>(object, KivGesRuntime::api().container_get_type());
}
inline GESEffect* effect(gpointer object)
{
    return cast<GESEffect>(object, KivGesRuntime::api().effect_get_type());
}
inline GESPipeline* pipeline(gpointer object)
{
    return cast<GESPipeline>(object, KivGesRuntime::api().pipeline_get_type());
}
// Clips, containers and effects all derive from the timeline element, so this cast serves the
// calls common to them.
inline GESTimelineElement* timelineElement(gpointer object)
{
    return cast<GESTimelineElement>(object, KivGesRuntime::api().timeline_element_get_type());
}
inline GESTrack* track(gpointer object)
{
    return cast<GESTrack>(object, KivGesRuntime::api().track_get_type());
}
// A test and not a cast: null or another kind of object answers false without a warning.
inline bool isVideoTrack(gpointer object)
{
    return G_TYPE_CHECK_INSTANCE_TYPE(object, KivGesRuntime::api().video_track_get_type());
}

} // namespace KivGes
