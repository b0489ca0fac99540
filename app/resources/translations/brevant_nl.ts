<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl_NL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Uw instellingen konden niet worden opgeslagen. Maak ruimte vrij op de schijf met uw thuismap; uw vorige instellingen blijven behouden.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Uw instellingen konden niet worden opgeslagen. Maak ruimte vrij op de schijf met uw thuismap; bij de volgende start worden de instellingen van uw laatste normale afsluiting opnieuw aangeboden.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Deze instellingenbestanden konden niet worden gelezen en zijn hersteld uit hun reservekopie: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Deze instellingenbestanden konden niet worden gelezen, en een reservekopie ervan evenmin; ze zijn opzijgezet en hun inhoud begint bij de standaardwaarden: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Deze instellingenbestanden konden niet worden gelezen, en een reservekopie ervan evenmin; ze zijn opzijgezet. Wat nog leesbaar was van uw scènes, taal en toestemmingen is behouden; de rest begint bij de standaardwaarden: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>De opgeslagen scène bevat meer bronnen dan kunnen worden weergegeven. Ze is niet geladen en blijft ongewijzigd op de schijf staan.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova wordt al uitgevoerd.
Meerdere exemplaren van de toepassing zijn niet toegestaan.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova heeft geen toegang tot de microfoon, de camera en schermopname.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>U moet toegang tot de microfoon, de camera en schermopname toestaan om Brevant Nova te kunnen gebruiken.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Raadpleeg onze {FAQ} voor stappen om problemen op te lossen</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Vorige normale toestand herstellen</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>De laatste onverwachte crash kan verdere problemen veroorzaken. Wilt u de vorige normale toestand herstellen? Koppel in dat geval de USB-kabel los, sluit hem opnieuw aan op het apparaat en klik op OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Herinnering</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Bij gelijktijdig gebruik van beide camera's is de bandbreedte beperkt. Zet de andere lens lager voordat u een hoge resolutie instelt</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Zie {FAQ} voor meer informatie.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Video-invoer bewerken</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Opnameapparaat</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Verversingssnelheid (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decoderen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Videobron</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Kleuraanpassing</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Kleurbereik</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standaard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Uitgebreid (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Geen signaal gedetecteerd</translation>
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
        <translation>Hoogste kwaliteit, laagste latentie, laagste CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Lage kwaliteit, lage latentie, hoogste CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Lage kwaliteit, lage latentie, hoog CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Hoogste kwaliteit, hoogste latentie, laag CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Kleur van videobron</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Video-invoer bewerken</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Opnameapparaat</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Verversingssnelheid (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decoderen</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Videobron</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Kleuraanpassing</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Kleurbereik</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standaard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Uitgebreid (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatisch</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Geen signaal gedetecteerd</translation>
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
        <translation>Hoogste kwaliteit, laagste latentie, laagste CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Lage kwaliteit, lage latentie, hoogste CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Lage kwaliteit, lage latentie, hoog CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Hoogste kwaliteit, hoogste latentie, laag CPU-gebruik.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Signaalbron toevoegen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filters</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Achtergrond</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Draaien en spiegelen</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Masker</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Baard</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Hoed</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Vlinderdas</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Kroon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Krans</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vampier</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Pijp</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Dier</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Schattig</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Kat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Konijn</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Zwarte kat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Biggetje</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Geen</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Verlegen</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Muis</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Demon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Overig</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Vloeiendheid</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Hoe vloeiender, hoe hoger de systeembelasting.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Gladmaken</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Bleken</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Vergelijken</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Aangepast</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Verwijderoptie</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Kleurkiezer</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Vloeiend bereik</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Gelijkenis</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Kleuroverloop verminderen</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Het apparaat wordt al in de scène gebruikt</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Het apparaat wordt gebruikt door een andere
toepassing. Sluit eerst de 
conflicterende toepassing.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Het apparaat kon niet worden toegevoegd,
controleer of het is aangesloten.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Video toevoegen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Video bewerken</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Als de video eindigt</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hoogte</translation>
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
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Afspelen starten bij het laden van de scène</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Afspeelmodus</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Opnieuw afspelen</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Draaien en spiegelen</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Stoppen aan het einde</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Stoppen aan het begin</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breedte</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Afbeelding toevoegen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Bladeren</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Afbeelding bewerken</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Spiegelen</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hoogte</translation>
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
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Draaien</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Draaien en spiegelen</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Horizontaal spiegelen</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Linksom draaien</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rechtsom draaien</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Verticaal spiegelen</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breedte</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Importeren mislukt</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Onjuist bestandsformaat,
importeren niet mogelijk.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Schermopname bewerken</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Opnamemethode</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Volledig scherm</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Scherm kiezen</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Programmavenster kiezen</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Schermopname toevoegen</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Schermopname bewerken</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Opnamemethode</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Lijst vernieuwen</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Beeldverhouding vergrendelen</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Positie vergrendelen</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparantie</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Scherm kiezen</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Programmavenster kiezen</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Webcampositie</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breedte</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Licentieovereenkomst</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Lees en accepteer de volgende licentieovereenkomst voordat u Brevant Nova installeert.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Ik accepteer de voorwaarden van de licentieovereenkomst.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ik ga akkoord met het delen van anonieme gebruiksgegevens om Brevant te helpen verbeteren.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Afsluiten</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Opnemen / Streamen</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Media delen</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Opnemen / Streamen</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Items uploaden</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Startpagina</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Opnamemodus</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Meervoudige modus</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Enkele modus</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Bron</translation>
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
        <translation>Afbeelding</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Opnameapparaat</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Schermopname</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Chatroom</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effect</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Geen apparaat met hardwarecompressie gedetecteerd. Controleer of het apparaat goed is aangesloten.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Ondersteunt alleen de apparaten met hardwarecompressie van Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Opnameapparaat</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Chatroom</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Trefwoordeffecten inschakelen</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Opname-instellingen</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Streaminginstellingen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Back-upstream inschakelen</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Gelijk aan streamingkwaliteit</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Gelijk aan opnamekwaliteit</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Opnamekwaliteit</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videocategorie</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Volume externe audio</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Streamen</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Gestreamd</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Externe audio dempen</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Opgenomen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Audiomixer</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Audiovolume</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Instellingen</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Media delen</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Brevant afsluiten</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Hiermee worden alle
opnamen beëindigd.
Weet u het zeker?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Moduswissel bevestigen</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Hiermee worden alle opnamen en streams 
beëindigd. Weet u het zeker?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Wisselen</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Uploadsnelheid:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Beschikbaar</translation>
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
        <translation>Uploadsnelheid:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Beschikbaar</translation>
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
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Beschrijving van de opnamemodi</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Ondersteunt meerdere bronnen, zoals opnameapparaat, webcam, afbeelding en video, voor een rijkere kijkervaring.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Verlaagt de CPU-belasting sterk door de hardware-encoder. Er kan maar één videobron tegelijk worden opgenomen.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Ondersteunt alleen de apparaten met hardwarecompressie van Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (variabele verversingssnelheid):
1. Als de bron VRR is, volgen opnemen en streamen de VRR
2. Video in VRR-formaat is zeer vloeiend, maar ondersteunt het afspelen van video
Lage softwarecompatibiliteit</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Tekst bewerken</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Tekst toevoegen</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Inhoud</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Tekst links uitlijnen</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Tekst centreren</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Tekst rechts uitlijnen</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Tekst boven uitlijnen</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Tekst midden uitlijnen</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Tekst onder uitlijnen</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Lettertype</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Tekengrootte</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Tekstkleur</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Kader</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Inschakelen</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Uitschakelen</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Opmaak</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Kaderkleur</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Uitlijnen</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Vet</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Cursief</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Scherm delen beëindigd: %1; bewerk de bron om deze opnieuw te delen</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Deze bron kan niet worden weergegeven: het bestand is beschadigd of bevat geen afbeelding. De bron blijft in uw scène.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Streamen starten</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Streamen stoppen</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Opname starten</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Opname stoppen</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Momentopname</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Afsluiten</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Het apparaat wordt gebruikt door een andere toepassing. Sluit die eerst.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Het bestand bestaat niet.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Het bureaublad heeft het delen van het scherm beëindigd; bewerk de bron om het opnieuw te delen.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Apparaat losgekoppeld</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Bewerken</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pauzeren</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Bijsnijden</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Bijsnijden annuleren</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Een laag omhoog</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Een laag omlaag</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Volume aanpassen</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Beeldverhouding vergrendelen</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>U kunt de chatroombron alleen toevoegen als Restream CDN actief is.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Let op:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>U moet via REStream streamen om de chatroomfuncties te gebruiken.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Apparaatvoorbeeld dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Demping apparaatvoorbeeld opheffen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Externe audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Demping externe audio opheffen</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Geen apparaat gevonden</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Controleer het volgende:
1. Het apparaat is goed aangesloten.
2. Het apparaat staat in de pc-modus. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Het ingangssignaal is tegen kopiëren beveiligd en kan niet worden weergegeven.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Er is geen apparaat van dit type aangesloten.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Functiesuggesties voor Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Type probleem:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Productnaam:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Beschrijving:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Fouten melden</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Functiesuggestie</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Naam:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Verzenden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Netwerk reageert niet</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Controleer de netwerkstatus.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Verzonden</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Bedankt voor uw waardevolle input. Ons R&amp;D-team zal uw suggesties verder onderzoeken.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Verzenden mislukt</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Door een onverklaarbare fout vragen we u een foutrapport te sturen via onze startpagina. Excuses voor het ongemak.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Het nieuwste logboek van dit programma wordt met het rapport meegestuurd.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Beschrijf het probleem of de suggestie om te verzenden.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Vul uw naam in om te verzenden.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Vul een e-mailadres in, zoals name@example.com, om te verzenden.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Resterend:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>u</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minuten</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Voltooid</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Downloaden mislukt</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update bevestigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant heeft de volgende updates gevonden:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Later bijwerken</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Versie:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Nu downloaden</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update bevestigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nieuwe versie beschikbaar</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Sluiten</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Alle games</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Op datum toegevoegd</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Op bestandsnaam</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Op bestandstype</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Op bestandsgrootte</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Op duur</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Oplopend</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Aflopend</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Datum toegevoegd</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Grootte</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Duur</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Gamecategorie: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Video: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Formaat: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Bestandsgrootte: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duur: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Gedeeld op: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Video bewerken</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videocategorie</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Uploaden / Delen</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Gamecategorie</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Alle games</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Videobewerkingscentrum</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – Mediabestanden</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Alle games</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Afspelen</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Gamecategorie bewerken</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Weet u zeker dat u dit bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Bestandstype: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Bestandsgrootte: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duur: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Video bewerken</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Waarschuwing</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Er is geen programma ingesteld om dit bestand af te spelen. Kies een standaard videospeler in de systeeminstellingen.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videocategorie</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Naam</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Gamecategorie bewerken</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Bestand verwijderen</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Weet u zeker dat u dit bestand wilt verwijderen?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Bestandstype: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Bestandsgrootte: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duur: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Instellingen opnamekwaliteit</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Opnamekwaliteit</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Opnamekwaliteit toevoegen</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Opnamekwaliteit bewerken</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>H.265-profiel</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Verversingssnelheid (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264-profiel</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Keyframe</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Streamingkwaliteit toevoegen</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Streamingkwaliteit bewerken</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kwaliteit</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Bestandstype</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Videobitrate</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Verversingssnelheid (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Audiobitrate</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264-profiel</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Keyframe</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Opslaan</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Profiel verwijderen</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Weet u zeker dat u het videoprofiel "%1" wilt verwijderen?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Formaat</translation>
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
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Uw account en de bijbehorende video-instellingen worden ook verwijderd. Weet u het zeker?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Afmelden verwijdert het geverifieerde profielaccount, maar niet uw account in de browser. Meld u ook in de browser af om beide te verwijderen.</translation>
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
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Verificatie mislukt</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Dit account is al geverifieerd.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Het account kon niet worden geverifieerd, meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Streamen is niet mogelijk, meld u opnieuw aan.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Livestreamen niet ingeschakeld</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Aanmelden</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Meld uw account af in de browser en ga daarna verder met de verificatie.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Ongeldig token</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>Het ongeldige platform wordt automatisch uit uw lijst verwijderd.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streamingprofiel bewerken</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Streamsleutel</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Nieuw streamingplatform toevoegen</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Streamsleutel</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Nieuw account registreren</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Volgende</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streamen onderbroken</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Het streamen is gestopt omdat het netwerk niet reageert. Controleer de netwerkstatus.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Nieuw streamingplatform toevoegen</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Stream-URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Streamsleutel</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Ga naar </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Klik op de gekoppelde pagina</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Livestream maken</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Kopieer </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>van Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>de server-URL en streamsleutel en plak ze in dit veld</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Plakken</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Met een livestream deelt u video van uw scherm, een game of een externe camera.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Meer informatie.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Gereed</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streamingprofiel bewerken</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Automatisch selecteren</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Bandbreedtetest voor de stream</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Uploadsnelheid:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Testwaarden worden toegepast op uw standaard streaminstellingen</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Fout</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Niet getest</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streamingprofiel bewerken</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Automatisch selecteren</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Mixer-verificatiecode</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Voer de onderstaande verificatiecode in uw browser in</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Kopiëren</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streamingprofiel bewerken</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Beschrijving</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Privacy</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Openbaar</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Vrienden</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Alleen ik</translation>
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
        <translation>Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Verificatie van het streamingplatform</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Wachtwoord</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Aanmelden</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Streamingprofiel bewerken</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Streamingplatform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Afmelden</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Aanmeldfout</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Ga naar de website van Niconico Live (live.nicovideo.jp) om een nieuw programma te maken. Stappen:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Aanmelden &gt; Live &gt; knop [Go Live] &gt; Nieuw programma maken.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analyseren…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Laat uw opname op alle apparaten streamen en snel laden.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Apparaat</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Opname onderbroken</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Kan geen video's opnemen of momentopnamen maken.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streamen onderbroken</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Kan niet streamen</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Opslagpad voor video's</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Wijzigen</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Opslagpad voor momentopnamen</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Scèneresolutie</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Scène-framerate</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>De automatische instelling wordt aanbevolen. Als de resolutie en frequentie die u voor de scène instelt lager zijn dan de uitvoerinstelling, gaat de beeldkwaliteit achteruit.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Systeemstandaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Behalve de CDN-accounts en streaminginstellingen worden alle andere instellingen teruggezet naar de systeemstandaarden.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Opnieuw instellen</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Softwareversie</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Controleren op updates</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Hulp en suggesties</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Als u problemen hebt met de software, kunt u hulp krijgen via de volgende koppelingen.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Veelgestelde vragen</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Als u ideeën of suggesties voor verbeteringen hebt, stuur ze ons dan gerust.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problemen en suggesties</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programma voor verbetering van de gebruikerservaring</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Ik ga akkoord met het delen van anonieme gebruiksgegevens om Brevant te helpen verbeteren.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Meer informatie</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Alle rechten voorbehouden.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Zonder pc</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Met de sneltoets hebt u direct toegang tot:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Eenmaal drukken:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Ingedrukt houden: Brevant afsluiten</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>HDCP-detectie</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Aan</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Beschrijving van de instelling:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Stel de functie van de sneltoets naar wens in voor gemakkelijke bediening.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Instellingen voor opnemen in de modus zonder pc:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Instellingen videobron</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Audiostatus van apparaat</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>U kunt de kleur en het decodeerformaat van de videobron naar wens instellen.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Videokwaliteit</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normaal</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Houd uw apparaat altijd in pc-modus om te voorkomen dat de verbinding wordt verbroken.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmwareversie</translation>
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
        <translation>Video-invoer/uitvoermodus</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Opnieuw verbinden</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>De gekozen kwaliteit geldt voor opnamen die op het apparaat worden gemaakt.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Kleuraanpassing</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Verlichting</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Na uitschakelen toont het apparaat geen lichteffecten of status meer.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Effecten</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Na uitschakelen wordt de gebruiksstatus van het apparaat weergegeven.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Modus</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Helderst</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frequentie</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Snelst</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Stuurprogramma:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Sociale-netwerkaccounts</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Systeemprestatietest</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Opnameapparaat</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Verwijderen</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Algemeen</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Sociale-netwerkaccounts</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Systeemprestatietest</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Over</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Opnameapparaat</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Automatische detectie</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Taal</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Systeemstandaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Weet u zeker dat u de systeemstandaarden wilt herstellen?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Start dit programma opnieuw.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>De systeemstandaarden zijn hersteld! Klik op OK om de toepassing te sluiten en open deze opnieuw.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Update bevestigen</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Uw software is up-to-date.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Updates downloaden</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Map openen</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Kan kijken maar niet opnemen vanaf iOS-apparaten.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Kan vrije inhoud van iOS-apparaten bekijken en opnemen.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Opname starten/stoppen</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Streamen starten/stoppen</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Momentopname maken</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Uit</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Constant</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulserend</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulserend RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Knipperend</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Knipperend RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Scrollend RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>De updatedienst was niet bereikbaar, dus er is niet op updates gecontroleerd. Controleer de netwerkverbinding en probeer het opnieuw.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>In deze versie is geen updatedienst ingesteld, dus hier kan niet op updates worden gecontroleerd.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>De videobitrate hangt af van uw resolutie:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Videobitrate : opnameduur per GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimaal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Goed</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normaal</translation>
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
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-detectie</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Detectie AAN</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Detectie UIT</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Broninhoud </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Beveiligd</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Niet beveiligd</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Voorbeeld: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Voorbeeld: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Doorgifte: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Doorgifte: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Opmerking 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Opmerking 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Opmerking 1: beide functies werken bij iOS-inhoud.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Opmerking 2: auteursrechtelijk beschermde iOS-inhoud kan niet worden bekeken.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Instellingen videobron</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kleur</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Kleuraanpassing</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>De instellingen gelden voor zowel de pc-modus als de modus zonder pc.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Helderheid</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Verzadiging</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tint</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Standaardwaarden herstellen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Dialoogvenster</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Controleer de systeemprestaties van uw computer</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Systeemprestatietest nu uitvoeren</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Verlaten; u kunt de systeemprestatietest bij het opstarten later via de instellingen uitvoeren</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Systeemprestatietest</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Analyseren…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Wacht maximaal 1 minuut tot de controle van de systeemprestaties is voltooid.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Systeemprestatietest</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Systeemprestatietest</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Controleer de systeemprestaties van uw computer</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>De huidige analyse van de systeemprestaties wordt als voorinstelling gebruikt voor de beste ervaring.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test afgebroken</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>De test is beëindigd omdat er iets misging!</translation>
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
        <translation>Controleer de systeemprestaties van uw computer</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>De snelheidsscore wordt berekend op basis van onderzoeksgegevens die door Brevant Nova zijn geanalyseerd.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Analysetijd: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Schaal</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Geen probleem</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Acceptabel</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Slecht</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Opnamemodus</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Enkele modus</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Meervoudige modus</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Streamingkwaliteit</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Streamingkwaliteit</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Gereed</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Geen probleem</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Acceptabel</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Slecht</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Resolutie</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Modustype</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Enkel</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Meervoudig</translation>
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
        <translation>Systeemprestatietest</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Prestatie</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Systeemprestatietest starten</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Geschiedenis systeemprestatietests</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Meer informatie over uw systeemprestatietest.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Geen probleem</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Acceptabel</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Slecht</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Optimalisatiesuggestie</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Deze optimalisatiesuggesties verhogen de laadsnelheid van uw pagina.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Analysetijd: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Systeemprestatietest</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Systeemprestatietest starten</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Geschiedenis systeemprestatietests</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Meer informatie over uw systeemprestatietest.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Niet getest, geen testgeschiedenis beschikbaar</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Optimalisatiesuggestie</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Deze optimalisatiesuggesties verhogen de laadsnelheid van uw pagina.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Niet getest, geen optimalisatiesuggesties beschikbaar</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Videoapparaat toevoegen</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Audio-ingang toevoegen</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Audio-ingang toevoegen</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Er is geen audio-ingang om toe te voegen.</translation>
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
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Audiomixer</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Sluiten</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Externe audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Vertraging (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Bron</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informatie</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Groepeert audiobronnen om hun volume samen te regelen.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Bediening:
Houd een bron ingedrukt en sleep deze naar een andere categorie.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Bron verwijderen</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Weet u zeker dat u de bron wilt verwijderen?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Audio dempen opheffen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Externe audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Demping externe audio opheffen</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Geavanceerde instellingen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Apparaatvoorbeeld dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Demping apparaatvoorbeeld opheffen</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Apparaat verwijderd</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Controleer of het apparaat goed is aangesloten.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Chatroom bewerken</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Stijl</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Breedte</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hoogte</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Boven</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Chatroomthema's</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Chatroom bewerken</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Trefwoordeffecten</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Toevoegen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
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
        <translation>Trefwoord</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Voorbeeld</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Verwijderen</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Positie</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Willekeurig</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Linksboven</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Midden boven</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Rechtsboven</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Midden links</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Midden</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Midden rechts</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Linksonder</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Midden onder</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Rechtsonder</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Effectenbibliotheek</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Audio-instellingen van apparaat</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Audiostatus van apparaat</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI- / controlleringang</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Type headset</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Koptelefoon</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Microfoon</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>De audio-instellingen van het apparaat gelden voor zowel de pc-modus als de modus zonder pc.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Audio-instellingen PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Geen headset gedetecteerd</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Headset gedempt</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Microfoon gedempt</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Volume koptelefoon op minimum</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset verbonden</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Geen HDMI-bron gedetecteerd</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI-bron verbonden</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>HDMI-volume op minimum</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Geen controller gedetecteerd</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Controllervolume op minimum</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller verbonden</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuleren</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Audio dempen opheffen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Demping apparaatvoorbeeld opheffen</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Apparaat verwijderd</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Controleer of het apparaat goed is aangesloten.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Audio dempen</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Demping apparaatvoorbeeld opheffen</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Apparaat verwijderd</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Controleer of het apparaat goed is aangesloten.</translation>
    </message>
</context>
</TS>
