<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden. Geben Sie Speicherplatz auf dem Datenträger mit Ihrem Benutzerordner frei; Ihre bisherigen Einstellungen bleiben erhalten.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Ihre Einstellungen konnten nicht gespeichert werden. Geben Sie Speicherplatz auf dem Datenträger mit Ihrem Benutzerordner frei; beim nächsten Start werden Ihnen die Einstellungen des letzten ordnungsgemäßen Beendens wieder angeboten.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Diese Einstellungsdateien konnten nicht gelesen werden und wurden aus ihrer Sicherung wiederhergestellt: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Diese Einstellungsdateien konnten nicht gelesen werden, auch keine Sicherung davon; sie wurden beiseitegelegt, und ihr Inhalt beginnt mit den Standardwerten: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Diese Einstellungsdateien konnten nicht gelesen werden, auch keine Sicherung davon; sie wurden beiseitegelegt. Was von Ihren Szenen, Ihrer Sprache und Ihren Zustimmungen noch lesbar war, wurde behalten; alles andere beginnt mit den Standardwerten: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>Die gespeicherte Szene enthält mehr Quellen, als angezeigt werden können. Sie wurde nicht geladen und bleibt unverändert auf dem Datenträger.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova wird bereits ausgeführt.
Mehrere Instanzen der Anwendung sind nicht zulässig.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova hat keinen Zugriff auf Mikrofon, Kamera und Bildschirmaufnahme.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Sie müssen den Zugriff auf Mikrofon, Kamera und Bildschirmaufnahme erlauben, um Brevant Nova auszuführen.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Hinweise zur Fehlerbehebung finden Sie in unseren {FAQ}</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Vorherigen normalen Zustand wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>Der letzte unerwartete Absturz kann weitere Probleme verursachen. Möchten Sie den vorherigen normalen Zustand wiederherstellen? Ziehen Sie in diesem Fall das USB-Kabel ab, schließen Sie es wieder an das Gerät an und klicken Sie dann auf OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Bei gleichzeitiger Verwendung beider Kameras ist die Bandbreite begrenzt. Bitte stellen Sie das andere Objektiv niedriger ein, bevor Sie eine hohe Auflösung wählen</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Einzelheiten finden Sie unter {FAQ}.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Videoeingang bearbeiten</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Bildwiederholrate (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekodierung</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Videoquelle</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Farbbereich</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Erweitert (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Kein Signal erkannt</translation>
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
        <translation>Höchste Qualität, geringste Latenz, geringste CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Niedrige Qualität, geringe Latenz, höchste CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Niedrige Qualität, geringe Latenz, hohe CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Höchste Qualität, höchste Latenz, geringe CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Farbe der Videoquelle</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Videoeingang bearbeiten</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Bildwiederholrate (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekodierung</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Videoquelle</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Farbbereich</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Erweitert (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Kein Signal erkannt</translation>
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
        <translation>Höchste Qualität, geringste Latenz, geringste CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Niedrige Qualität, geringe Latenz, höchste CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Niedrige Qualität, geringe Latenz, hohe CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Höchste Qualität, höchste Latenz, geringe CPU-Auslastung.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Signalquelle hinzufügen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filter</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Drehen und Spiegeln</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Bart</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Hut</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Fliege</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Krone</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Kranz</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vampir</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Pfeife</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Tier</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Niedlich</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Katze</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Hase</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Schwarze Katze</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Schweinchen</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Schüchtern</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Maus</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Dämon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Flüssigkeit</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Je höher die Flüssigkeit, desto höher die Systemlast.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Glätten</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Aufhellen</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Entfernungsoption</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Chroma Key</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Farbpipette</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Glättungsbereich</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Ähnlichkeit</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Farbüberstrahlung verringern</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Das Gerät wird bereits in der Szene verwendet</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Das Gerät wird von einer anderen
Anwendung verwendet. Bitte schließen Sie
zuerst die andere Anwendung.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Das Gerät konnte nicht hinzugefügt werden,
bitte prüfen Sie, ob es angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Video hinzufügen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Video bearbeiten</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Am Ende des Videos</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Wiedergabe beim Laden der Szene starten</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Wiedergabemodus</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Erneut abspielen</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Drehen und Spiegeln</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Am Ende anhalten</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Am Anfang anhalten</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Drehen</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Drehen und Spiegeln</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breite</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Falsches Dateiformat,
Import nicht möglich.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Bildschirmaufnahme bearbeiten</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Aufnahmemethode</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Vollbild</translation>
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
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Bildschirm wählen</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Programmfenster wählen</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Bildschirmaufnahme hinzufügen</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Bildschirmaufnahme bearbeiten</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Aufnahmemethode</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Liste aktualisieren</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Position sperren</translation>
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
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Bildschirm wählen</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Programmfenster wählen</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Webcam-Position</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breite</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Lizenzvereinbarung</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Bitte lesen und akzeptieren Sie die folgende Lizenzvereinbarung, bevor Sie Brevant Nova installieren.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Ich akzeptiere die Bedingungen der Lizenzvereinbarung.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ich bin damit einverstanden, anonyme Nutzungsdaten zur Verbesserung von Brevant zu teilen.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Aufnahme / Stream</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Medien teilen</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Aufnahme / Stream</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Elemente hochladen</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Startseite</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Multi-Modus</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Einzelmodus</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Quelle</translation>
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
        <translation>Bild</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Foto</translation>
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
        <translation>Gerät</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Bildschirmaufnahme</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Chatroom</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effekt</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Kein Gerät mit Hardwarekomprimierung erkannt. Prüfen Sie, ob das Gerät richtig angeschlossen ist.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Unterstützt nur die Geräte mit Hardwarekomprimierung von Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Chatroom</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Stichwort-Effekte aktivieren</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Aufnahmeeinstellungen</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Streaming-Einstellungen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Streaming-Sicherung aktivieren</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Wie Streaming-Qualität</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Wie Aufnahmequalität</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Aufnahmequalität</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videokategorie</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Lautstärke externes Audio</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Streamen</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Gestreamt</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Externes Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Audio-Mischpult</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Lautstärke</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Medien teilen</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Brevant beenden</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Dadurch werden alle
Aufnahmen beendet.
Sind Sie sicher?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Moduswechsel bestätigen</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Dadurch werden alle Aufnahmen und Streams 
beendet. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Wechseln</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Upload-Geschwindigkeit:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Verfügbar</translation>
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
        <translation>Upload-Geschwindigkeit:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Verfügbar</translation>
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
        <translation>Beschreibung der Aufnahmemodi</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Unterstützt mehrere Quellen wie Aufnahmegerät, Webcam, Bild und Video für ein reichhaltigeres Seherlebnis.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Senkt die CPU-Last deutlich durch den Hardware-Encoder. Es kann jeweils nur eine Videoquelle aufgenommen werden.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Unterstützt nur die Geräte mit Hardwarekomprimierung von Kivora</translation>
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
        <translation>VRR (variable Bildwiederholrate):
1. Ist die Quelle VRR, richten sich Aufnahme und Streaming nach der VRR
2. Video im VRR-Format läuft sehr flüssig, unterstützt aber die Videowiedergabe
Geringe Softwarekompatibilität</translation>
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
        <translation>Text bearbeiten</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Text hinzufügen</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Text links ausrichten</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Text zentrieren</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Text rechts ausrichten</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Text oben ausrichten</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Text mittig ausrichten</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Text unten ausrichten</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Aktivieren</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Deaktivieren</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Rahmenfarbe</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Ausrichtung</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Bildschirmfreigabe beendet: %1; bearbeiten Sie die Quelle, um sie erneut freizugeben</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Diese Quelle kann nicht angezeigt werden: Ihre Datei ist beschädigt oder enthält kein Bild. Sie bleibt in Ihrer Szene.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Streaming starten</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Streaming beenden</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Aufnahme starten</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Aufnahme beenden</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Schnappschuss</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Das Gerät wird von einer anderen Anwendung verwendet. Bitte schließen Sie diese zuerst.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Die Datei ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Der Desktop hat die Bildschirmfreigabe beendet; bearbeiten Sie die Quelle, um den Bildschirm erneut freizugeben.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Gerät getrennt</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Stopp</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Zuschneiden abbrechen</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Eine Ebene nach oben</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Eine Ebene nach unten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Lautstärke anpassen</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Seitenverhältnis sperren</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Die Chatroom-Quelle kann nur hinzugefügt werden, wenn Restream CDN aktiv ist.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Sie müssen über REStream streamen, um die Chatroom-Funktionen zu nutzen.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Gerätevorschau stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Stummschaltung der Gerätevorschau aufheben</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Externes Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Stummschaltung des externen Audios aufheben</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Kein Gerät erkannt</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Bitte prüfen Sie:
1. Das Gerät ist richtig angeschlossen.
2. Das Gerät ist in den PC-Modus geschaltet. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Das Eingangssignal ist kopiergeschützt und kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Kein Gerät dieser Art ist angeschlossen.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Brevant-Funktionsvorschläge</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Art des Problems:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Produktname:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Fehler melden</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Funktionsvorschlag</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Name:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-Mail:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Senden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Netzwerk reagiert nicht</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Prüfen Sie den Netzwerkstatus.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Erfolgreich gesendet</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Vielen Dank für Ihre wertvollen Hinweise. Unser F&amp;E-Team wird Ihre Vorschläge prüfen und weiterverfolgen.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Senden fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Aufgrund eines unbekannten Fehlers senden Sie bitte einen Fehlerbericht über unsere Startseite. Wir entschuldigen uns für die Unannehmlichkeiten.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Das neueste Protokoll dieses Programms wird mit dem Bericht gesendet.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Beschreiben Sie das Problem oder den Vorschlag, um ihn zu senden.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Geben Sie Ihren Namen ein, um zu senden.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Geben Sie eine E-Mail-Adresse wie name@example.com ein, um zu senden.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Verbleibend:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>Std.</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>Sek.</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Abgeschlossen</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Updates herunterladen</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Download fehlgeschlagen</translation>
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
        <translation>Update bestätigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant hat die folgenden Updates gefunden:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Später aktualisieren</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Version:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Jetzt herunterladen</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update bestätigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Neue Version verfügbar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Nach Hinzufügedatum</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Nach Dateiname</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Nach Dateityp</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Nach Dateigröße</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Nach Dauer</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Aufsteigend</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Absteigend</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Hinzugefügt am</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Spielkategorie: </translation>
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
        <translation>Datum: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Geteilt auf: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Videobearbeitung</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videokategorie</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Hochladen / Teilen</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Spielkategorie</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Video­bearbeitungs­zentrum</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – Mediendateien</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Alle Spiele</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Wiedergabe</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Spielkategorie bearbeiten</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Dateityp: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Videobearbeitung</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Für diese Datei ist kein Wiedergabeprogramm eingestellt. Wählen Sie in den Systemeinstellungen einen Standard-Videoplayer.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videokategorie</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Spielkategorie bearbeiten</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Dateityp: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Dateigröße: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Dauer: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Einstellungen der Aufnahmequalität</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Aufnahmequalität</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Aufnahmequalität hinzufügen</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Aufnahmequalität bearbeiten</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>H.265-Profil</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Bildwiederholrate (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264-Profil</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Keyframe</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Streaming-Qualität hinzufügen</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Streaming-Qualität bearbeiten</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Bildwiederholrate (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264-Profil</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Keyframe</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Speichern</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Profil löschen</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Möchten Sie das Videoprofil „%1“ wirklich löschen?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Löschen</translation>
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
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Audiobitrate</translation>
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
        <translation>Titel</translation>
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
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Ihr Konto und die zugehörigen Videoeinstellungen werden ebenfalls entfernt. Sind Sie sicher?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Beim Abmelden wird das angemeldete Profilkonto gelöscht, Ihr Konto im Browser bleibt unberührt. Um beide zu entfernen, melden Sie sich auch im Browser ab.</translation>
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
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Dieses Konto ist bereits angemeldet.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Das Konto konnte nicht angemeldet werden, bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Streamen nicht möglich, bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Livestreaming nicht aktiviert</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Melden Sie Ihr Konto im Browser ab und setzen Sie dann die Anmeldung fort.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Ungültiges Token</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>Die ungültige Plattform wird automatisch aus Ihrer Liste entfernt.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streaming-Profil bearbeiten</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Stream-Schlüssel</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Neue Streaming-Plattform hinzufügen</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Stream-Schlüssel</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Neues Konto registrieren</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streaming unterbrochen</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Das Streaming wurde beendet, weil das Netzwerk nicht antwortet. Bitte prüfen Sie die Netzwerkverbindung.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Neue Streaming-Plattform hinzufügen</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Stream-Schlüssel</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Öffnen Sie </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Klicken Sie auf die verlinkte Seite</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Livestream erstellen</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Kopieren Sie </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>von Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>Server-URL und Stream-Schlüssel und fügen Sie sie in dieses Feld ein</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Mit einem Livestream teilen Sie Video von Ihrem Bildschirm, einem Spiel oder einer externen Kamera.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Mehr erfahren.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streaming-Profil bearbeiten</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Automatisch auswählen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Bandbreitentest für den Stream</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Upload-Geschwindigkeit:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Testwerte werden als Standard für Ihren Stream übernommen</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Nicht getestet</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streaming-Profil bearbeiten</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Automatisch auswählen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Mixer-Bestätigungscode</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Bitte geben Sie den folgenden Bestätigungscode in Ihrem Browser ein</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streaming-Profil bearbeiten</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Privatsphäre</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Öffentlich</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Freunde</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Nur ich</translation>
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
        <translation>Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Anmeldung bei der Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Anmelden</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streaming-Profil bearbeiten</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streaming-Plattform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Anmeldefehler</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Besuchen Sie die Website von Niconico Live (live.nicovideo.jp), um ein neues Programm zu erstellen. So geht es:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Anmelden &gt; Live &gt; Schaltfläche [Go Live] &gt; Neues Programm erstellen.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Wird analysiert…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Lassen Sie Ihre Aufnahme auf allen Geräten streamen und schnell laden.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Gerät</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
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
        <translation>Aufnahme unterbrochen</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Videos können nicht aufgenommen und Schnappschüsse nicht erstellt werden.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streaming unterbrochen</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Streaming nicht möglich</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Speicherpfad für Videos</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Ändern</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Speicherpfad für Schnappschüsse</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Szenenauflösung</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Szenen-Bildrate</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Die automatische Einstellung wird empfohlen. Wenn die selbst eingestellte Auflösung und Bildrate der Szene niedriger als die Ausgabeeinstellung sind, verschlechtert sich die Bildqualität.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Systemstandard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Außer den CDN-Konten und den Streaming-Einstellungen werden alle anderen Einstellungen auf den Systemstandard zurückgesetzt.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Softwareversion</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Nach Updates suchen</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hilfe und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Wenn bei der Nutzung der Software Probleme auftreten, erhalten Sie über die folgenden Links Hilfe.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Wenn Sie Ideen oder Vorschläge für Funktionsverbesserungen haben, senden Sie sie uns gerne.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Probleme und Vorschläge</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programm zur Verbesserung der Benutzerfreundlichkeit</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ich bin damit einverstanden, anonyme Nutzungsdaten zur Verbesserung von Brevant zu teilen.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Alle Rechte vorbehalten.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>PC-frei</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Mit der Hot-Taste erreichen Sie direkt:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Einmal drücken:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Gedrückt halten: Brevant beenden</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Beschreibung der Einstellung:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Legen Sie die Funktion der Hot-Taste nach Ihren Wünschen fest.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Einstellungen für die Aufnahme im PC-frei-Modus:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Einstellungen der Videoquelle</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Audiostatus des Geräts</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Sie können Farbe und Dekodierformat der Videoquelle nach Ihren Wünschen einstellen.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Videoqualität</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Lassen Sie Ihr Gerät ständig im PC-Modus, damit die Verbindung nicht getrennt wird.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmwareversion</translation>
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
        <translation>Video-Ein-/Ausgabemodus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Skalierer</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Neu verbinden</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>Die gewählte Qualität gilt für Aufnahmen auf dem Gerät.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Beleuchtung</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Nach dem Ausschalten zeigt das Gerät keine Lichteffekte und keinen Status an.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Effekte</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Nach dem Ausschalten wird der Nutzungsstatus des Geräts angezeigt.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Am hellsten</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frequenz</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Am schnellsten</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Treiber:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Konten sozialer Netzwerke</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Systemleistungstest</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Aufnahmegerät</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Konten sozialer Netzwerke</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Systemleistungstest</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Aufnahmegerät</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Automatische Erkennung</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Systemstandard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Möchten Sie das System wirklich auf den Standard zurücksetzen?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Bitte starten Sie dieses Programm neu.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>Der Systemstandard wurde erfolgreich wiederhergestellt. Klicken Sie auf OK, um die Anwendung zu schließen, und öffnen Sie sie erneut.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update bestätigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Ihre Software ist auf dem neuesten Stand.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Updates herunterladen</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Wiedergabe, aber keine Aufnahme von iOS-Geräten.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Wiedergabe und Aufnahme freier Inhalte von iOS-Geräten.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Aufnahme starten/beenden</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Streaming starten/beenden</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Schnappschuss aufnehmen</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Dauerlicht</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulsieren</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulsieren RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Blinken</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Blinken RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Laufendes RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Der Aktualisierungsdienst war nicht erreichbar, daher wurde nicht nach Updates gesucht. Prüfen Sie die Netzwerkverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>In dieser Version ist kein Aktualisierungsdienst eingerichtet, daher kann hier nicht nach Updates gesucht werden.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Die Videobitrate hängt von Ihrer Auflösung ab:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Videobitrate : Aufnahmezeit pro GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Gut</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_6_8_MINUTE_GB</source>
        <translation>6,8 min / GB</translation>
    </message>
    <message>
        <source>LAB_9_1_MINUTE_GB</source>
        <translation>9,1 min / GB</translation>
    </message>
    <message>
        <source>LAB_13_7_MINUTE_GB</source>
        <translation>13,7 min / GB</translation>
    </message>
    <message>
        <source>LAB_11_4_MINUTE_GB</source>
        <translation>11,4 min / GB</translation>
    </message>
    <message>
        <source>LAB_17_1_MINUTE_GB</source>
        <translation>17,1 min / GB</translation>
    </message>
    <message>
        <source>LAB_22_8_MINUTE_GB</source>
        <translation>22,8 min / GB</translation>
    </message>
    <message>
        <source>LAB_34_1_MINUTE_GB</source>
        <translation>34,1 min / GB</translation>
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
        <translation>HDCP-Erkennung</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Erkennung EIN</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Erkennung AUS</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Quellinhalt </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Geschützt</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Nicht geschützt</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Vorschau: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Vorschau: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Durchleitung: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Durchleitung: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Hinweis 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Hinweis 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Hinweis 1: Beide Funktionen gelten für iOS-Inhalte.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Hinweis 2: Urheberrechtlich geschützte iOS-Inhalte können nicht in der Vorschau angezeigt werden.</translation>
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
        <translation>Einstellungen der Videoquelle</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Farbanpassung</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Die Einstellungen gelten für den PC- und den PC-frei-Modus.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Farbton</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standard wiederherstellen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Systemleistungstest Ihres Computers prüfen</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Systemleistungstest sofort ausführen</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Verlassen; Sie können den Systemleistungstest beim Start später in den Einstellungen ausführen</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Systemleistungstest</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Wird analysiert…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Bitte warten Sie bis zu 1 Minute, bis die Systemleistungsprüfung abgeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Systemleistungstest</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Systemleistungstest</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Systemleistungstest Ihres Computers prüfen</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>Die aktuelle Analyse der Systemleistung wird als Voreinstellung übernommen, damit Sie die beste Erfahrung erhalten.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test abgebrochen</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>Der Test wurde beendet, weil ein Fehler aufgetreten ist!</translation>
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
        <translation>Systemleistungstest Ihres Computers prüfen</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>Die Geschwindigkeitswertung wird aus den von Brevant Nova ausgewerteten Forschungsdaten berechnet.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Analysezeit: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Kein Problem</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Akzeptabel</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Schlecht</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Aufnahmemodus</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Einzelmodus</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Multi-Modus</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Streaming-Qualität</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Streaming-Qualität</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Kein Problem</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Akzeptabel</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Schlecht</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Modustyp</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Einzeln</translation>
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
        <translation>Systemleistungstest</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Leistung</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Systemleistungstest starten</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Protokoll des Systemleistungstests</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Weitere Informationen zu Ihrem Systemleistungstest.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Kein Problem</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Akzeptabel</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Schlecht</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Optimierungsvorschlag</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Diese Optimierungsvorschläge erhöhen die Ladegeschwindigkeit Ihrer Seite.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Analysezeit: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Systemleistungstest</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Systemleistungstest starten</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Protokoll des Systemleistungstests</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Weitere Informationen zu Ihrem Systemleistungstest.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Nicht getestet, kein Testprotokoll verfügbar</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Optimierungsvorschlag</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Diese Optimierungsvorschläge erhöhen die Ladegeschwindigkeit Ihrer Seite.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Nicht getestet, keine Optimierungsvorschläge verfügbar</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Videogerät hinzufügen</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Audioeingang hinzufügen</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Audioeingang hinzufügen</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Es ist kein Audioeingang zum Hinzufügen vorhanden.</translation>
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
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Audio-Mischpult</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Externes Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Verzögerung (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Quelle</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Gruppiert Audioquellen für gemeinsame Lautstärke.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Bedienung:
Halten Sie eine Quelle gedrückt und ziehen Sie sie in eine andere Kategorie.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Quelle löschen</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Möchten Sie die Quelle wirklich löschen?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Externes Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Stummschaltung des externen Audios aufheben</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Gerätevorschau stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Stummschaltung der Gerätevorschau aufheben</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Prüfen Sie, ob das Gerät richtig angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Chatroom bearbeiten</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Stil</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Chatroom-Designs</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Chatroom bearbeiten</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Stichwort-Effekte</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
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
        <translation>Effekt</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Stichwort</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Zufällig</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Unten rechts</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Effektbibliothek</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Audioeinstellungen des Geräts</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Audiostatus des Geräts</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI- / Controller-Eingang</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Headset-Typ</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Kopfhörer</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Die Audioeinstellungen des Geräts gelten im PC- und im PC-freien Modus.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>PS4-Audioeinstellungen</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Kein Headset erkannt</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Headset stummgeschaltet</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Mikrofon stummgeschaltet</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Kopfhörerlautstärke minimiert</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset verbunden</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Keine HDMI-Quelle erkannt</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI-Quelle verbunden</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>HDMI-Lautstärke minimiert</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Kein Controller erkannt</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Controller-Lautstärke minimiert</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller verbunden</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Stummschaltung aufheben</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Stummschaltung der Gerätevorschau aufheben</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Prüfen Sie, ob das Gerät richtig angeschlossen ist.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio stummschalten</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Stummschaltung der Gerätevorschau aufheben</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Gerät entfernt</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Prüfen Sie, ob das Gerät richtig angeschlossen ist.</translation>
    </message>
</context>
</TS>
