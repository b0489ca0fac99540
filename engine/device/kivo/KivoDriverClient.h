#pragma once

#include <cstdint>

// The capture-card driver's connection: the matched service and the open connection, 0 when
// not open. Passed by value to every call but kivo_open and kivo_close.
struct kivo_service {
    uint32_t service = 0;
    uint32_t connection = 0;
};

// A frame buffer that the driver shares with the process.
struct kivo_buffer {
    uint32_t index = 0;
    uint64_t address = 0;
    uint64_t size = 0;
    uint8_t mapped = 0;
};

bool kivo_open(kivo_service* service);
void kivo_close(kivo_service* service);
int kivo_reset(kivo_service service);

void video_set_format(kivo_service service, unsigned int a, unsigned int b, unsigned int c, unsigned int d, float e);
void video_get_format(kivo_service service, unsigned int* a, unsigned int* b, unsigned int* c, unsigned int* d, float* e);
bool video_querybuf(kivo_service service, kivo_buffer* buffer);
int video_streamon(kivo_service service);
int video_streamoff(kivo_service service);
int audio_set_format(kivo_service service, int a, int b, int c);
int audio_streamon(kivo_service service);
int audio_streamoff(kivo_service service);
int audiomixer_set_format(kivo_service service, int a, int b, int c);
int audiomixer_streamon(kivo_service service);
int audiomixer_streamoff(kivo_service service);

bool property_get_vendor_id(kivo_service service, unsigned int* value);
bool property_get_device_id(kivo_service service, unsigned int* value);
bool property_get_uid(kivo_service service, unsigned char* data, unsigned long length);
bool property_get_reg(kivo_service service, unsigned int a, unsigned int b, unsigned int* value);
bool property_set_reg(kivo_service service, unsigned int a, unsigned int b, unsigned int value);
bool property_set_property(kivo_service service, unsigned int property, unsigned int value);
bool property_get_property(kivo_service service, unsigned int property, unsigned int* value, unsigned int* min,
                           unsigned int* max, unsigned int* def);
bool property_get_state(kivo_service service, unsigned int state, unsigned int* out);
// Numbered properties as fixed-size blocks; the block sizes are the driver's per property.
bool property_get(kivo_service service, unsigned int property, void* data);
bool property_set(kivo_service service, unsigned int property, void* data);
// The block sizes of property_get (output) and property_set (input).
int kivo_property_get_size(unsigned int property);
int kivo_property_set_size(unsigned int property);
