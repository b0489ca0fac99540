/*
 * Exposes FtlIngest as a C interface: ftl_ingest_create() stores the object in the handle's priv
 * pointer, the other calls fetch it from there, and ftl_ingest_destroy() deletes it. Bad arguments
 * are caught here and become status codes.
 */
#include "FtlIngest.h"
#include "kivftl.h"

namespace {

FtlIngest* ingestOf(ftl_handle_t* handle)
{
    return handle ? static_cast<FtlIngest*>(handle->priv) : nullptr;
}

} // namespace

ftl_status_t ftl_init(void)
{
    return FTL_SUCCESS;
}

ftl_status_t ftl_ingest_create(ftl_handle_t* handle, ftl_ingest_params_t* params)
{
    if (!handle || !params || !params->ingest_hostname || !params->stream_key)
        return FTL_BAD_PARAMETER;
    // Cleared before parsing, so after a rejected host or key later calls on the handle return
    // FTL_BAD_PARAMETER.
    handle->priv = nullptr;
    const auto host = FtlProtocol::parseHost(params->ingest_hostname);
    if (!host)
        return FTL_BAD_PARAMETER;
    const auto key = FtlProtocol::parseStreamKey(params->stream_key);
    if (!key)
        return FTL_BAD_OR_INVALID_STREAM_KEY;
    FtlProtocol::Attributes attributes;
    attributes.vendorName = params->vendor_name ? params->vendor_name : "";
    attributes.vendorVersion = params->vendor_version ? params->vendor_version : "";
    attributes.video = params->video_codec != FTL_VIDEO_NULL;
    attributes.audio = params->audio_codec != FTL_AUDIO_NULL;
    attributes.channelId = key->channelId;
    // The handle owns this object until ftl_ingest_destroy(); no connection is made yet.
    handle->priv = new FtlIngest(*host, *key, attributes);
    return FTL_SUCCESS;
}

ftl_status_t ftl_ingest_connect(ftl_handle_t* handle)
{
    FtlIngest* ingest = ingestOf(handle);
    return ingest ? ingest->connect() : FTL_BAD_PARAMETER;
}

ftl_status_t ftl_ingest_get_status(ftl_handle_t* handle, ftl_status_msg_t* msg, int ms_timeout)
{
    FtlIngest* ingest = ingestOf(handle);
    return ingest && msg ? ingest->nextStatus(msg, ms_timeout) : FTL_BAD_PARAMETER;
}

int ftl_ingest_send_media_dts(ftl_handle_t* handle, ftl_media_type_t media_type, int64_t dts_usec,
                              const uint8_t* data, int32_t len, int end_of_frame)
{
    FtlIngest* ingest = ingestOf(handle);
    // Errors are negated because results from zero up are byte counts. Null data is accepted with
    // a length of 0.
    if (!ingest || (!data && len > 0) || len < 0)
        return -FTL_BAD_PARAMETER;
    return ingest->send(media_type, dts_usec, data, size_t(len), end_of_frame != 0);
}

ftl_status_t ftl_ingest_disconnect(ftl_handle_t* handle)
{
    FtlIngest* ingest = ingestOf(handle);
    return ingest ? ingest->disconnect() : FTL_BAD_PARAMETER;
}

ftl_status_t ftl_ingest_destroy(ftl_handle_t* handle)
{
    FtlIngest* ingest = ingestOf(handle);
    if (!ingest)
        return FTL_BAD_PARAMETER;
    // Deleting also disconnects and drops unread messages, so no other thread may still be using
    // the handle. The null pointer makes a second destroy return an error.
    delete ingest;
    handle->priv = nullptr;
    return FTL_SUCCESS;
}
