<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Nastavení se nepodařilo uložit. Uvolněte místo na disku s vaší domovskou složkou; předchozí nastavení zůstává zachováno.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Nastavení se nepodařilo uložit. Uvolněte místo na disku s vaší domovskou složkou; nastavení z posledního řádného ukončení vám budou nabídnuta při příštím spuštění.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Tyto soubory nastavení nebylo možné přečíst a byly obnoveny ze zálohy: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Tyto soubory nastavení nebylo možné přečíst a nepodařilo se přečíst ani jejich zálohu; byly odloženy stranou a jejich obsah začíná od výchozích hodnot: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Tyto soubory nastavení nebylo možné přečíst a nepodařilo se přečíst ani jejich zálohu; byly odloženy stranou. Co se z vašich scén, jazyka a souhlasů ještě dalo přečíst, bylo zachováno; zbytek začíná od výchozích hodnot: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>Uložená scéna obsahuje více zdrojů, než lze zobrazit. Nebyla načtena a zůstává na disku beze změny.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova je již spuštěn.
Více instancí aplikace není povoleno.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova nemá přístup k mikrofonu, kameře ani záznamu obrazovky.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Ke spuštění Brevant Nova musíte povolit přístup k mikrofonu, kameře a záznamu obrazovky.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Postup řešení potíží najdete v našich {FAQ}</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Obnovit předchozí normální stav</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>Poslední neočekávaný pád může způsobit další potíže. Chcete obnovit předchozí normální stav? Pokud ano, odpojte kabel USB, znovu jej připojte k zařízení a klikněte na OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Připomenutí</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Při současném použití obou kamer je šířka pásma omezená. Před nastavením vysokého rozlišení snižte nastavení druhého objektivu</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Podrobnosti najdete v {FAQ}.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Upravit videovstup</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Záznamové zařízení</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Obnovovací frekvence (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekódování</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Zdroj videa</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Úprava barev</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Barevný rozsah</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standardní (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Rozšířený (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nebyl zjištěn žádný signál</translation>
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
        <translation>Nejvyšší kvalita, nejnižší latence, nejnižší využití CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Nízká kvalita, nízká latence, nejvyšší využití CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Nízká kvalita, nízká latence, vysoké využití CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Nejvyšší kvalita, nejvyšší latence, nízké využití CPU.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Barva zdroje videa</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Upravit videovstup</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Záznamové zařízení</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Obnovovací frekvence (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekódování</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Zdroj videa</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Úprava barev</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Barevný rozsah</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standardní (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Rozšířený (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automaticky</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nebyl zjištěn žádný signál</translation>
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
        <translation>Nejvyšší kvalita, nejnižší latence, nejnižší využití CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Nízká kvalita, nízká latence, nejvyšší využití CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Nízká kvalita, nízká latence, vysoké využití CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Nejvyšší kvalita, nejvyšší latence, nízké využití CPU.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Přidat zdroj signálu</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filtry</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Pozadí</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Otočení a převrácení</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Otočit doprava</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Vousáč</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Klobouk</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Motýlek</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Koruna</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Věnec</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Upír</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Dýmka</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Zvíře</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Roztomilé</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Kočka</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Králík</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Černá kočka</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Prasátko</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Žádný</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Stydlivý</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Myš</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Démon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Jiné</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Plynulost</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Čím vyšší plynulost, tím vyšší zatížení systému.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Vyhlazení</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Zesvětlení</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Zelená</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Možnost odstranění</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Klíčování barvou</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Vzorkovač barev</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Rozsah vyhlazení</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Podobnost</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Potlačení přesahu barvy</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Zařízení se již ve scéně používá</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Zařízení používá jiná
aplikace. Nejprve zavřete 
konfliktní aplikaci.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import se nezdařil</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Zařízení nelze přidat,
zkontrolujte, zda je připojeno.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Přidat video</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Upravit video</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Po skončení videa</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Spustit přehrávání při načtení scény</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Režim přehrávání</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Přehrát znovu</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Přehrávání</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Otočení a převrácení</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Zastavit na konci</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Zastavit na začátku</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Otočit doprava</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Šířka</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Přidat obrázek</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Procházet</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Upravit obrázek</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Převrátit</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Otočit</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Otočení a převrácení</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Převrátit vodorovně</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Otočit doleva</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Otočit doprava</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Převrátit svisle</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Šířka</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import se nezdařil</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Nesprávný formát souboru,
nelze importovat.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Upravit snímání obrazovky</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Způsob snímání</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Celá obrazovka</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Obnovit seznam</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Vybrat obrazovku</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Vybrat okno aplikace</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Záznam obrazovky</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Přidat snímání obrazovky</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Upravit snímání obrazovky</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Způsob snímání</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Obnovit seznam</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Zamknout poměr stran</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Zamknout pozici</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Průhlednost</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Vybrat obrazovku</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Vybrat okno aplikace</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Pozice webkamery</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Šířka</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Licenční smlouva</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Před instalací Brevant Nova si přečtěte a přijměte následující licenční smlouvu.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Přijímám podmínky licenční smlouvy.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Souhlasím se sdílením anonymních údajů o používání, které pomohou zlepšit Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Ukončit</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Záznam / Vysílání</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Sdílení médií</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Záznam / Vysílání</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Položky k nahrání</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Domovská stránka</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Režim záznamu</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Více zdrojů</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Jeden zdroj</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Zdroj</translation>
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
        <translation>Obrázek</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Fotografie</translation>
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
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Záznamové zařízení</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Záznam obrazovky</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Chatovací místnost</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Nebylo zjištěno žádné zařízení s hardwarovou kompresí. Zkontrolujte, zda je zařízení správně připojeno.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Podporuje pouze zařízení s hardwarovou kompresí od společnosti Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Záznamové zařízení</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Chatovací místnost</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Zapnout efekty klíčových slov</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Nastavení nahrávání</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Nastavení vysílání</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma pro vysílání</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Zapnout záložní vysílání</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Stejné jako kvalita vysílání</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Stejné jako kvalita nahrávání</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Kvalita nahrávání</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Kategorie videa</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Hlasitost externího zvuku</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Vysílat</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Odvysíláno</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Ztlumit externí zvuk</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Nahráno</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Ovládání mixu zvuku</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Ztlumit zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Hlasitost zvuku</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Sdílení médií</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Ukončit Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Tím se ukončí všechna
nahrávání.
Opravdu pokračovat?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Potvrdit přepnutí režimu</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Tím se ukončí všechna nahrávání a 
vysílání. Opravdu pokračovat?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Přepnout</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Rychlost odesílání:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Dostupné</translation>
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
        <translation>Rychlost odesílání:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Dostupné</translation>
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
        <translation>Popis režimů záznamu</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Podporuje více zdrojů, například záznamové zařízení, webovou kameru, obrázek a video, pro bohatší zážitek ze sledování.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Díky hardwarovému kodéru výrazně snižuje zatížení CPU. Najednou lze nahrávat jen jeden zdroj videa.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Podporuje pouze zařízení s hardwarovou kompresí od společnosti Kivora</translation>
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
        <translation>VRR (proměnná obnovovací frekvence):
1. Je-li zdroj VRR, nahrávání i vysílání se řídí VRR
2. Video ve formátu VRR je velmi plynulé, ale podporuje přehrávání videa
Nízká kompatibilita se softwarem</translation>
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
        <translation>Upravit text</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Přidat text</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Obsah</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Zarovnat text vlevo</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Zarovnat text na střed</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Zarovnat text vpravo</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Zarovnat text nahoru</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Zarovnat text doprostřed</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Zarovnat text dolů</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Písmo</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Velikost písma</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Barva písma</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Rámeček</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Zapnout</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Vypnout</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Barva rámečku</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Zarovnání</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Tučné</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Kurzíva</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Sdílení obrazovky skončilo: %1; upravte zdroj a sdílejte jej znovu</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Tento zdroj nelze zobrazit: jeho soubor je poškozený nebo neobsahuje obraz. Ve scéně zůstává.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Spustit vysílání</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Zastavit vysílání</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Spustit nahrávání</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Zastavit nahrávání</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Snímek</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Ukončit</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Zařízení používá jiná aplikace. Nejprve ji zavřete.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Soubor neexistuje.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Plocha ukončila sdílení obrazovky; upravte zdroj a sdílejte ji znovu.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Zařízení odpojeno</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pozastavit</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Zastavit</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Zrušit oříznutí</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>O úroveň výš</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>O úroveň níž</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Upravit hlasitost</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Zamknout poměr stran</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Zdroj chatovací místnosti lze přidat, jen když je aktivní CDN Restream.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Poznámka:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Pro funkce chatovací místnosti musíte vysílat přes REStream.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Ztlumit náhled zařízení</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Zapnout zvuk náhledu zařízení</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Ztlumit externí zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Zapnout externí zvuk</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Nebylo zjištěno žádné zařízení</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Zkontrolujte, že:
1. Zařízení je správně připojeno.
2. Zařízení je přepnuto do režimu PC. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Vstupní signál je chráněn proti kopírování a nelze jej zobrazit.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Není připojeno žádné zařízení tohoto druhu.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Návrhy funkcí pro Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Typ problému:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Název produktu:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Nahlásit chyby</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Návrh funkce</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Jméno:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Odeslat</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Síť neodpovídá</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Zkontrolujte stav sítě.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Úspěšně odesláno</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Děkujeme za cenné podněty. Náš tým výzkumu a vývoje se vašimi návrhy bude dále zabývat.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Odeslání se nezdařilo</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Kvůli neznámé chybě pošlete prosím hlášení o chybě z naší domovské stránky. Omlouváme se za potíže.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Nejnovější protokol tohoto programu se odešle spolu s hlášením.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Pro odeslání popište problém nebo návrh.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Pro odeslání zadejte své jméno.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Pro odeslání zadejte e-mailovou adresu, například name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Zbývá:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minut</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Dokončeno</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Stáhnout aktualizace</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Stahování se nezdařilo</translation>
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
        <translation>Potvrzení aktualizace</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>K dispozici je nová verze</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant zjistil tyto aktualizace:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Aktualizovat později</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Verze:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Stáhnout nyní</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Potvrzení aktualizace</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>K dispozici je nová verze</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Zavřít</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Přihlásit</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Všechny hry</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Podle data přidání</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Podle názvu souboru</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Podle typu souboru</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Podle velikosti souboru</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Podle délky</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Vzestupně</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Sestupně</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Datum přidání</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Délka</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Kategorie hry: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Video: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Formát: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Datum: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Velikost souboru: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Délka: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Sdíleno na: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Úprava videa</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Kategorie videa</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Nahrát / Sdílet</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Kategorie hry</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Všechny hry</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Centrum úprav videa</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – mediální soubory</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Všechny hry</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Přehrát</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Upravit kategorii hry</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Odstranit soubor</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Opravdu chcete tento soubor odstranit?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Typ souboru: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Velikost souboru: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Délka: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Úprava videa</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Upozornění</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Pro přehrání tohoto souboru není nastaven žádný program. V nastavení systému zvolte výchozí přehrávač videa.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Kategorie videa</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Upravit kategorii hry</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Odstranit soubor</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Opravdu chcete tento soubor odstranit?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Typ souboru: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Velikost souboru: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Délka: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Nastavení kvality nahrávání</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Kvalita nahrávání</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Přidat kvalitu nahrávání</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Upravit kvalitu nahrávání</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Profil H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Datový tok videa</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Obnovovací frekvence (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Datový tok zvuku</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Klíčový snímek</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Přidat kvalitu vysílání</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Upravit kvalitu vysílání</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Datový tok videa</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Obnovovací frekvence (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Datový tok zvuku</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Klíčový snímek</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Uložit</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Odstranit profil</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Opravdu chcete odstranit profil videa „%1“?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Odstranit</translation>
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
        <translation>Formát</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Datový tok videa</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Datový tok zvuku</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Kodek</translation>
    </message>
</context>
<context>
    <name>KivBaseWebWidget</name>
    <message>
        <source>LAB_WEB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Stav</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Váš účet a jeho nastavení videa budou také odstraněny. Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Odhlášení odstraní ověřený účet profilu, ale nezmění váš účet v prohlížeči. Chcete-li odstranit oba, odhlaste se také v prohlížeči.</translation>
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
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Ověření selhalo</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Tento účet je již ověřen.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Účet se nepodařilo ověřit, přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Nelze vysílat, přihlaste se prosím znovu.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Živé vysílání není povoleno</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Odhlaste svůj účet v prohlížeči a poté pokračujte v ověření.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Neplatný token</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>Neplatná platforma bude automaticky odebrána ze seznamu.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Upravit profil vysílání</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Vysílací platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL vysílání</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Klíč vysílání</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Přidat novou vysílací platformu</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL vysílání</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Klíč vysílání</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Vysílací platforma</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Zaregistrovat nový účet</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Vysílání přerušeno</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Vysílání se zastavilo, protože síť neodpovídá. Zkontrolujte prosím stav sítě.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Přidat novou vysílací platformu</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL vysílání</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Klíč vysílání</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Přejděte na </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Klikněte na odkazovanou stránku</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Vytvořit živé vysílání</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Zkopírujte </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>z Facebooku</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>adresu serveru a klíč vysílání a vložte je do tohoto pole</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Živé vysílání vám umožní sdílet video z obrazovky, hry nebo externí kamery.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Další informace.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Upravit profil vysílání</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Vysílací platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Vybrat automaticky</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Test šířky pásma vysílání</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Rychlost odesílání:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Naměřené hodnoty se použijí jako výchozí pro vysílání</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Chyba</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Netestováno</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Upravit profil vysílání</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Vysílací platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Vybrat automaticky</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Ověřovací kód Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Zadejte prosím níže uvedený ověřovací kód v prohlížeči</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Kopírovat</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Upravit profil vysílání</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Vysílací platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Soukromí</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Veřejné</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Přátelé</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Jen já</translation>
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
        <translation>Účet</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Ověření vysílací platformy</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Přihlásit se</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Upravit profil vysílání</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Vysílací platforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Chyba přihlášení</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Navštivte web Niconico Live (live.nicovideo.jp) a vytvořte nový pořad. Postup:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Přihlásit se &gt; Live &gt; tlačítko [Go Live] &gt; Vytvořit nový pořad.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analýza…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Vysílejte svůj záznam na všechna zařízení a rychle jej načítejte.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Zařízení</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Nahrávání přerušeno</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Nelze nahrávat videa ani pořizovat snímky.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Vysílání přerušeno</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Nelze vysílat</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Cesta pro ukládání videí</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Změnit</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Cesta pro ukládání snímků</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Rozlišení scény</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Snímková frekvence scény</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Doporučujeme automatické nastavení. Pokud je vámi nastavené rozlišení a frekvence scény nižší než výstupní hodnota, kvalita obrazu se zhorší.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Obnovit výchozí nastavení systému</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Kromě účtů CDN a nastavení vysílání budou všechna ostatní nastavení obnovena na výchozí hodnoty systému.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Obnovit</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Verze softwaru</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Vyhledat aktualizace</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Nápověda a návrhy</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Pokud při používání softwaru narazíte na potíže, pomoc najdete pod následujícími odkazy.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Časté dotazy</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Máte-li nápady nebo návrhy na vylepšení funkcí, neváhejte nám je poslat.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problémy a návrhy</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Program zlepšování uživatelského prostředí</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Souhlasím se sdílením anonymních údajů o používání, které pomohou zlepšit Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Všechna práva vyhrazena.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Bez PC</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Rychlé tlačítko vám dává přímý přístup k:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Jedno stisknutí:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Stisknout a podržet: ukončit Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Detekce HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Popis nastavení:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Pro pohodlné ovládání si nastavte funkci rychlého tlačítka podle sebe.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Upravte nastavení nahrávání v režimu bez PC:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Nastavení zdroje videa</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Stav zvuku zařízení</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Barvu a formát dekódování zdroje videa si můžete nastavit podle sebe.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Kvalita videa</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normální</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Nechte zařízení stále v režimu PC, aby se neodpojilo.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Verze firmwaru</translation>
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
        <translation>Režim vstupu a výstupu videa</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Znovu připojit</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>Vybraná kvalita platí pro nahrávky pořízené v zařízení.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Úprava barev</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Osvětlení</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Po vypnutí zařízení nezobrazuje žádné světelné efekty ani stav.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Po vypnutí se zobrazuje stav používání zařízení.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Režim</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Nejjasnější</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frekvence</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Nejrychlejší</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Ovladač:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Účty sociálních sítí</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Záznamové zařízení</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Odebrat</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Obecné</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Účty sociálních sítí</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>O aplikaci</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Záznamové zařízení</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Automatická detekce</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Obnovit výchozí nastavení systému</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Opravdu chcete obnovit výchozí nastavení systému?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Restartujte prosím tento program.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>Výchozí nastavení systému bylo úspěšně obnoveno! Kliknutím na OK aplikaci zavřete a poté ji znovu otevřete.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Potvrzení aktualizace</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Váš software je aktuální.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Stáhnout aktualizace</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otevřít složku</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Lze sledovat, ale ne nahrávat ze zařízení iOS.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Lze sledovat a nahrávat volný obsah ze zařízení iOS.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Spustit/zastavit nahrávání</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Spustit/zastavit vysílání</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Pořídit snímek</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Stálé</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulzující</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulzující RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Blikající</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Blikající RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Posouvající RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Aktualizační službu se nepodařilo kontaktovat, aktualizace proto nebyly zkontrolovány. Zkontrolujte připojení k síti a zkuste to znovu.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>V tomto sestavení není nastavena žádná aktualizační služba, aktualizace proto zde nelze zkontrolovat.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Datový tok videa závisí na rozlišení:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Datový tok videa : doba záznamu na GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimální</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobrá</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normální</translation>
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
        <translation>Detekce HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Detekce ZAP</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Detekce VYP</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Obsah zdroje </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Chráněno</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Nechráněno</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Náhled: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Náhled: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Průchod: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Průchod: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Poznámka 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Poznámka 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Poznámka 1: Obě funkce fungují s obsahem z iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Poznámka 2: Obsah z iOS chráněný autorským právem nelze zobrazit v náhledu.</translation>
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
        <translation>Nastavení zdroje videa</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Úprava barev</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Nastavení platí pro režim PC i režim bez PC.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jas</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Sytost</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odstín</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Obnovit výchozí</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Zkontrolujte výkon systému svého počítače</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Spustit test výkonu systému hned</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Odejít; test výkonu při spuštění můžete provést později v nastavení</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Analýza…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Počkejte až 1 minutu, než se dokončí kontrola výkonu systému.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Test výkonu systému</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Zkontrolujte výkon systému svého počítače</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>Aktuální analýza výkonu systému bude nastavena jako předvolba pro co nejlepší zážitek.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test přerušen</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>Test byl ukončen, protože došlo k chybě!</translation>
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
        <translation>Zkontrolujte výkon systému svého počítače</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>Skóre rychlosti se počítá z výzkumných dat analyzovaných Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Čas analýzy: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Stupnice</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Bez problémů</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Přijatelné</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Slabé</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Režim záznamu</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Jeden zdroj</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Více zdrojů</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Kvalita vysílání</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Kvalita vysílání</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Bez problémů</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Přijatelné</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Slabé</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Typ režimu</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Jeden</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Více</translation>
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
        <translation>Test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Výkon</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Spustit test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Záznamy testů výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Další informace o testu výkonu systému.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Bez problémů</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Přijatelné</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Slabé</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Návrh optimalizace</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Tyto návrhy optimalizace zvýší rychlost načítání stránky.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Čas analýzy: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Spustit test výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Záznamy testů výkonu systému</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Další informace o testu výkonu systému.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Netestováno, záznamy testů nejsou k dispozici</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Návrh optimalizace</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Tyto návrhy optimalizace zvýší rychlost načítání stránky.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Netestováno, návrhy optimalizace nejsou k dispozici</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Přidat video zařízení</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Přidat zvukový vstup</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Přidat zvukový vstup</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Není k dispozici žádný zvukový vstup k přidání.</translation>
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
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Ovládání mixu zvuku</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Externí zvuk</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Zvuk</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Zpoždění zvuku (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Zdroj</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informace</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Řadí zdroje zvuku do skupin se společnou hlasitostí.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Ovládání:
Podržte libovolný zdroj a přetáhněte jej do jiné kategorie.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Odstranit zdroj</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Opravdu chcete zdroj odstranit?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Ztlumit zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Zrušit ztlumení zvuku</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Ztlumit externí zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Zapnout externí zvuk</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Pokročilá nastavení</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Ztlumit zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Ztlumit náhled zařízení</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Zapnout zvuk náhledu zařízení</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Zařízení odebráno</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Zkontrolujte, zda je zařízení správně připojeno.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Upravit chatovací místnost</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Šířka</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Vlevo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Nahoře</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Motivy chatovací místnosti</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Upravit chatovací místnost</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Efekty klíčových slov</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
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
        <translation>Efekt</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Klíčové slovo</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Odstranit</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Pozice</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Náhodně</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Vlevo nahoře</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Uprostřed nahoře</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Vpravo nahoře</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Vlevo uprostřed</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Uprostřed</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Vpravo uprostřed</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Vlevo dole</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Uprostřed dole</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Vpravo dole</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Knihovna efektů</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Nastavení zvuku zařízení</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Stav zvuku zařízení</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Vstup HDMI / ovladače</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Typ náhlavní soupravy</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Sluchátka</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Nastavení zvuku zařízení platí pro režim PC i režim bez PC.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Nastavení zvuku PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Nebyla zjištěna žádná náhlavní souprava</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Náhlavní souprava ztlumena</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Mikrofon ztlumen</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Hlasitost sluchátek na minimu</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Náhlavní souprava připojena</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Nebyl zjištěn žádný zdroj HDMI</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Zdroj HDMI připojen</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Hlasitost HDMI na minimu</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Nebyl zjištěn žádný ovladač</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Hlasitost ovladače na minimu</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Ovladač připojen</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Zrušit</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Ztlumit zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Zrušit ztlumení zvuku</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Zapnout zvuk náhledu zařízení</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Zařízení odebráno</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Zkontrolujte, zda je zařízení správně připojeno.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Ztlumit zvuk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Zapnout zvuk náhledu zařízení</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Zařízení odebráno</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Zkontrolujte, zda je zařízení správně připojeno.</translation>
    </message>
</context>
</TS>
