<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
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
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Verranno rimossi anche l'account e le relative impostazioni video. Continuare?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>L'uscita elimina l'account del profilo autenticato, ma non l'account nel browser. Per eliminarli entrambi, esci anche dal browser.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Questo account risulta già autenticato.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Impossibile autenticare l'account, accedi di nuovo.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Impossibile trasmettere, accedi di nuovo.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Diretta streaming non abilitata</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Esci dall'account nel browser, quindi prosegui con l'autenticazione.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Token non valido</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>La piattaforma non valida verrà rimossa automaticamente dall'elenco.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifica profilo di streaming</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL dello stream</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Chiave dello stream</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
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
        <translation>Aggiungi piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL dello stream</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Chiave dello stream</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Registra un nuovo account</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streaming interrotto</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Lo streaming si è interrotto perché la rete non risponde. Controlla lo stato della rete.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Aggiungi piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL dello stream</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Chiave dello stream</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Vai a </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Fai clic sulla pagina collegata</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Crea diretta</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Copia </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>di Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>l'URL del server e la chiave dello stream e incollali in questo campo</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Una diretta ti permette di condividere il video dello schermo, di un gioco o di una videocamera esterna.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Ulteriori informazioni.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Fatto</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifica profilo di streaming</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Selezione automatica</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Test della larghezza di banda dello stream</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Velocità di upload:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>I valori del test vengono applicati alle impostazioni predefinite dello stream</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Non testato</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifica profilo di streaming</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Selezione automatica</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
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
        <translation>Codice di verifica Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Inserisci il codice di verifica qui sotto nel browser</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Copia</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifica profilo di streaming</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Pubblico</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Amici</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Solo io</translation>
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
        <translation>Piattaforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Autenticazione della piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Accedi</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifica profilo di streaming</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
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
        <translation>Errore di accesso</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Visita il sito di Niconico Live (live.nicovideo.jp) per creare un nuovo programma. Procedura:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Accedi &gt; Live &gt; pulsante [Go Live] &gt; Crea nuovo programma.</translation>
    </message>
</context>
</TS>
