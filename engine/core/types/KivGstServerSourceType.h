#pragma once

// The protocol a server source listens with.
enum SERVER_SOURCE_TYPE {
    SERVER_SOURCE_TYPE_SRT = 0,
};
