<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Nie udało się zapisać ustawień. Zwolnij miejsce na dysku z folderem domowym; poprzednie ustawienia zostały zachowane.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Nie udało się zapisać ustawień. Zwolnij miejsce na dysku z folderem domowym; przy następnym uruchomieniu zostaną zaproponowane ustawienia z ostatniego prawidłowego zamknięcia.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Nie udało się odczytać tych plików ustawień, więc przywrócono je z kopii zapasowej: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Nie udało się odczytać tych plików ustawień ani ich kopii zapasowej; odłożono je na bok, a ich zawartość zaczyna się od wartości domyślnych: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Nie udało się odczytać tych plików ustawień ani ich kopii zapasowej; odłożono je na bok. Zachowano to, co dało się jeszcze odczytać z Twoich scen, języka i zgód; reszta zaczyna się od wartości domyślnych: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>Zapisana scena zawiera więcej źródeł, niż można wyświetlić. Nie została wczytana i pozostaje na dysku bez zmian.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova jest już uruchomiony.
Uruchamianie wielu wystąpień aplikacji jest niedozwolone.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova nie ma dostępu do mikrofonu, kamery ani nagrywania ekranu.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Aby uruchomić Brevant Nova, musisz zezwolić na dostęp do mikrofonu, kamery i nagrywania ekranu.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Kroki rozwiązywania problemów znajdziesz w naszych {FAQ}</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Przywróć poprzedni normalny stan</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>Ostatnia nieoczekiwana awaria może powodować kolejne problemy. Czy przywrócić poprzedni normalny stan? Jeśli tak, odłącz kabel USB, podłącz go ponownie do urządzenia i kliknij OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optymalna</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Przypomnienie</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Przy jednoczesnym użyciu obu kamer przepustowość jest ograniczona. Przed ustawieniem wysokiej rozdzielczości zmniejsz ustawienia drugiego obiektywu</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Szczegóły znajdziesz w {FAQ}.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Edytuj wejście wideo</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Urządzenie przechwytujące</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Częstotliwość odświeżania (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekodowanie</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Źródło wideo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Korekcja kolorów</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Zakres kolorów</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standardowy (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Rozszerzony (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nie wykryto sygnału</translation>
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
        <translation>Najwyższa jakość, najmniejsze opóźnienie, najmniejsze użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Niska jakość, małe opóźnienie, największe użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Niska jakość, małe opóźnienie, duże użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Najwyższa jakość, największe opóźnienie, małe użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Kolor źródła wideo</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Edytuj wejście wideo</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Urządzenie przechwytujące</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Częstotliwość odświeżania (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Dekodowanie</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Źródło wideo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Korekcja kolorów</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Zakres kolorów</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standardowy (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Rozszerzony (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatycznie</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nie wykryto sygnału</translation>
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
        <translation>Najwyższa jakość, najmniejsze opóźnienie, najmniejsze użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Niska jakość, małe opóźnienie, największe użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Niska jakość, małe opóźnienie, duże użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Najwyższa jakość, największe opóźnienie, małe użycie procesora.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Dodaj źródło sygnału</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obraz</translation>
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
        <translation>Tło</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Obrót i odbicie</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Maska</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Brodacz</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Kapelusz</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Muszka</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Korona</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Wieniec</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Wampir</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Fajka</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Zwierzę</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Słodkie</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Kot</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Królik</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Czarny kot</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Świnka</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Nieśmiały</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Mysz</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Demon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Inne</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Płynność</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Im wyższa płynność, tym większe obciążenie systemu.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Wygładzanie</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Rozjaśnianie</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Zielony</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Niestandardowy</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Opcja usuwania</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Kluczowanie kolorem</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Próbnik koloru</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Zakres wygładzania</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Podobieństwo</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Redukcja przebarwień</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Urządzenie jest już używane w scenie</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Urządzenie jest używane przez inną
aplikację. Najpierw zamknij 
kolidującą aplikację.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Nie można dodać urządzenia,
sprawdź, czy jest podłączone.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Dodaj wideo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Edytuj wideo</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Po zakończeniu wideo</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Rozpocznij odtwarzanie po wczytaniu sceny</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Tryb odtwarzania</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Odtwórz ponownie</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Odtwarzanie</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Obrót i odbicie</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Zatrzymaj na końcu</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Zatrzymaj na początku</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szerokość</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Dodaj obraz</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Przeglądaj</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Edytuj obraz</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Odbij</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Obróć</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Obrót i odbicie</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Odbij w poziomie</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Obróć w lewo</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Obróć w prawo</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Odbij w pionie</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szerokość</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Nieprawidłowy format pliku,
nie można zaimportować.</translation>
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
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Edytuj przechwytywanie ekranu</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Metoda przechwytywania</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Pełny ekran</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Wybierz ekran</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Wybierz okno programu</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Przechwytywanie ekranu</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Dodaj przechwytywanie ekranu</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Edytuj przechwytywanie ekranu</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Metoda przechwytywania</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Odśwież listę</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Zablokuj położenie</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Przezroczystość</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Wybierz ekran</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Wybierz okno programu</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Położenie kamery</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szerokość</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Umowa licencyjna</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Przed instalacją Brevant Nova przeczytaj i zaakceptuj poniższą umowę licencyjną.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Akceptuję warunki umowy licencyjnej.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Zgadzam się na udostępnianie anonimowych danych o użyciu, aby pomóc ulepszać Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Zakończ</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Przechwytywanie / Transmisja</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Udostępnianie multimediów</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Przechwytywanie / Transmisja</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Elementy do przesłania</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Strona główna</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Tryb przechwytywania</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Tryb wielu źródeł</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Tryb jednego źródła</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>Obraz</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Zdjęcie</translation>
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
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Urządzenie przechwytujące</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Przechwytywanie ekranu</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Nie wykryto urządzenia ze sprzętową kompresją. Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Obsługuje tylko urządzenia ze sprzętową kompresją firmy Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Urządzenie przechwytujące</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Czat</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Włącz efekty słów kluczowych</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Ustawienia nagrywania</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Ustawienia transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Platforma transmisji</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Kodek</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Włącz transmisję zapasową</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Jak jakość transmisji</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Jak jakość nagrywania</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Jakość nagrywania</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Kategoria wideo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Głośność dźwięku zewnętrznego</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Transmituj</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Transmitowano</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Wycisz dźwięk zewnętrzny</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Nagrano</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Miksowanie dźwięku</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Wycisz dźwięk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Głośność dźwięku</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Udostępnianie multimediów</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Zakończ Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Spowoduje to zakończenie
wszystkich nagrań.
Czy na pewno?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Potwierdź zmianę trybu</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Spowoduje to zakończenie wszystkich nagrań 
i transmisji. Czy na pewno?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Przełącz</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Szybkość wysyłania:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Dostępne</translation>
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
        <translation>Szybkość wysyłania:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Dostępne</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Opis trybów przechwytywania</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Obsługuje wiele źródeł, takich jak urządzenie przechwytujące, kamera internetowa, obraz i wideo, wzbogacając wrażenia z oglądania.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Skutecznie zmniejsza obciążenie procesora dzięki koderowi sprzętowemu. Jednocześnie można nagrywać tylko jedno źródło wideo.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Obsługuje tylko urządzenia ze sprzętową kompresją firmy Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (zmienna częstotliwość odświeżania):
1. Gdy źródło ma VRR, nagrywanie lub transmisja dostosowują się do VRR
2. Wideo w formacie VRR jest bardzo płynne, ale obsługuje odtwarzanie wideo
Niska zgodność z oprogramowaniem</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Edytuj tekst</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Dodaj tekst</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Treść</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Tekst</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Wyrównaj tekst do lewej</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Wyśrodkuj tekst</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Wyrównaj tekst do prawej</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Wyrównaj tekst do góry</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Wyrównaj tekst do środka</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Wyrównaj tekst do dołu</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Czcionka</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Rozmiar czcionki</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Kolor czcionki</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Ramka</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Włącz</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Wyłącz</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Kolor ramki</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Wyrównanie</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Pogrubienie</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Kursywa</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Udostępnianie ekranu zakończone: %1; edytuj źródło, aby udostępnić je ponownie</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Nie można wyświetlić tego źródła: jego plik jest uszkodzony lub nie zawiera obrazu. Pozostaje ono w scenie.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Rozpocznij transmisję</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Zatrzymaj transmisję</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Rozpocznij nagrywanie</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Zakończ</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Urządzenie jest używane przez inną aplikację. Najpierw ją zamknij.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Plik nie istnieje.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Pulpit zakończył udostępnianie ekranu; edytuj źródło, aby udostępnić go ponownie.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Urządzenie odłączone</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Wstrzymaj</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Zatrzymaj</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Anuluj przycinanie</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Przesuń o warstwę w górę</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Przesuń o warstwę w dół</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Dostosuj głośność</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Zablokuj proporcje</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Źródło czatu można dodać tylko wtedy, gdy aktywny jest CDN Restream.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Uwaga:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Aby korzystać z funkcji czatu, musisz transmitować przez REStream.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Wycisz podgląd urządzenia</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Wyłącz wyciszenie podglądu urządzenia</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Wycisz dźwięk zewnętrzny</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Wyłącz wyciszenie dźwięku zewnętrznego</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Nie wykryto urządzenia</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Upewnij się, że:
1. Urządzenie jest prawidłowo podłączone.
2. Urządzenie jest przełączone w tryb PC. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Sygnał wejściowy jest zabezpieczony przed kopiowaniem i nie może zostać wyświetlony.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optymalna</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Nie podłączono żadnego urządzenia tego rodzaju.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Propozycje funkcji Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Rodzaj problemu:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Nazwa produktu:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Zgłoś błędy</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Propozycja funkcji</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Imię i nazwisko:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-mail:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Sieć nie odpowiada</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Sprawdź stan sieci.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Wysłano pomyślnie</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Dziękujemy za cenne uwagi. Nasz zespół badawczo-rozwojowy przeanalizuje Twoje propozycje.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Z powodu nieoczekiwanego błędu wyślij raport o błędzie z naszej strony głównej. Przepraszamy za niedogodności.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Najnowszy dziennik tego programu zostanie wysłany wraz ze zgłoszeniem.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Aby wysłać, opisz problem lub sugestię.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Aby wysłać, wpisz swoje imię.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Aby wysłać, wpisz adres e-mail, np. name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Pozostało:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>godz.</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>min</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Ukończono</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Pobierz aktualizacje</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Pobieranie nie powiodło się</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Potwierdzenie aktualizacji</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant wykrył następujące aktualizacje:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Aktualizuj później</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Wersja:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Pobierz teraz</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Potwierdzenie aktualizacji</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Dostępna nowa wersja</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Zamknij</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Według daty dodania</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Według nazwy pliku</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Według typu pliku</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Według rozmiaru pliku</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Według czasu trwania</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Rosnąco</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Malejąco</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Data dodania</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Czas trwania</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Kategoria gry: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Wideo: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Format: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Data: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Rozmiar pliku: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Czas trwania: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Udostępniono w: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Edycja wideo</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Kategoria wideo</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Prześlij / Udostępnij</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Kategoria gry</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Centrum edycji wideo</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – pliki multimedialne</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Wszystkie gry</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Odtwórz</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Edytuj kategorię gry</translation>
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
        <source>LAB_POPUP_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Czy na pewno chcesz usunąć ten plik?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Typ pliku: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Rozmiar pliku: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Czas trwania: </translation>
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
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Edycja wideo</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Ostrzeżenie</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Nie ustawiono programu do odtwarzania tego pliku. Wybierz domyślny odtwarzacz wideo w ustawieniach systemu.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Kategoria wideo</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Edytuj kategorię gry</translation>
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
    <name>DialogFileRemove</name>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Usuń plik</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Czy na pewno chcesz usunąć ten plik?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Typ pliku: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Rozmiar pliku: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Czas trwania: </translation>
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
    <name>DialogEditRecordQuality</name>
    <message>
        <source>LAB_RECORD_QUALITY_SETTING</source>
        <translation>Ustawienia jakości nagrywania</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Jakość nagrywania</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Dodaj jakość nagrywania</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Edytuj jakość nagrywania</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Profil H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Szybkość transmisji wideo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Częstotliwość odświeżania (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Szybkość transmisji dźwięku</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Klatka kluczowa</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Dodaj jakość transmisji</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Edytuj jakość transmisji</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Szybkość transmisji wideo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Częstotliwość odświeżania (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Szybkość transmisji dźwięku</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Klatka kluczowa</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Zapisz</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Usuń profil</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Czy na pewno chcesz usunąć profil wideo „%1”?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Szybkość transmisji wideo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Szybkość transmisji dźwięku</translation>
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
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Stan</translation>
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
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analizowanie…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Transmituj przechwytywany obraz na wszystkie urządzenia i szybko go wczytuj.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Urządzenie</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optymalna</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Nagrywanie przerwane</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Nie można nagrywać filmów ani robić zrzutów.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Transmisja przerwana</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Nie można transmitować</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Ścieżka zapisu wideo</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Zmień</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Ścieżka zapisu zrzutów</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Rozdzielczość sceny</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Liczba klatek sceny</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Zalecamy ustawienie automatyczne. Jeśli ustawiona rozdzielczość i częstotliwość sceny są niższe niż wartości wyjściowe, jakość obrazu się pogorszy.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Przywróć ustawienia domyślne systemu</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Z wyjątkiem kont CDN i ustawień transmisji wszystkie pozostałe ustawienia zostaną przywrócone do wartości domyślnych.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Resetuj</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Wersja oprogramowania</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Oprogramowanie:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Sprawdź aktualizacje</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Pomoc i sugestie</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Jeśli podczas korzystania z oprogramowania wystąpią problemy, pomoc uzyskasz pod poniższymi linkami.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Często zadawane pytania</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Jeśli masz pomysły lub sugestie dotyczące ulepszeń, prześlij je nam.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problemy i sugestie</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Program poprawy komfortu użytkowania</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Zgadzam się na udostępnianie anonimowych danych o użyciu, aby pomóc ulepszać Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Wszelkie prawa zastrzeżone.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Bez komputera</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Przycisk skrótu zapewnia bezpośredni dostęp do:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Naciśnij raz:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Naciśnij i przytrzymaj: zakończ Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Wykrywanie HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Opis ustawienia:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Dla wygody ustaw funkcję przycisku skrótu według własnych preferencji.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Dostosuj nagrywanie w trybie bez komputera:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Ustawienia źródła wideo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Stan dźwięku urządzenia</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Możesz ustawić kolor i format dekodowania źródła wideo według własnych preferencji.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Jakość wideo</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optymalna</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normalna</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Trzymaj urządzenie cały czas w trybie PC, aby zapobiec jego odłączeniu.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Wersja oprogramowania układowego</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>Oprogramowanie układowe:</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>Wideo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>Tryb wejścia-wyjścia wideo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Skaler</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Połącz ponownie</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>Wybrana jakość dotyczy nagrań wykonywanych na urządzeniu.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Korekcja kolorów</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Podświetlenie</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Po wyłączeniu urządzenie nie wyświetla żadnych efektów świetlnych ani stanu.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Efekty</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Po wyłączeniu wyświetlany jest stan użycia urządzenia.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Tryb</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Najjaśniej</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Częstotliwość</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Najszybciej</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Przywróć domyślne</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Sterownik:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Konta w sieciach społecznościowych</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Urządzenie przechwytujące</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Ogólne</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Konta w sieciach społecznościowych</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Urządzenie przechwytujące</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Automatyczne wykrywanie</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Przywróć ustawienia domyślne systemu</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Czy na pewno chcesz przywrócić ustawienia domyślne systemu?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Uruchom ponownie ten program.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>Przywrócono ustawienia domyślne systemu! Kliknij OK, aby zamknąć aplikację, a następnie otwórz ją ponownie.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Potwierdzenie aktualizacji</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Oprogramowanie jest aktualne.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Pobierz aktualizacje</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Otwórz folder</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Można oglądać, ale nie nagrywać z urządzeń iOS.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Można oglądać i nagrywać wolne treści z urządzeń iOS.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Rozpocznij/zatrzymaj nagrywanie</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Rozpocznij/zatrzymaj transmisję</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Zrób zrzut</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Ciągłe</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulsowanie</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulsowanie RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Miganie</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Miganie RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Przewijanie RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Nie udało się połączyć z usługą aktualizacji, więc aktualizacje nie zostały sprawdzone. Sprawdź połączenie sieciowe i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>W tej wersji nie ustawiono usługi aktualizacji, więc nie można tu sprawdzić aktualizacji.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Szybkość transmisji wideo zależy od rozdzielczości:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Szybkość transmisji wideo : czas nagrania na GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optymalna</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Dobra</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normalna</translation>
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
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Wykrywanie HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Wykrywanie WŁ.</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Wykrywanie WYŁ.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Treść źródła </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Chroniona</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Niechroniona</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Podgląd: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Podgląd: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Przekazywanie: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Przekazywanie: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Uwaga 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Uwaga 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Uwaga 1: Obie funkcje działają z treściami z iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Uwaga 2: Treści z iOS chronionych prawem autorskim nie można wyświetlić w podglądzie.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Ustawienia źródła wideo</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Korekcja kolorów</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Ustawienia dotyczą trybu PC i trybu bez komputera.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Jasność</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Nasycenie</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Odcień</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Przywróć domyślne</translation>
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
        <source>Dialog</source>
        <translation>Okno dialogowe</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Sprawdź wydajność systemu komputera</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Uruchom test wydajności systemu teraz</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Wyjdź; test wydajności przy uruchamianiu możesz wykonać później w ustawieniach</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Test wydajności systemu</translation>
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
    <name>WidgetTestPhase1</name>
    <message>
        <source>LAB_19_P1_01</source>
        <translation>Analizowanie…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Poczekaj do 1 minuty na zakończenie sprawdzania wydajności systemu.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Test wydajności systemu</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Sprawdź wydajność systemu komputera</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>Bieżąca analiza wydajności systemu zostanie ustawiona jako wartość wstępna, aby zapewnić najlepsze wrażenia.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test przerwany</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>Test został przerwany, ponieważ wystąpił błąd!</translation>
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
        <translation>Sprawdź wydajność systemu komputera</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>Wynik szybkości jest obliczany na podstawie danych badawczych przeanalizowanych przez Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Czas analizy: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Brak problemów</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Akceptowalna</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Słaba</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Tryb przechwytywania</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Tryb jednego źródła</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Tryb wielu źródeł</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Jakość transmisji</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Jakość transmisji</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Brak problemów</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Akceptowalna</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Słaba</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Typ trybu</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Jedno źródło</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Wiele źródeł</translation>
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
        <translation>Test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Wydajność</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Rozpocznij test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Historia testów wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Więcej informacji o teście wydajności systemu.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Brak problemów</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Akceptowalna</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Słaba</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Sugestia optymalizacji</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Te sugestie optymalizacji zwiększą szybkość wczytywania strony.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Czas analizy: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Rozpocznij test wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Historia testów wydajności systemu</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Więcej informacji o teście wydajności systemu.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Nie przetestowano, brak historii testów</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Sugestia optymalizacji</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Te sugestie optymalizacji zwiększą szybkość wczytywania strony.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Nie przetestowano, brak sugestii optymalizacji</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Dodaj urządzenie wideo</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Dodaj wejście audio</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Dodaj wejście audio</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Brak wejścia audio do dodania.</translation>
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
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Miksowanie dźwięku</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Dźwięk zewnętrzny</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Dźwięk</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Opóźnienie dźwięku (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Źródło</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Grupuje źródła dźwięku, aby regulować ich głośność razem.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Obsługa:
Przytrzymaj dowolne źródło i przeciągnij je do innej kategorii.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Usuń źródło</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Czy na pewno chcesz usunąć źródło?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Wycisz dźwięk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Wyłącz wyciszenie dźwięku</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Wycisz dźwięk zewnętrzny</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Wyłącz wyciszenie dźwięku zewnętrznego</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Wycisz dźwięk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Wycisz podgląd urządzenia</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Wyłącz wyciszenie podglądu urządzenia</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Urządzenie odłączone</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Edytuj czat</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Styl</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Szerokość</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Lewo</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Góra</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Motywy czatu</translation>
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
    <name>DialogEditChatRoomSetting</name>
    <message>
        <source>LAB_SOURCE_CHATROOM_CHATROOM_EDIT</source>
        <translation>Edytuj czat</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Efekty słów kluczowych</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Dodaj</translation>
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
    <name>WidgetEditKeywords</name>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Efekt</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Słowo kluczowe</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Pozycja</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Losowo</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>U góry po lewej</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>U góry pośrodku</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>U góry po prawej</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Pośrodku po lewej</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Pośrodku</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Pośrodku po prawej</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Na dole po lewej</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Na dole pośrodku</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Na dole po prawej</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Biblioteka efektów</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Ustawienia dźwięku urządzenia</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Stan dźwięku urządzenia</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Wejście HDMI / kontrolera</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Typ zestawu słuchawkowego</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Słuchawki</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Mikrofon</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Ustawienia dźwięku urządzenia będą obowiązywać w trybie PC i w trybie bez komputera.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Ustawienia dźwięku PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Nie wykryto zestawu słuchawkowego</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Zestaw słuchawkowy wyciszony</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Mikrofon wyciszony</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Głośność słuchawek na minimum</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Zestaw słuchawkowy podłączony</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Nie wykryto źródła HDMI</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Źródło HDMI podłączone</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Głośność HDMI na minimum</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Nie wykryto kontrolera</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Głośność kontrolera na minimum</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Kontroler podłączony</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Anuluj</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Wycisz dźwięk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Wyłącz wyciszenie dźwięku</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Wyłącz wyciszenie podglądu urządzenia</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Urządzenie odłączone</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Wycisz dźwięk</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Wyłącz wyciszenie podglądu urządzenia</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Urządzenie odłączone</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Sprawdź, czy urządzenie jest prawidłowo podłączone.</translation>
    </message>
</context>
</TS>
