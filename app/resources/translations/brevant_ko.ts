<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation type="unfinished">Brevant Nova is already running.
Multiple instances of the application are not allowed.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation type="unfinished">Brevant Nova has no access to the microphone, camera and screen recording.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation type="unfinished">You must authorize access to the microphone , camera and screen recording in order to run Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation type="unfinished">Refer to our {FAQ} for troubleshooting steps</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation type="unfinished">Restore to Previous Normal State</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation type="unfinished">The last unexpected crash may cause further issues. Do you want to restore the previous normal state? If so, unplug the USB cable, reconnect it to the device and then click OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation type="unfinished">Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation type="unfinished">Good</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation type="unfinished">Normal</translation>
    </message>
</context>
<context>
    <name>KivMessageDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LICENSE</source>
        <translation type="unfinished">License Agreement</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation type="unfinished">Please read and accept the following License Agreement before installing Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation type="unfinished">I accept the terms in the license agreement.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation type="unfinished">I agree to share anonymous usage data to help improve Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation type="unfinished">Quit</translation>
    </message>
</context>
</TS>
