<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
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
        <source>LAB_LEARN_MORE</source>
        <translation type="unfinished">Learn more</translation>
    </message>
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
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation type="unfinished">Capture / Stream</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation type="unfinished">Media Share</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation type="unfinished">Capture / Stream</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation type="unfinished">Upload Items</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation type="unfinished">Homepage</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation type="unfinished">Capture Mode</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation type="unfinished">Multi Mode</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation type="unfinished">Single Mode</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation type="unfinished">Source</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation type="unfinished">Video</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation type="unfinished">Image</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation type="unfinished">Picture</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation type="unfinished">Text</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation type="unfinished">Device</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation type="unfinished">Capture Device</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation type="unfinished">Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation type="unfinished">Screen Capture</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation type="unfinished">Chat Room</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation type="unfinished">Delete</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation type="unfinished">Effect</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation type="unfinished">Edit</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation type="unfinished">No hardware-compression-supported device detected, check if the device is connected properly.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation type="unfinished">* Only supports the hardware compression devices provided by Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation type="unfinished">Capture Device</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation type="unfinished">Chat Room</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation type="unfinished">Enable keyword effects</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation type="unfinished">Recording Settings</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation type="unfinished">Streaming Settings</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation type="unfinished">Streaming Platform</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation type="unfinished">Add</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation type="unfinished">Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation type="unfinished">Quality</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation type="unfinished">Enable Streaming Backup</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation type="unfinished">Same as Streaming Quality</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation type="unfinished">Same as Recording Quality</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation type="unfinished">Recording Quality</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation type="unfinished">Video Category</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation type="unfinished">External Audio Volume</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation type="unfinished">Stream</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation type="unfinished">Streamed</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation type="unfinished">Snapshot</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation type="unfinished">Mute External Audio</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation type="unfinished">Recorded</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation type="unfinished">Audio Mixing Control</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation type="unfinished">Mute Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation type="unfinished">Audio Volume</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation type="unfinished">Settings</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation type="unfinished">Media Share</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation type="unfinished">Quit Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation type="unfinished">This will end all
recording operations,
are you sure?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation type="unfinished">Quit</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation type="unfinished">Confirm Mode Switch</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation type="unfinished">This will end all recording/streaming 
operations, are you sure?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation type="unfinished">Switch</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation type="unfinished">Brevant Feature Suggestions</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation type="unfinished">Problem Type:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation type="unfinished">Product Name:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation type="unfinished">Description:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation type="unfinished">Report errors</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation type="unfinished">Feature Suggestion</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation type="unfinished">Name:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation type="unfinished">Email:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation type="unfinished">Submit</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation type="unfinished">Cancel</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation type="unfinished">Network Unresponsive</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation type="unfinished">Check network status.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation type="unfinished">OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation type="unfinished">Submitted Successfully</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation type="unfinished">Thank you for your valuable inputs. Our R&amp;D team will do follow-up studies based on your suggestions.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation type="unfinished">Submission Failed</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation type="unfinished">Due to an unexplained failure, please send an error report from our Homepage. We apologize for any inconvenience.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation type="unfinished">Remaining:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation type="unfinished">hr</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation type="unfinished">minutes</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation type="unfinished">sec</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation type="unfinished">Completed</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation type="unfinished">Information</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation type="unfinished">Download Updates</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation type="unfinished">Download Failed</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation type="unfinished">Dialog</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation type="unfinished">Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation type="unfinished">New Version Available</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation type="unfinished">Brevant has detected the following updates:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation type="unfinished">Update Later</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation type="unfinished">Version :</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation type="unfinished">Download Now</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation type="unfinished">Update Confirmation</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation type="unfinished">New Version Available</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation type="unfinished">Close</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation type="unfinished">Login</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation type="unfinished">Cancel</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Konto i powiązane ustawienia wideo również zostaną usunięte. Czy na pewno?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Wylogowanie usunie uwierzytelnione konto profilu, ale nie wpłynie na konto w przeglądarce. Aby usunąć oba, wyloguj się także w przeglądarce.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Uwierzytelnianie nie powiodło się</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>To konto jest już uwierzytelnione.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Nie udało się uwierzytelnić konta, zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Nie można transmitować, zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Transmisja na żywo nie jest włączona</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Wyloguj konto w przeglądarce, a następnie kontynuuj uwierzytelnianie.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Nieprawidłowy token</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>Nieprawidłowa platforma zostanie automatycznie usunięta z listy.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edytuj profil transmisji</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Adres URL transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Klucz transmisji</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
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
        <translation>Dodaj nową platformę transmisji</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Adres URL transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Klucz transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Zarejestruj nowe konto</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Transmisja przerwana</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Transmisja została zatrzymana, ponieważ sieć nie odpowiada. Sprawdź stan sieci.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Dodaj nową platformę transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Adres URL transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Klucz transmisji</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Przejdź do </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Kliknij połączoną stronę</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Utwórz transmisję na żywo</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Skopiuj </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>z Facebooka</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>adres URL serwera i klucz transmisji i wklej je w to pole</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Transmisja na żywo pozwala udostępniać obraz z ekranu, gry lub kamery zewnętrznej.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Dowiedz się więcej.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edytuj profil transmisji</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Wybierz automatycznie</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Test przepustowości transmisji</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Szybkość wysyłania:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Wyniki testu zostaną użyte jako domyślne ustawienia transmisji</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Błąd</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Nie przetestowano</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edytuj profil transmisji</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Serwer</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Wybierz automatycznie</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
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
        <translation>Kod weryfikacyjny Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Wpisz poniższy kod weryfikacyjny w przeglądarce</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Kopiuj</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edytuj profil transmisji</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Prywatność</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Publiczne</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Znajomi</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Tylko ja</translation>
    </message>
    <message>
        <source>(0/100)</source>
        <translation>(0/100)</translation>
    </message>
    <message>
        <source>(0/3000)</source>
        <translation>(0/3000)</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoLogin</name>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Uwierzytelnianie platformy transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Zaloguj</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Edytuj profil transmisji</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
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
        <translation>Błąd logowania</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Odwiedź witrynę Niconico Live (live.nicovideo.jp), aby utworzyć nowy program. Kroki:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Zaloguj &gt; Live &gt; przycisk [Go Live] &gt; Utwórz nowy program.</translation>
    </message>
</context>
</TS>
