#pragma once

#include "foundation/SettingsGroupName.h"

#include <QString>

// The keys and group words of `record_setting`; readers of the file outside the store use them too.
namespace RecordSettingKeys {

inline constexpr char kVersion[] = "RecordSettingVersion";
inline constexpr char kCategoryIndex[] = "VideoCategoryIndex";
inline constexpr char kCurrentDevice[] = "CurrentDeviceId";
inline constexpr char kEncoderWord[] = "VideoEncoderType";
inline constexpr char kHardwareIndexWord[] = "hardwareRecordQualityIndex";
inline constexpr char kDeviceTypeWord[] = "DeviceType";
inline constexpr char kH264PresetWord[] = "VtencH264RecordQualityGroup";
inline constexpr char kH265PresetWord[] = "VtencH265RecordQualityGroup";
inline constexpr char kCategoryWord[] = "VideoCategoryGroup";
inline constexpr char kCategoryName[] = "VideoCategoryName";

// "<encoded id>_": the start of every group of one device; empty for an empty id.
inline QString devicePrefix(const QString& deviceId)
{
    return deviceId.isEmpty() ? QString() : SettingsGroupName::fromDeviceId(deviceId) + QLatin1Char('_');
}

} // namespace RecordSettingKeys
