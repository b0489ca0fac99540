<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Impossibile salvare le impostazioni. Libera spazio sul disco che contiene la tua cartella home; le impostazioni precedenti vengono mantenute.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Impossibile salvare le impostazioni. Libera spazio sul disco che contiene la tua cartella home; al prossimo avvio ti verranno riproposte le impostazioni dell'ultima chiusura regolare.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Questi file di impostazioni non sono leggibili e sono stati ripristinati dal loro backup: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Questi file di impostazioni non sono leggibili, né lo è un loro backup; sono stati messi da parte e il loro contenuto riparte dai valori predefiniti: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Questi file di impostazioni non sono leggibili, né lo è un loro backup; sono stati messi da parte. Ciò che era ancora leggibile delle scene, della lingua e dei consensi è stato mantenuto; il resto riparte dai valori predefiniti: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>La scena salvata contiene più sorgenti di quante se ne possano mostrare. Non è stata caricata e resta invariata sul disco.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova è già in esecuzione.
Non sono consentite più istanze dell'applicazione.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova non ha accesso a microfono, fotocamera e registrazione dello schermo.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Per eseguire Brevant Nova devi autorizzare l'accesso a microfono, fotocamera e registrazione dello schermo.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Consulta le nostre {FAQ} per la risoluzione dei problemi</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Ripristina il precedente stato normale</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>L'ultimo arresto imprevisto potrebbe causare altri problemi. Vuoi ripristinare il precedente stato normale? In tal caso, scollega il cavo USB, ricollegalo al dispositivo e fai clic su OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Promemoria</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Usando contemporaneamente le due fotocamere, la larghezza di banda è limitata. Abbassa l'altro obiettivo prima di impostare una risoluzione alta</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Vedi le {FAQ} per i dettagli.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Modifica ingresso video</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Dispositivo di acquisizione</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frequenza di aggiornamento (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decodifica</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Sorgente video</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Gamma colori</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Estesa (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nessun segnale rilevato</translation>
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
        <translation>Qualità massima, latenza minima, uso della CPU minimo.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Qualità bassa, latenza bassa, uso della CPU massimo.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Qualità bassa, latenza bassa, uso della CPU elevato.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Qualità massima, latenza massima, uso della CPU basso.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Colore della sorgente video</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Modifica ingresso video</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Dispositivo di acquisizione</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frequenza di aggiornamento (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decodifica</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Sorgente video</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Gamma colori</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Estesa (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatico</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nessun segnale rilevato</translation>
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
        <translation>Qualità massima, latenza minima, uso della CPU minimo.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Qualità bassa, latenza bassa, uso della CPU massimo.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Qualità bassa, latenza bassa, uso della CPU elevato.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Qualità massima, latenza massima, uso della CPU basso.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Aggiungi sorgente di segnale</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filtri</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Ruota e capovolgi</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Barbuto</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Cappello</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Papillon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Ghirlanda</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vampiro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Pipa</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Animale</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Carino</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Gatto</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Coniglio</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Gatto nero</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Maialino</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Timido</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Demone</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Fluidità</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Maggiore è la fluidità, maggiore è il carico del sistema.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Levigatura</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Schiarimento</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Opzione di rimozione</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Campionatore colore</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Intervallo di levigatura</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Somiglianza</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Riduzione della dispersione del colore</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Il dispositivo è già in uso nella scena</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Il dispositivo è in uso da un'altra
applicazione. Chiudi prima 
l'applicazione in conflitto.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Impossibile aggiungere il dispositivo,
verificare che sia collegato.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Aggiungi video</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Modifica video</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Alla fine del video</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Avvia la riproduzione al caricamento della scena</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Modalità di riproduzione</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Riproduci di nuovo</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Riproduzione</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Ruota e capovolgi</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Ferma alla fine</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Ferma all'inizio</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Larghezza</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Aggiungi immagine</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Modifica immagine</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Capovolgi</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Ruota</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Ruota e capovolgi</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Capovolgi orizzontalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Capovolgi verticalmente</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Larghezza</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Formato di file non corretto,
impossibile importare.</translation>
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
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Modifica cattura schermo</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Metodo di cattura</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Schermo intero</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Seleziona schermo</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Seleziona finestra del programma</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Acquisizione schermo</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Aggiungi cattura schermo</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Modifica cattura schermo</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Metodo di cattura</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Aggiorna elenco</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Blocca posizione</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Seleziona schermo</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Seleziona finestra del programma</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Posizione webcam</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Larghezza</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Contratto di licenza</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Leggi e accetta il seguente contratto di licenza prima di installare Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Accetto i termini del contratto di licenza.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Accetto di condividere dati di utilizzo anonimi per aiutare a migliorare Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Acquisizione / Streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Condivisione media</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Acquisizione / Streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Elementi da caricare</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Pagina iniziale</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Modalità di acquisizione</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Modalità multipla</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Modalità singola</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Sorgente</translation>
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
        <translation>Immagine</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Dispositivo di acquisizione</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Acquisizione schermo</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Chat room</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Nessun dispositivo con compressione hardware rilevato. Controlla che il dispositivo sia collegato correttamente.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Supporta solo i dispositivi con compressione hardware forniti da Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo di acquisizione</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Chat room</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Attiva effetti per parole chiave</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Impostazioni di registrazione</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Impostazioni di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Piattaforma di streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Attiva streaming di backup</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Come la qualità di streaming</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Come la qualità di registrazione</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Qualità di registrazione</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoria video</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Volume audio esterno</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Trasmetti</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Trasmesso</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Disattiva audio esterno</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Registrato</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Controllo mixaggio audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Volume audio</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Condivisione media</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Esci da Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Verranno interrotte tutte
le registrazioni.
Sei sicuro?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Conferma cambio modalità</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Verranno interrotte tutte le registrazioni e 
gli streaming. Sei sicuro?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Cambia</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Velocità di caricamento:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Disponibile</translation>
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
        <translation>Velocità di caricamento:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Disponibile</translation>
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
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Descrizione delle modalità di acquisizione</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Supporta più sorgenti, come dispositivo di acquisizione, webcam, immagine e video, per arricchire l'esperienza di visione.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Riduce efficacemente il carico della CPU grazie all'encoder hardware. È possibile registrare una sola sorgente video alla volta.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Supporta solo i dispositivi con compressione hardware forniti da Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (frequenza di aggiornamento variabile):
1. Se la sorgente è VRR, registrazione e streaming seguono la VRR
2. Il video in formato VRR è molto fluido, ma supporta la riproduzione video
Bassa compatibilità software</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Modifica testo</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Aggiungi testo</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Contenuto</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Allinea testo a sinistra</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Centra testo</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Allinea testo a destra</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Allinea testo in alto</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Allinea testo al centro</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Allinea testo in basso</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Dimensione carattere</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Colore carattere</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Attiva</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Disattiva</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Colore cornice</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Allineamento</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Condivisione dello schermo terminata: %1; modifica la sorgente per condividerla di nuovo</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Impossibile mostrare questa sorgente: il file è danneggiato o non contiene immagini. Resta nella scena.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Avvia streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Interrompi streaming</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Avvia registrazione</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Interrompi registrazione</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Il dispositivo è in uso da un'altra applicazione. Chiudila prima.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Il file non esiste.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Il desktop ha terminato la condivisione dello schermo; modifica la sorgente per condividerlo di nuovo.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Dispositivo scollegato</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Interrompi</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Annulla ritaglio</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Sali di un livello</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Scendi di un livello</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Regola volume</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Blocca proporzioni</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Puoi aggiungere la sorgente chat room solo quando il CDN Restream è attivo.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Per usare le funzioni della chat room devi trasmettere su REStream.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Disattiva audio dell'anteprima del dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Riattiva audio dell'anteprima del dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Disattiva audio esterno</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Riattiva audio esterno</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Nessun dispositivo rilevato</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Verifica che:
1. Il dispositivo sia collegato correttamente.
2. Il dispositivo sia in modalità PC. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Il segnale in ingresso è protetto da copia e non può essere mostrato.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Nessun dispositivo di questo tipo è collegato.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Suggerimenti di funzionalità per Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Tipo di problema:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Nome prodotto:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Segnala errori</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Suggerimento di funzionalità</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Nome:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Invia</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>La rete non risponde</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Controlla lo stato della rete.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Invio riuscito</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Grazie per i tuoi preziosi suggerimenti. Il nostro team di R&amp;S li esaminerà.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Invio non riuscito</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>A causa di un errore imprevisto, invia una segnalazione dalla nostra pagina iniziale. Ci scusiamo per l'inconveniente.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Il registro più recente di questo programma viene inviato con la segnalazione.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Per inviare, descrivi il problema o il suggerimento.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Per inviare, inserisci il tuo nome.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Per inviare, inserisci un indirizzo e-mail come name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Rimanente:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minuti</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Completato</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Scarica aggiornamenti</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Download non riuscito</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Conferma aggiornamento</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant ha rilevato i seguenti aggiornamenti:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Aggiorna più tardi</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Versione:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Scarica ora</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Conferma aggiornamento</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nuova versione disponibile</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Tutti i giochi</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Per data di aggiunta</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Per nome file</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Per tipo di file</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Per dimensione file</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Per durata</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Crescente</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Decrescente</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Data di aggiunta</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Durata</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Categoria di gioco: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Video: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Formato: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Dimensione file: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Durata: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Condiviso su: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Montaggio video</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoria video</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Carica / Condividi</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Categoria di gioco</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Tutti i giochi</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Centro di montaggio video</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – File multimediali</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Tutti i giochi</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Riproduci</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Modifica categoria di gioco</translation>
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
        <source>LAB_POPUP_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Vuoi eliminare questo file?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Tipo di file: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Dimensione file: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Durata: </translation>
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
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Montaggio video</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Avviso</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Nessun programma è impostato per riprodurre questo file. Scegli un lettore video predefinito nelle impostazioni di sistema.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoria video</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Modifica categoria di gioco</translation>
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
    <name>DialogFileRemove</name>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Elimina file</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Vuoi eliminare questo file?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Tipo di file: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Dimensione file: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Durata: </translation>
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
    <name>DialogEditRecordQuality</name>
    <message>
        <source>LAB_RECORD_QUALITY_SETTING</source>
        <translation>Impostazioni qualità di registrazione</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Qualità di registrazione</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Aggiungi qualità di registrazione</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Modifica qualità di registrazione</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Profilo H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frequenza di aggiornamento (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profilo H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Fotogramma chiave</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Aggiungi qualità di streaming</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Modifica qualità di streaming</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frequenza di aggiornamento (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Bitrate audio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profilo H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Fotogramma chiave</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Salva</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Elimina profilo</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Vuoi eliminare il profilo video "%1"?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Bitrate video</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Bitrate audio</translation>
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
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Stato</translation>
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
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Trasmetti la tua acquisizione su tutti i dispositivi e caricala rapidamente.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Registrazione interrotta</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Impossibile registrare video o scattare istantanee.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Streaming interrotto</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Impossibile trasmettere</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Percorso di salvataggio video</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Cambia</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Percorso di salvataggio istantanee</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Risoluzione della scena</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Frequenza fotogrammi della scena</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Si consiglia l'impostazione automatica. Se la risoluzione e la frequenza della scena impostate sono inferiori a quelle di uscita, la qualità dell'immagine peggiora.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Ripristina predefiniti di sistema</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>A eccezione degli account CDN e delle impostazioni di streaming, tutte le altre impostazioni verranno ripristinate ai valori predefiniti di sistema.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Reimposta</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Versione software</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Verifica aggiornamenti</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aiuto e suggerimenti</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Se riscontri problemi nell'uso del software, puoi ottenere aiuto dai seguenti link.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Se hai idee o suggerimenti per migliorare le funzionalità, non esitare a inviarceli.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problemi e suggerimenti</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programma di miglioramento dell'esperienza utente</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Accetto di condividere dati di utilizzo anonimi per aiutare a migliorare Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Tutti i diritti riservati.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Senza PC</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Informazioni su</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Il tasto rapido ti dà accesso diretto a:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Premi una volta:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Tieni premuto: esci da Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Rilevamento HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Descrizione dell'impostazione:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Per comodità, imposta la funzione del tasto rapido come preferisci.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Regola la registrazione in modalità senza PC:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Impostazioni sorgente video</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Stato audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Puoi impostare colore e formato di decodifica della sorgente video come preferisci.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Qualità video</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Tieni sempre il dispositivo in modalità PC per evitare che si disconnetta.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versione firmware</translation>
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
        <translation>Modalità ingresso-uscita video</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Ricollega</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>La qualità selezionata si applica alle registrazioni effettuate sul dispositivo.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Luci</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Una volta disattivate, il dispositivo non mostra effetti luminosi né stato.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Effetti</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Una volta disattivati, viene mostrato lo stato d'uso del dispositivo.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Modalità</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Massima luminosità</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Massima velocità</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Ripristina predefiniti</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Account dei social network</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo di acquisizione</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Rimuovi</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Account dei social network</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Informazioni su</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo di acquisizione</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Rilevamento automatico</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Ripristina predefiniti di sistema</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Vuoi ripristinare il sistema ai valori predefiniti?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Riavvia questo programma.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>I valori predefiniti di sistema sono stati ripristinati! Fai clic su OK per chiudere l'applicazione, quindi riaprila.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Conferma aggiornamento</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Il software è aggiornato.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Scarica aggiornamenti</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Apri cartella</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Puoi guardare ma non registrare da dispositivi iOS.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Puoi guardare e registrare contenuti liberi da dispositivi iOS.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Avvia/interrompi registrazione</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Avvia/interrompi streaming</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Scatta un'istantanea</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Fisso</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulsante</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulsante RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Lampeggiante</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Lampeggiante RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Scorrimento RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Impossibile raggiungere il servizio di aggiornamento, quindi gli aggiornamenti non sono stati verificati. Controlla la connessione di rete e riprova.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>In questa versione non è impostato alcun servizio di aggiornamento, quindi qui non è possibile verificare gli aggiornamenti.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Il bitrate video dipende dalla risoluzione:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Bitrate video : tempo di registrazione per GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ottimale</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buona</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normale</translation>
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
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Rilevamento HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Rilevamento ATTIVO</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Rilevamento DISATTIVO</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Contenuto sorgente </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Protetto</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Non protetto</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Anteprima: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Anteprima: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Passthrough: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Passthrough: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Nota 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Nota 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Nota 1: entrambe le funzioni valgono per i contenuti iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Nota 2: i contenuti iOS protetti da copyright non possono essere visualizzati in anteprima.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Impostazioni sorgente video</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Regolazione colore</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Le impostazioni valgono sia per la modalità PC sia per quella senza PC.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosità</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contrasto</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturazione</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tonalità</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Ripristina predefiniti</translation>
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
        <source>Dialog</source>
        <translation>Finestra di dialogo</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Verifica le prestazioni di sistema del computer</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Esegui subito il test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Esci; potrai eseguire il test delle prestazioni all'avvio in seguito dalle impostazioni</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Test delle prestazioni di sistema</translation>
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
    <name>WidgetTestPhase1</name>
    <message>
        <source>LAB_19_P1_01</source>
        <translation>Analisi in corso…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Attendi fino a 1 minuto il completamento della verifica delle prestazioni.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Test delle prestazioni di sistema</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Verifica le prestazioni di sistema del computer</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>L'analisi attuale delle prestazioni verrà impostata come predefinita per offrirti la migliore esperienza.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test interrotto</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>Il test è stato interrotto perché si è verificato un errore!</translation>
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
        <translation>Verifica le prestazioni di sistema del computer</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>Il punteggio di velocità è calcolato dai dati di ricerca analizzati da Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Tempo di analisi: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Nessun problema</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Accettabile</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Scarso</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Modalità di acquisizione</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Modalità singola</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Modalità multipla</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Qualità di streaming</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Qualità di streaming</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Nessun problema</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Accettabile</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Scarso</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Tipo di modalità</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Singola</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Multipla</translation>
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
        <translation>Test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Efficacia</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Avvia test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Registro dei test delle prestazioni</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Ulteriori informazioni sul test delle prestazioni di sistema.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Nessun problema</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Accettabile</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Scarso</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Suggerimento di ottimizzazione</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Questi suggerimenti di ottimizzazione aumenteranno la velocità di caricamento della pagina.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Tempo di analisi: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Avvia test delle prestazioni di sistema</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Registro dei test delle prestazioni</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Ulteriori informazioni sul test delle prestazioni di sistema.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Non testato, nessun registro disponibile</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Suggerimento di ottimizzazione</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Questi suggerimenti di ottimizzazione aumenteranno la velocità di caricamento della pagina.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Non testato, nessun suggerimento di ottimizzazione disponibile</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Aggiungi dispositivo video</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Aggiungi ingresso audio</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Aggiungi ingresso audio</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Non ci sono ingressi audio da aggiungere.</translation>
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
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Controllo mixaggio audio</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Audio esterno</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Ritardo audio (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Sorgente</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Raggruppa le sorgenti audio per un volume comune.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Uso:
Tieni premuta una sorgente e trascinala in un'altra categoria.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Elimina sorgente</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Vuoi davvero eliminare la sorgente?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Disattiva audio esterno</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Riattiva audio esterno</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Disattiva audio dell'anteprima del dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Riattiva audio dell'anteprima del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Verifica che il dispositivo sia collegato correttamente.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Modifica chat room</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Stile</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>In alto</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Temi della chat room</translation>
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
    <name>DialogEditChatRoomSetting</name>
    <message>
        <source>LAB_SOURCE_CHATROOM_CHATROOM_EDIT</source>
        <translation>Modifica chat room</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Effetti per parole chiave</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Aggiungi</translation>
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
    <name>WidgetEditKeywords</name>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effetto</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Casuale</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Al centro a destra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>In basso a destra</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Libreria effetti</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Impostazioni audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Stato audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Ingresso HDMI / controller</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Tipo di cuffie con microfono</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Cuffie</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Microfono</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Le impostazioni audio del dispositivo valgono sia per la modalità PC sia per quella senza PC.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Impostazioni audio PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Nessuna cuffia con microfono rilevata</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Cuffie con microfono disattivate</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Microfono disattivato</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Volume delle cuffie al minimo</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Cuffie con microfono collegate</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Nessuna sorgente HDMI rilevata</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Sorgente HDMI collegata</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Volume HDMI al minimo</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Nessun controller rilevato</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Volume del controller al minimo</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controller collegato</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Riattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Riattiva audio dell'anteprima del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Verifica che il dispositivo sia collegato correttamente.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Disattiva audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Riattiva audio dell'anteprima del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo rimosso</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Verifica che il dispositivo sia collegato correttamente.</translation>
    </message>
</context>
</TS>
