<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Your settings could not be saved. Free some space on the disk that holds your home folder; your previous settings are kept.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Your settings could not be saved. Free some space on the disk that holds your home folder; the settings of your last clean close are offered back at the next start.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>These settings files could not be read and were restored from their backup: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>These settings files could not be read, nor could a backup of them; they were moved aside, and what they held starts from the defaults: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>These settings files could not be read, nor could a backup of them; they were moved aside. What still read of your scenes, language and agreements was kept; the rest starts from the defaults: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>The saved scene holds more sources than can be shown. It was not loaded and is kept on the disk as it is.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova is already running.
Multiple instances of the application are not allowed.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova has no access to the microphone, camera and screen recording.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>You must authorize access to the microphone , camera and screen recording in order to run Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Refer to our {FAQ} for troubleshooting steps</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Restore to Previous Normal State</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>The last unexpected crash may cause further issues. Do you want to restore the previous normal state? If so, unplug the USB cable, reconnect it to the device and then click OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Reminder</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>When using dualcam at the same time, the bandwidth will be limited. Please turn down the other lens before setting high resolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>See {FAQ} for details.</translation>
    </message>
</context>
<context>
    <name>DialogEditVideoDeviceSetting</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Edit Video Input</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Capture Device</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Refresh Rate (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Video Source</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Color Adjustment</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Color Range</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Expanded (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>No Signal Detected</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_YUY2</source>
        <translation>YUY2</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_UYVY</source>
        <translation>UYVY</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_I420</source>
        <translation>I420</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_YV12</source>
        <translation>YV12</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_NV12</source>
        <translation>NV12</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_BGR</source>
        <translation>BGR</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_JPEG</source>
        <translation>Motion JPEG</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>LAB_DEC_YUY2_MSG</source>
        <translation>Highest quality, lowest latency, lowest CPU usage.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Low quality, low latency, highest CPU usage.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Low quality, low latency, high CPU usage.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Highest quality, highest latency, low CPU usage.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Video Source Color</translation>
    </message>
</context>
<context>
    <name>DialogAddDevice</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Edit Video Input</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Capture Device</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Refresh Rate (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decode</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Video Source</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Color Adjustment</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Color Range</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Expanded (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>No Signal Detected</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_YUY2</source>
        <translation>YUY2</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_UYVY</source>
        <translation>UYVY</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_I420</source>
        <translation>I420</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_YV12</source>
        <translation>YV12</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_NV12</source>
        <translation>NV12</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_BGR</source>
        <translation>BGR</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_JPEG</source>
        <translation>Motion JPEG</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_H.264</source>
        <translation>H.264</translation>
    </message>
    <message>
        <source>LAB_VIDEO_FORMAT_H.265</source>
        <translation>H.265</translation>
    </message>
    <message>
        <source>LAB_DEC_YUY2_MSG</source>
        <translation>Highest quality, lowest latency, lowest CPU usage.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Low quality, low latency, highest CPU usage.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Low quality, low latency, high CPU usage.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Highest quality, highest latency, low CPU usage.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Add Signal Source</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Background</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Rotate and Flip</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Mask</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Bearded</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Hat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Bow Tie</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Crown</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Wreath</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Cute</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Cat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Rabbit</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Black Cat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Piggy</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>None</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Shy</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Mouse</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Demon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Fluency</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - The higher fluency, the higher system loading.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Smoothing</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Whitening</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Removal Option</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Chroma Key</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Color Sampler</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Smooth Range</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Similarity</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Color spill decrease</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>The device is currently used in the scene</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Device is being used by another
application, please close the 
conflicting application first.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import Failed</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>The device could not be added,
please check that it is connected.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Add Video</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Edit Video</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>When Video Ends</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Start playback when scene loads</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Play Mode</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Play Again</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Playback</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Rotate and Flip</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Stop at the End</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Stop at the Beginning</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Add Picture</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Browse</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Edit Picture</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Flip</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Rotate</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Rotate and Flip</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Flip Horizontal</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Rotate Left</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rotate Right</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Flip Vertical</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import Failed</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Incorrect file format,
unable to import.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogAddCapture</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Edit screen capture</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Capture Method</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Full Screen</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Refresh List</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Select Screen</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Select software window</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Screen Capture</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Add screen capture</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Edit screen capture</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Capture mode</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Refresh List</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Lock Aspect Ratio</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Lock Position</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparency</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Select Screen</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Select software window</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Webcam Position</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>KivMessageDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>License Agreement</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Please read and accept the following License Agreement before installing Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>I accept the terms in the license agreement.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>I agree to share anonymous usage data to help improve Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Quit</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Capture / Stream</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Media Share</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Capture / Stream</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Upload Items</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Homepage</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Capture Mode</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Multi Mode</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Single Mode</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Capture Device</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Screen Capture</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Chat Room</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>No hardware-compression-supported device detected, check if the device is connected properly.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Only supports the hardware compression devices provided by Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Capture Device</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Chat Room</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Enable keyword effects</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Recording Settings</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Streaming Settings</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Enable Streaming Backup</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Same as Streaming Quality</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Same as Recording Quality</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Recording Quality</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Video Category</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>External Audio Volume</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Stream</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Streamed</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Mute External Audio</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Recorded</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Audio Mixing Control</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Mute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Audio Volume</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Media Share</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Quit Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>This will end all
recording operations,
are you sure?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Confirm Mode Switch</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>This will end all recording/streaming 
operations, are you sure?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Switch</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Upload Speed:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Upload Speed:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Available</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>RAM</translation>
    </message>
</context>
<context>
    <name>DialogCaptureModeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Capture Mode Description</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Supports multiple sources, such as capture device, webcam, picture, video, to enrich viewing experience.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Effectively reduces CPU loading by using hardware encoder. Only one video source can be recorded at a time.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Only supports the hardware compression devices provided by Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR(Variable Refresh Rate):
1. When the source is VRR, recording or streaming will change according to VRR
2. The video in VRR format has high fluency, but supports video playback
Low software compatibility</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Edit Text</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Add Text</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Content</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Align Text Left</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Center Text</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Align Text Right</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Align Text Top</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Align Text Middle</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Align Text Bottom</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Font size</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Font Color</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Frame</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Enable</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Disable</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Frame Color</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Align</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Screen share ended: %1; edit the source to share it again</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>This source cannot be shown: its file is damaged or holds no picture. It stays in your scene.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Start Streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Stop Streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Start Recording</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Stop Recording</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>The device is used by another application. Please close it first.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>The file does not exist.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>The desktop ended the screen share; edit the source to share it again.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Device Unplugged</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Cancel Crop</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Go Up A Level</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Go Down A Level</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Adjust Volume</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Lock Aspect Ratio</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>You can add the chat room source only under Restream CDN is actived.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Note:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>You need to stream in REStream to enable chat room related functions.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Mute Device Preview</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Unmute Device Preview</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Mute External Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Unmute External Audio</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>No Device Detected</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Make sure:
1. The device is properly connected.
2. The device is switched to PC Mode. (Grabix Go,Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>The input signal is copy-protected and cannot be shown.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>No device of this kind is connected.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Brevant Feature Suggestions</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Problem Type:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Product Name:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Report errors</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Feature Suggestion</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>Email:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Submit</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Network Unresponsive</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Check network status.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Submitted Successfully</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Thank you for your valuable inputs. Our R&amp;D team will do follow-up studies based on your suggestions.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Submission Failed</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Due to an unexplained failure, please send an error report from our Homepage. We apologize for any inconvenience.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>The newest log of this program is sent along with the report.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Describe the problem or the suggestion to submit.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Enter your name to submit.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Enter an e-mail address such as name@example.com to submit.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Remaining:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>hr</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>sec</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Completed</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Download Updates</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Download Failed</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>New Version Available</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant has detected the following updates:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Update Later</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Download Now</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>New Version Available</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>All Games</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>By Date Added</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>By Filename</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>By File Type</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>By File Size</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>By Duration</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Ascending</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Descending</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Date Added</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Duration</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Game Category: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Video: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Date: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>File Size: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duration: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Shared on: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Video Editing</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Video Category</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Upload / Share</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Game Category</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>All Games</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Video Edit Center</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation>'s Media Files</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>All Games</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Play</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Edit Game Category</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Are you sure you want to delete this file?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>File Type: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>File Size: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duration: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Video Editing</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Warning</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>No program is set to play this file. Choose a default video player in your system's settings.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Video Category</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Edit Game Category</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogFileRemove</name>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Delete File</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Are you sure you want to delete this file?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>File Type: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>File Size: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duration: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogEditRecordQuality</name>
    <message>
        <source>LAB_RECORD_QUALITY_SETTING</source>
        <translation>Recording Quality Settings</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Recording Quality</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Add Recording Quality</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Edit Recording Quality</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>H.265 Profile</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Video Bitrate</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Refresh Rate (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Audio Bitrate</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264 Profile</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Keyframe</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Add Streaming Quality</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Edit Streaming Quality</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>File Type</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Video Bitrate</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Refresh Rate (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Audio Bitrate</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264 Profile</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Keyframe</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Delete Profile</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Are you sure you want to delete video profile "%1" ?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Video Bitrate</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Audio Bitrate</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
</context>
<context>
    <name>KivBaseWebWidget</name>
    <message>
        <source>LAB_WEB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Status</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Your account and relevant video settings will also be removed, are you sure?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Logging out will delete the authenticated profile account, but it will not affect your account on browser. If you want to delete both accounts, go to the brower and log out.</translation>
    </message>
</context>
<context>
    <name>DialogCdnMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Authentication Failed</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>This account is listed as authenticated.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Failed to authenticate account, please login again.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Unable to stream, please login again.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Live Streaming Not Enabled</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Login</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Log out your account from the browser, and then continue the authentication.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edit Streaming Profile</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Stream Key</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogCdn</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Add New Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Stream Key</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Register New Account</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streaming Interrupted</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Streaming stopped as the network is not responding. Please check network status.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Add New Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Stream Key</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Please go to </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Click on the linked page</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Create Live Stream</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Copy </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>Facebook's</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>server URL and stream key to this field and paste it</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>A live stream lets you share video from your screen, game or external camera.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Learn more.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edit Streaming Profile</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Select Automatically</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Stream bandwidth test</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Upload Speed:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Test values applied to your stream defaults</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Not tested</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edit Streaming Profile</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Select Automatically</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerVerifyCode</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MIXER_VERIFY_CODE</source>
        <translation>Mixer verification code</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Please enter the verification code below in your browser</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Copy</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edit Streaming Profile</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Friends</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Only Me</translation>
    </message>
    <message>
        <source>(0/100)</source>
        <translation type="unfinished" />
    </message>
    <message>
        <source>(0/3000)</source>
        <translation type="unfinished" />
    </message>
</context>
<context>
    <name>DialogCdnNiconicoLogin</name>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Streaming Platform Authentication</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Login</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edit Streaming Profile</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Log Out</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoErrorTip</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_LOGIN_ERROR</source>
        <translation>Login Error</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Please visit the Niconico Live web site (live.nicovideo.jp) to create a new program. Directions below:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Login &gt; Live &gt; [Go Live] button &gt; Create New Program.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analyzing…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Let your capture stream on all devices and load them quickly.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Device</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Recording Interrupted</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Unable to record videos or take snapshots.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streaming Interrupted</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Unable to Stream</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Video save path</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Change</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Snapshot save path</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Sense Resolution</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Sense Framerate</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>It is recommended to use the automatic setting.If the resolution and frequency of the scene set by yourself are lower than the output setting value, the image quality will deteriorate.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Restore system defaults</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Besides the CDN accounts and streaming settings, all other settings will be restored to the system defaults.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Software Version</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Check for Updates</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Help and Suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>If you run into any problems using the software, you may get help via the following links.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>If you have ideas or suggestions for feature improvements, please don't hesitate to send them to us.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problems and Suggestions</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>User Experience Improvement Program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>I agree to share anonymous usage data to help improve Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>PC-Free</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>About</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>The Hot Button gives you direct access to:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Press once:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Press and hold: Quit Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>On</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Setting Description:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>For convenient operation, set the Hot Button function to your liking.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Adjust settings for PC-Free Mode recording:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Video Source Settings</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Device Audio Status</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>You can set the video source color and decoding format to your liking.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Video Quality</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Keep your device in PC Mode the whole time to prevent it from being disconnected.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware Version</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>Video input-output mode</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Re-link</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>The selected quality applies to recordings made on the device.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Color Adjustment</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Light</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>After turning off, the device does not display any lighting effect or status.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Effects</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>After turning off, display the use status of the device.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Brightest</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frequency</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Fastest</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Social Network Accounts</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>System performance test</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Capture Device</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Remove</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Social Network Accounts</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>System performance test</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>About</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Capture Device</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Auto Detection</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Restore System Defaults</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Are you sure you want to restore the system to defaults?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Please restart this program.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>The system defaults have been successfully restored! Click OK to close the application, and reopen it.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Your software is up to date.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Download Updates</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Open Directory</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Can watch but not record from iOS devices.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Can watch and record free contents from iOS devices.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Start/Stop recording</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Start/Stop streaming</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Take a snapshot</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulsing</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulsing RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Blinking</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Blinking RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Scrolling RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>The update service could not be reached, so updates were not checked. Check the network connection and try again.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>No update service is set in this build, so updates cannot be checked here.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Video bitrate will depend on your resolution:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Video Bitrate : Record Time per GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_6_8_MINUTE_GB</source>
        <translation>6.8 min / GB</translation>
    </message>
    <message>
        <source>LAB_9_1_MINUTE_GB</source>
        <translation>9.1 min / GB</translation>
    </message>
    <message>
        <source>LAB_13_7_MINUTE_GB</source>
        <translation>13.7 min / GB</translation>
    </message>
    <message>
        <source>LAB_11_4_MINUTE_GB</source>
        <translation>11.4 min / GB</translation>
    </message>
    <message>
        <source>LAB_17_1_MINUTE_GB</source>
        <translation>17.1 min / GB</translation>
    </message>
    <message>
        <source>LAB_22_8_MINUTE_GB</source>
        <translation>22.8 min / GB</translation>
    </message>
    <message>
        <source>LAB_34_1_MINUTE_GB</source>
        <translation>34.1 min / GB</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP Detection</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Detection ON</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Detection OFF</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Source Content </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Protected</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Not Protected</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Preview: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Preview: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Pass through: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Pass through: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Note 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Note 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Note 1: Both functions work on iOS content.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Note 2: Copyrighted iOS content cannot be previewed.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Video Source Settings</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Color Adjustment</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Settings will apply to both PC and PC-Free Modes.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Hue</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restore Defaults</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialog</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Check the system performance test in your computer</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Execute System performance test immediately</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Leave, you can go to the settings next time, perform the startup system performance test</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>System performance test</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase1</name>
    <message>
        <source>LAB_19_P1_01</source>
        <translation>Analyzing…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Please wait within 1 minute for the system performance check to be completed.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>System performance test</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>System performance test</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Check the system performance test in your computer</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>The current system performance detection analysis will be set to a preset value for you to achieve the best experience.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test Aborted</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>The test had been terminated because something goes wrong !!</translation>
    </message>
</context>
<context>
    <name>SystemTestNoticeScreen</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultIntro</name>
    <message>
        <source>LAB_19_P0_02</source>
        <translation>Check the system performance test in your computer</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>The speed score is calculated from the research data analyzed by Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Analysis Time: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>No Problem</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Poor</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Capture mode</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Single Mode</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Multi Mode</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Streaming Quality</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Streaming Quality</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>No Problem</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Poor</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Mode Type</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Single</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Multi</translation>
    </message>
    <message>
        <source>LAB_19_P7_04</source>
        <translation>720p/30</translation>
    </message>
    <message>
        <source>LAB_19_P7_05</source>
        <translation>1080p/30</translation>
    </message>
    <message>
        <source>LAB_19_P7_06</source>
        <translation>1080p/60</translation>
    </message>
    <message>
        <source>LAB_19_P7_07</source>
        <translation>4Kp/30</translation>
    </message>
    <message>
        <source>LAB_19_P7_08</source>
        <translation>4Kp/60</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTested</name>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>System performance test</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Efficacy</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Start system performance test</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>System performance test record</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>For more information about your system performance test.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>No Problem</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Poor</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Optimization suggestion</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>These optimization suggestions will increase your page load speed.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Analysis Time: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>System performance test</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Start system performance test</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>System performance test record</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>For more information about your system performance test.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Not tested, can't provide test records</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Optimization suggestion</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>These optimization suggestions will increase your page load speed.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Not tested, can't provide optimization suggestions</translation>
    </message>
</context>
<context>
    <name>DevicePickerForm</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Add Video Device</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Add Audio Input</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Add Audio Input</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>There is no audio input to add.</translation>
    </message>
</context>
<context>
    <name>KivLeastSourceDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Audio Mixing Control</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>External Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Audio Delay (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Categorizes audio source for simultaneous volume control.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Operation：
Click and hold any source and drag it to any other category.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Delete Source</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Are you sure you want to delete source ?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Mute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Unmute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Mute External Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Unmute External Audio</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Advanced Settings</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Mute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Mute Device Preview</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Unmute Device Preview</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Device Removed</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Check if the device is connected properly.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Edit Chatroom</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Chatroom Themes</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>DialogEditChatRoomSetting</name>
    <message>
        <source>LAB_SOURCE_CHATROOM_CHATROOM_EDIT</source>
        <translation>Edit chat room</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Keyword effects</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>WidgetEditKeywords</name>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Keyword</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Top Left</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Top Center</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Top Right</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Middle Left</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Middle Center</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Middle Right</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Bottom Left</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Bottom Center</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Bottom Right</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Effects Library</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Device Audio Settings</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Device Audio Status</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI / Controller Input</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Headset Type</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Headphones</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Device audio settings will apply to both PC and PC-Free Modes.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>PS4 audio settings</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>No headset detected</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Headset muted</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Microphone muted</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Headphones volume minimized</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset connected</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>No HDMI source detected</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI source connected</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>HDMI volume minimized</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>No controller detected</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Controller volume minimized</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller connected</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Mute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Unmute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Unmute Device Preview</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Device Removed</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Check if the device is connected properly.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Mute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Unmute Device Preview</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Device Removed</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Check if the device is connected properly.</translation>
    </message>
</context>
</TS>
