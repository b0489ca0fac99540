<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>A beállításokat nem sikerült menteni. Szabadítson fel helyet a saját mappáját tartalmazó lemezen; a korábbi beállítások megmaradnak.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>A beállításokat nem sikerült menteni. Szabadítson fel helyet a saját mappáját tartalmazó lemezen; a legutóbbi szabályos kilépés beállításait a következő indításkor visszakínáljuk.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Ezeket a beállításfájlokat nem sikerült beolvasni, ezért a biztonsági másolatukból állítottuk vissza őket: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Ezeket a beállításfájlokat nem sikerült beolvasni, és biztonsági másolatukat sem; félretettük őket, tartalmuk az alapértékekkel indul: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Ezeket a beállításfájlokat nem sikerült beolvasni, és biztonsági másolatukat sem; félretettük őket. A jeleneteiből, a nyelvből és a hozzájárulásaiból a még olvasható részt megtartottuk; a többi az alapértékekkel indul: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>A mentett jelenet több forrást tartalmaz, mint amennyi megjeleníthető. Nem lett betöltve, és változatlanul a lemezen marad.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>A Brevant Nova már fut.
Az alkalmazás több példánya nem engedélyezett.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>A Brevant Nova nem fér hozzá a mikrofonhoz, a kamerához és a képernyőfelvételhez.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>A Brevant Nova futtatásához engedélyeznie kell a hozzáférést a mikrofonhoz, a kamerához és a képernyőfelvételhez.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>A hibaelhárítás lépéseit a {FAQ} oldalon találja</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Előző normál állapot visszaállítása</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>A legutóbbi váratlan összeomlás további problémákat okozhat. Visszaállítja az előző normál állapotot? Ha igen, húzza ki az USB-kábelt, csatlakoztassa újra az eszközhöz, majd kattintson az OK gombra.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Emlékeztető</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>A két kamera egyidejű használatakor a sávszélesség korlátozott. Nagy felbontás beállítása előtt csökkentse a másik objektív beállítását</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>A részleteket lásd: {FAQ}.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Videobemenet szerkesztése</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Rögzítőeszköz</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frissítési gyakoriság (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekódolás</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Videoforrás</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Színbeállítás</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Színtartomány</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Normál (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Kiterjesztett (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nincs jel</translation>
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
        <translation>Legjobb minőség, legkisebb késleltetés, legkisebb CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Gyenge minőség, kis késleltetés, legnagyobb CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Gyenge minőség, kis késleltetés, nagy CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Legjobb minőség, legnagyobb késleltetés, kis CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Videoforrás színe</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Videobemenet szerkesztése</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Rögzítőeszköz</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frissítési gyakoriság (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekódolás</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Videoforrás</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Színbeállítás</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Színtartomány</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Normál (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Kiterjesztett (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatikus</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nincs jel</translation>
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
        <translation>Legjobb minőség, legkisebb késleltetés, legkisebb CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Gyenge minőség, kis késleltetés, legnagyobb CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Gyenge minőség, kis késleltetés, nagy CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Legjobb minőség, legnagyobb késleltetés, kis CPU-használat.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Jelforrás hozzáadása</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effektusok</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Szűrők</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Háttér</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Forgatás és tükrözés</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Forgatás</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Tükrözés</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Átlátszóság</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Maszk</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Szakállas</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Kalap</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afró</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Csokornyakkendő</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Korona</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Koszorú</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vámpír</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Pipa</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Állat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Aranyos</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Macska</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Nyúl</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Fekete macska</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Malacka</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Félénk</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Egér</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Démon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Folyamatosság</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Minél nagyobb a folyamatosság, annál nagyobb a rendszer terhelése.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Simítás</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Fehérítés</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Zöld</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Eltávolítási beállítás</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Színkulcs</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Színmintavevő</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Simítási tartomány</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Hasonlóság</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Színszivárgás csökkentése</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Az eszköz már használatban van a jelenetben</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Az eszközt egy másik alkalmazás
használja. Először zárja be az 
ütköző alkalmazást.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Sikertelen importálás</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Az eszköz nem adható hozzá,
ellenőrizze, hogy csatlakoztatva van-e.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Videó hozzáadása</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Videó szerkesztése</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>A videó végén</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Tükrözés</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Átlátszóság</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Lejátszás indítása a jelenet betöltésekor</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Lejátszási mód</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Újrajátszás</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Forgatás</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Forgatás és tükrözés</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Megállás a végén</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Megállás az elején</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szélesség</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Kép hozzáadása</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Tallózás</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Kép szerkesztése</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Tükrözés</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Átlátszóság</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Forgatás</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Forgatás és tükrözés</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Vízszintes tükrözés</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Forgatás balra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Forgatás jobbra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Függőleges tükrözés</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szélesség</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Sikertelen importálás</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Hibás fájlformátum,
nem importálható.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Képernyőfelvétel szerkesztése</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Rögzítési mód</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Teljes képernyő</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Lista frissítése</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Képernyő kiválasztása</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Programablak kiválasztása</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Képernyőrögzítés</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Képernyőrögzítés hozzáadása</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Képernyőfelvétel szerkesztése</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Rögzítési mód</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Lista frissítése</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Méretarány rögzítése</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Pozíció rögzítése</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Átlátszóság</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Képernyő kiválasztása</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Programablak kiválasztása</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Webkamera pozíciója</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szélesség</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Licencszerződés</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>A Brevant Nova telepítése előtt olvassa el és fogadja el a következő licencszerződést.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Elfogadom a licencszerződés feltételeit.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Hozzájárulok névtelen használati adatok megosztásához a Brevant fejlesztése érdekében.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Kilépés</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Rögzítés / Közvetítés</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Médiamegosztás</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Rögzítés / Közvetítés</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Feltöltendő elemek</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Kezdőlap</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Rögzítési mód</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Többforrásos mód</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Egyforrásos mód</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>Kép</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Fénykép</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Rögzítőeszköz</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Képernyőrögzítés</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Csevegőszoba</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effektus</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Nem található hardveres tömörítést támogató eszköz. Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Csak a Kivora hardveres tömörítést támogató eszközeit támogatja</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Rögzítőeszköz</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Csevegőszoba</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Kulcsszó-effektusok engedélyezése</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Felvételi beállítások</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Közvetítési beállítások</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Tartalék közvetítés engedélyezése</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Azonos a közvetítési minőséggel</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Azonos a felvételi minőséggel</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Felvételi minőség</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videókategória</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Külső hang hangereje</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Közvetítés</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Közvetítve</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Külső hang némítása</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Rögzítve</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Hangkeverés vezérlése</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Hangerő</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Médiamegosztás</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Kilépés a Brevantból</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Ez minden felvételt
leállít.
Biztosan folytatja?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Módváltás megerősítése</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Ez minden felvételt és közvetítést 
leállít. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Váltás</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Feltöltési sebesség:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Elérhető</translation>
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
        <translation>Feltöltési sebesség:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Elérhető</translation>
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
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>A rögzítési módok leírása</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Több forrást támogat, például rögzítőeszközt, webkamerát, képet és videót, a gazdagabb nézési élményért.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>A hardveres kódolóval hatékonyan csökkenti a CPU terhelését. Egyszerre csak egy videoforrás rögzíthető.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Csak a Kivora hardveres tömörítést támogató eszközeit támogatja</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (változó frissítési gyakoriság):
1. Ha a forrás VRR, a felvétel és a közvetítés a VRR-t követi
2. A VRR formátumú videó nagyon folyamatos, de támogatja a videolejátszást
Alacsony szoftverkompatibilitás</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Szöveg szerkesztése</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Szöveg hozzáadása</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Tartalom</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Szöveg</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Szöveg balra igazítása</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Szöveg középre igazítása</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Szöveg jobbra igazítása</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Szöveg felülre igazítása</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Szöveg függőleges középre igazítása</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Szöveg alulra igazítása</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Betűtípus</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Betűméret</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Betűszín</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Keret</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Engedélyezés</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Letiltás</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Keretszín</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Stílus</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Igazítás</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Félkövér</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Dőlt</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>A képernyőmegosztás véget ért: %1; a forrás szerkesztésével újra megosztható</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Ez a forrás nem jeleníthető meg: a fájlja sérült, vagy nem tartalmaz képet. A jelenetben marad.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Közvetítés indítása</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Közvetítés leállítása</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Felvétel indítása</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Felvétel leállítása</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Kilépés</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Az eszközt egy másik alkalmazás használja. Először zárja be.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>A fájl nem létezik.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Az asztal befejezte a képernyőmegosztást; szerkessze a forrást az újbóli megosztáshoz.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Eszköz leválasztva</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Szünet</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Leállítás</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Vágás megszakítása</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Egy szinttel feljebb</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Egy szinttel lejjebb</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Hangerő beállítása</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Méretarány zárolása</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effektusok</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>A csevegőszoba forrás csak akkor adható hozzá, ha a Restream CDN aktív.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Megjegyzés:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>A csevegőszoba funkcióihoz REStreamen keresztül kell közvetítenie.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Eszközelőnézet némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Eszközelőnézet némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Külső hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Külső hang némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Nem található eszköz</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Ellenőrizze a következőket:
1. Az eszköz megfelelően csatlakozik.
2. Az eszköz PC módba van kapcsolva. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>A bemeneti jel másolásvédett, ezért nem jeleníthető meg.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Nincs csatlakoztatva ilyen típusú eszköz.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Brevant funkciójavaslatok</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Probléma típusa:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Termék neve:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Hibák jelentése</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Funkciójavaslat</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Név:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Küldés</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>A hálózat nem válaszol</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Ellenőrizze a hálózat állapotát.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Sikeresen elküldve</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Köszönjük értékes visszajelzését. Kutatás-fejlesztési csapatunk megvizsgálja javaslatait.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>A küldés sikertelen</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Egy ismeretlen hiba miatt kérjük, küldjön hibajelentést a kezdőlapunkról. Elnézést kérünk a kellemetlenségért.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>A program legújabb naplója a jelentéssel együtt elküldésre kerül.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>A küldéshez írja le a problémát vagy a javaslatot.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>A küldéshez adja meg a nevét.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>A küldéshez adjon meg egy e-mail-címet, például name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Hátralévő:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>óra</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>perc</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>mp</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Frissítések letöltése</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>A letöltés sikertelen</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Frissítés megerősítése</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>A Brevant a következő frissítéseket találta:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Frissítés később</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Verzió:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Letöltés most</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Frissítés megerősítése</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Új verzió érhető el</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Bezárás</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Összes játék</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Hozzáadás dátuma szerint</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Fájlnév szerint</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Fájltípus szerint</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Fájlméret szerint</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Időtartam szerint</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Növekvő</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Csökkenő</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Hozzáadás dátuma</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Időtartam</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Játékkategória: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Videó: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Formátum: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Dátum: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Fájlméret: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Időtartam: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Megosztva: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Videószerkesztés</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videókategória</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Feltöltés / Megosztás</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Játékkategória</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Összes játék</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Videószerkesztő központ</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – médiafájlok</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Összes játék</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Lejátszás</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Játékkategória szerkesztése</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Fájl törlése</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Biztosan törli ezt a fájlt?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Fájltípus: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Fájlméret: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Időtartam: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Videószerkesztés</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Figyelmeztetés</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Nincs beállítva program a fájl lejátszásához. Válasszon alapértelmezett videolejátszót a rendszerbeállításokban.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Videókategória</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Játékkategória szerkesztése</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Törlés</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Fájl törlése</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Biztosan törli ezt a fájlt?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Fájltípus: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Fájlméret: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Időtartam: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Felvételi minőség beállításai</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Felvételi minőség</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Felvételi minőség hozzáadása</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Felvételi minőség szerkesztése</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>H.265-profil</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Videó bitsebessége</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frissítési gyakoriság (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Hang bitsebessége</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264-profil</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Kulcskocka</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Közvetítési minőség hozzáadása</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Közvetítési minőség szerkesztése</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Videó bitsebessége</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frissítési gyakoriság (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Hang bitsebessége</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264-profil</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Kulcskocka</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Mentés</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Profil törlése</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Biztosan törli a(z) „%1” videoprofilt?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Videó bitsebessége</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Hang bitsebessége</translation>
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
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Állapot</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>A fiókja és a hozzá tartozó videóbeállítások is törlődnek. Biztosan folytatja?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>A kijelentkezés törli a hitelesített profilfiókot, de a böngészőben lévő fiókját nem érinti. Mindkettő törléséhez jelentkezzen ki a böngészőben is.</translation>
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
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Sikertelen hitelesítés</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Ez a fiók már hitelesítve van.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>A fiók hitelesítése nem sikerült, jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>A közvetítés nem lehetséges, jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Az élő közvetítés nincs engedélyezve</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Jelentkezzen ki a fiókjából a böngészőben, majd folytassa a hitelesítést.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Érvénytelen token</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>Az érvénytelen platform automatikusan törlődik a listából.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Közvetítési profil szerkesztése</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Közvetítési URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Közvetítési kulcs</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Új közvetítési platform hozzáadása</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Közvetítési URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Közvetítési kulcs</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Új fiók regisztrálása</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>A közvetítés megszakadt</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>A közvetítés leállt, mert a hálózat nem válaszol. Ellenőrizze a hálózat állapotát.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Új közvetítési platform hozzáadása</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>Közvetítési URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Közvetítési kulcs</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Nyissa meg: </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Kattintson a hivatkozott oldalra</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Élő közvetítés létrehozása</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Másolja be </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>a Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>szerver URL-jét és közvetítési kulcsát ebbe a mezőbe</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Élő közvetítéssel megoszthatja a képernyő, egy játék vagy egy külső kamera képét.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>További információ.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Közvetítési profil szerkesztése</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Szerver</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Automatikus kiválasztás</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Közvetítési sávszélesség-teszt</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Feltöltési sebesség:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>A teszt értékei a közvetítés alapbeállításai lesznek</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Hiba</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Nincs tesztelve</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Közvetítési profil szerkesztése</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Szerver</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Automatikus kiválasztás</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Mixer ellenőrző kód</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Írja be az alábbi ellenőrző kódot a böngészőben</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Másolás</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Közvetítési profil szerkesztése</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Adatvédelem</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Nyilvános</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Ismerősök</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Csak én</translation>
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
        <translation>Fiók</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Közvetítési platform hitelesítése</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Bejelentkezés</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Közvetítési profil szerkesztése</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Közvetítési platform</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Bejelentkezési hiba</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Új műsor létrehozásához látogasson el a Niconico Live webhelyére (live.nicovideo.jp). Lépések:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Bejelentkezés &gt; Live &gt; [Go Live] gomb &gt; Új műsor létrehozása.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Elemzés…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Közvetítse felvételét minden eszközre, és töltse be gyorsan.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Eszköz</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>A felvétel megszakadt</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Nem lehet videót rögzíteni vagy pillanatképet készíteni.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Az adás megszakadt</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Nem lehet adást indítani</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Videók mentési helye</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Módosítás</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Pillanatképek mentési helye</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Jelenet felbontása</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Jelenet képkockasebessége</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Az automatikus beállítás ajánlott. Ha a jelenet saját beállítású felbontása és frekvenciája alacsonyabb a kimeneti értéknél, a képminőség romlik.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Rendszer-alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>A CDN-fiókok és a közvetítési beállítások kivételével minden más beállítás visszaáll a rendszer alapértékeire.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Visszaállítás</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Szoftververzió</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Szoftver:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Frissítések keresése</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Súgó és javaslatok</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Ha problémába ütközik a szoftver használata közben, az alábbi hivatkozásokon kaphat segítséget.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>GYIK</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Ha ötletei vagy javaslatai vannak a funkciók fejlesztésére, nyugodtan küldje el nekünk.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problémák és javaslatok</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Felhasználói élmény javítását célzó program</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Hozzájárulok névtelen használati adatok megosztásához a Brevant fejlesztése érdekében.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Minden jog fenntartva.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>PC nélkül</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>A gyorsgomb közvetlen hozzáférést biztosít a következőkhöz:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Egyszeri megnyomás:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Nyomva tartás: kilépés a Brevantból</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>HDCP-észlelés</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>A beállítás leírása:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>A kényelmes használat érdekében állítsa be tetszése szerint a gyorsgomb funkcióját.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>A PC nélküli módban történő felvétel beállításai:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Videoforrás beállításai</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Eszköz hangállapota</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>A videoforrás színét és dekódolási formátumát tetszése szerint beállíthatja.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Videóminőség</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Tartsa az eszközt folyamatosan PC módban, hogy ne bontsa a kapcsolatot.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Firmware-verzió</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>Videó</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>Videó be- és kimeneti mód</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Skálázó</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Újracsatlakozás</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>A kiválasztott minőség az eszközön készült felvételekre vonatkozik.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Színbeállítás</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Világítás</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Kikapcsolás után az eszköz nem jelenít meg fényeffektust és állapotot.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Effektusok</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Kikapcsolás után az eszköz használati állapota jelenik meg.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Mód</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Legfényesebb</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frekvencia</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Leggyorsabb</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Illesztőprogram:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Közösségimédia-fiókok</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Rögzítőeszköz</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Eltávolítás</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Általános</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Közösségimédia-fiókok</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Névjegy</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Rögzítőeszköz</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Automatikus észlelés</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Rendszer-alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Biztosan visszaállítja a rendszer alapértékeit?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Indítsa újra ezt a programot.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>A rendszer alapértékei sikeresen visszaálltak! Kattintson az OK gombra az alkalmazás bezárásához, majd nyissa meg újra.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Frissítés megerősítése</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>A szoftver naprakész.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Frissítések letöltése</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Mappa megnyitása</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>iOS-eszközökről nézni lehet, felvenni nem.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>iOS-eszközökről a szabad tartalmak nézhetők és rögzíthetők.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Felvétel indítása/leállítása</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Közvetítés indítása/leállítása</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Pillanatkép készítése</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Folyamatos</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulzáló</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulzáló RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Villogó</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Villogó RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Futó RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>A frissítési szolgáltatás nem volt elérhető, ezért a frissítések ellenőrzése nem történt meg. Ellenőrizze a hálózati kapcsolatot, és próbálja újra.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>Ebben a kiadásban nincs beállítva frissítési szolgáltatás, ezért a frissítések itt nem ellenőrizhetők.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>A videó bitsebessége a felbontástól függ:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Videó bitsebessége : felvételi idő GB-onként</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimális</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Jó</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>LAB_6_8_MINUTE_GB</source>
        <translation>6,8 perc / GB</translation>
    </message>
    <message>
        <source>LAB_9_1_MINUTE_GB</source>
        <translation>9,1 perc / GB</translation>
    </message>
    <message>
        <source>LAB_13_7_MINUTE_GB</source>
        <translation>13,7 perc / GB</translation>
    </message>
    <message>
        <source>LAB_11_4_MINUTE_GB</source>
        <translation>11,4 perc / GB</translation>
    </message>
    <message>
        <source>LAB_17_1_MINUTE_GB</source>
        <translation>17,1 perc / GB</translation>
    </message>
    <message>
        <source>LAB_22_8_MINUTE_GB</source>
        <translation>22,8 perc / GB</translation>
    </message>
    <message>
        <source>LAB_34_1_MINUTE_GB</source>
        <translation>34,1 perc / GB</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP-észlelés</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Észlelés BE</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Észlelés KI</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Forrástartalom </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Védett</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Nem védett</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Előnézet: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Előnézet: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Átengedés: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Átengedés: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* 1. megjegyzés</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* 2. megjegyzés</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* 1. megjegyzés: Mindkét funkció működik iOS-tartalommal.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* 2. megjegyzés: Szerzői jogvédett iOS-tartalom nem tekinthető meg előnézetben.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Videoforrás beállításai</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Színbeállítás</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>A beállítások a PC és a PC nélküli módra egyaránt vonatkoznak.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Fényerő</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontraszt</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Telítettség</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Színárnyalat</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Párbeszédablak</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Ellenőrizze számítógépe rendszerteljesítményét</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Rendszerteljesítmény-teszt futtatása most</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Kilépés; az indításkori teljesítménytesztet később a beállításokban is lefuttathatja</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Elemzés…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Várjon legfeljebb 1 percet, amíg a rendszerteljesítmény ellenőrzése befejeződik.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Ellenőrizze számítógépe rendszerteljesítményét</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>A rendszerteljesítmény jelenlegi elemzése előbeállításként lesz alkalmazva a legjobb élmény érdekében.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Teszt megszakítva</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>A teszt leállt, mert hiba történt!</translation>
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
        <translation>Ellenőrizze számítógépe rendszerteljesítményét</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>A sebességpontszám a Brevant Nova által elemzett kutatási adatokból számítódik.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Elemzés ideje: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Skála</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Nincs probléma</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Elfogadható</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Gyenge</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Rögzítési mód</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Egyforrásos mód</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Többforrásos mód</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Közvetítési minőség</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Közvetítési minőség</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Nincs probléma</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Elfogadható</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Gyenge</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Mód típusa</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Egyforrásos</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Többforrásos</translation>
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
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Teljesítmény</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Rendszerteljesítmény-teszt indítása</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Rendszerteljesítmény-tesztek előzményei</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>További információ a rendszerteljesítmény-tesztről.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Nincs probléma</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Elfogadható</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Gyenge</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Optimalizálási javaslat</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Ezek az optimalizálási javaslatok növelik az oldal betöltési sebességét.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Elemzés ideje: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Rendszerteljesítmény-teszt</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Rendszerteljesítmény-teszt indítása</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Rendszerteljesítmény-tesztek előzményei</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>További információ a rendszerteljesítmény-tesztről.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Nincs tesztelve, nincsenek tesztelőzmények</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Optimalizálási javaslat</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Ezek az optimalizálási javaslatok növelik az oldal betöltési sebességét.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Nincs tesztelve, nincsenek optimalizálási javaslatok</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Videoeszköz hozzáadása</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Hangbemenet hozzáadása</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Hangbemenet hozzáadása</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Nincs hozzáadható hangbemenet.</translation>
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
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Hangkeverés vezérlése</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Külső hang</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Hang</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Késleltetés (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Forrás</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Információ</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Hangforrások csoportosítása közös hangerő-szabályozáshoz.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Használat:
Tartsa lenyomva bármelyik forrást, és húzza egy másik kategóriába.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Forrás törlése</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Biztosan törli a forrást?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Hang némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Külső hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Külső hang némításának feloldása</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Eszközelőnézet némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Eszközelőnézet némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Eszköz eltávolítva</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Csevegőszoba szerkesztése</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Stílus</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szélesség</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Bal</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Felső</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Csevegőszoba-témák</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Csevegőszoba szerkesztése</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Kulcsszó-effektusok</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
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
        <translation>Effektus</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Kulcsszó</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Pozíció</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Véletlenszerű</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Bal felső</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Középen felül</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Jobb felső</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Középen balra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Középen</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Középen jobbra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Bal alsó</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Középen alul</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Jobb alsó</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Effektustár</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Eszköz hangbeállításai</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Eszköz hangállapota</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI / kontroller bemenet</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Headset típusa</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Fejhallgató</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Az eszköz hangbeállításai a PC és a PC nélküli módra egyaránt vonatkoznak.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>PS4 hangbeállításai</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Nem észlelhető headset</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Headset némítva</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Mikrofon némítva</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Fejhallgató hangereje minimumon</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset csatlakoztatva</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Nem észlelhető HDMI-forrás</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI-forrás csatlakoztatva</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>HDMI hangereje minimumon</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Nem észlelhető kontroller</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Kontroller hangereje minimumon</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Kontroller csatlakoztatva</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Mégse</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Hang némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Eszközelőnézet némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Eszköz eltávolítva</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Hang némítása</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Eszközelőnézet némításának feloldása</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Eszköz eltávolítva</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Ellenőrizze, hogy az eszköz megfelelően csatlakozik-e.</translation>
    </message>
</context>
</TS>
