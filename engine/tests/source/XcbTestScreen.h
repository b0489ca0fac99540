#pragma once

#include <xcb/randr.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>

// Gives the X server's first screen a new resolution through RandR, as a user changing the
// display settings: a mode of that size for the first output, set on the first CRTC, then the
// screen size. Only for a private X server: every client of the server sees the change.
inline bool resizeTestScreen(int width, int height)
{
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        xcb_disconnect(connection);
        return false;
    }
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
    std::free(xcb_randr_query_version_reply(connection, xcb_randr_query_version(connection, 1, 5), nullptr));
    xcb_randr_get_screen_resources_reply_t* resources = xcb_randr_get_screen_resources_reply(
        connection, xcb_randr_get_screen_resources(connection, root), nullptr);
    bool done = false;
    if (resources && resources->num_crtcs > 0 && resources->num_outputs > 0) {
        const xcb_randr_crtc_t crtc = xcb_randr_get_screen_resources_crtcs(resources)[0];
        xcb_randr_output_t output = xcb_randr_get_screen_resources_outputs(resources)[0];
        xcb_randr_mode_info_t mode;
        std::memset(&mode, 0, sizeof(mode));
        mode.width = uint16_t(width);
        mode.height = uint16_t(height);
        mode.htotal = uint16_t(width + 160);
        mode.vtotal = uint16_t(height + 30);
        mode.dot_clock = uint32_t(mode.htotal * mode.vtotal * 60);
        const char name[] = "kiv test mode";
        mode.name_len = sizeof(name) - 1;
        xcb_randr_create_mode_reply_t* created = xcb_randr_create_mode_reply(
            connection, xcb_randr_create_mode(connection, root, mode, mode.name_len, name), nullptr);
        if (created) {
            xcb_randr_add_output_mode(connection, output, created->mode);
            xcb_randr_set_crtc_config_reply_t* set = xcb_randr_set_crtc_config_reply(
                connection,
                xcb_randr_set_crtc_config(connection, crtc, XCB_CURRENT_TIME, resources->config_timestamp,
                                          0, 0, created->mode, XCB_RANDR_ROTATION_ROTATE_0, 1, &output),
                nullptr);
            xcb_generic_error_t* error = xcb_request_check(
                connection, xcb_randr_set_screen_size_checked(connection, root, uint16_t(width),
                                                              uint16_t(height), width / 4, height / 4));
            done = set && set->status == XCB_RANDR_SET_CONFIG_SUCCESS && !error;
            std::free(error);
            std::free(set);
            std::free(created);
        }
    }
    std::free(resources);
    xcb_disconnect(connection);
    return done;
}
