<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Не удалось сохранить настройки. Освободите место на диске с вашей домашней папкой; прежние настройки сохранены.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Не удалось сохранить настройки. Освободите место на диске с вашей домашней папкой; при следующем запуске будут предложены настройки последнего нормального завершения.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Эти файлы настроек не удалось прочитать, и они восстановлены из резервной копии: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Эти файлы настроек не удалось прочитать, как и их резервную копию; они отложены, и их содержимое начинается со значений по умолчанию: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Эти файлы настроек не удалось прочитать, как и их резервную копию; они отложены. То, что ещё читалось из ваших сцен, языка и согласий, сохранено; остальное начинается со значений по умолчанию: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>Сохранённая сцена содержит больше источников, чем можно показать. Она не загружена и осталась на диске без изменений.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova уже запущен.
Запуск нескольких экземпляров приложения не допускается.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>У Brevant Nova нет доступа к микрофону, камере и записи экрана.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Для работы Brevant Nova необходимо разрешить доступ к микрофону, камере и записи экрана.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Порядок устранения неполадок см. в наших {FAQ}</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Восстановить предыдущее нормальное состояние</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>Последний непредвиденный сбой может вызвать новые проблемы. Восстановить предыдущее нормальное состояние? Если да, отключите USB-кабель, снова подключите его к устройству и нажмите ОК.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Напоминание</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>При одновременном использовании двух камер пропускная способность ограничена. Перед выбором высокого разрешения уменьшите настройки другого объектива</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Подробнее см. {FAQ}.</translation>
    </message>
</context>
<context>
    <name>DialogEditVideoDeviceSetting</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Изменить видеовход</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Устройство захвата</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Частота обновления (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Декодирование</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Источник видео</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Настройка цвета</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Цветовой диапазон</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Стандартный (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Расширенный (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Сигнал не обнаружен</translation>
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
        <translation>Наивысшее качество, наименьшая задержка, наименьшая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Низкое качество, малая задержка, наибольшая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Низкое качество, малая задержка, высокая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Наивысшее качество, наибольшая задержка, низкая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Цвет источника видео</translation>
    </message>
</context>
<context>
    <name>DialogAddDevice</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Изменить видеовход</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Устройство захвата</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Частота обновления (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Декодирование</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Источник видео</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Настройка цвета</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Цветовой диапазон</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Стандартный (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Расширенный (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Автоматически</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Сигнал не обнаружен</translation>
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
        <translation>Наивысшее качество, наименьшая задержка, наименьшая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Низкое качество, малая задержка, наибольшая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Низкое качество, малая задержка, высокая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Наивысшее качество, наибольшая задержка, низкая загрузка ЦП.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Добавить источник сигнала</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Фильтры</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Фон</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Маска</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Бородач</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Шляпа</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Афро</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Галстук-бабочка</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Корона</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Венок</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Вампир</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Трубка</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Животное</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Милое</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Кошка</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Кролик</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Чёрная кошка</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Поросёнок</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Застенчивый</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Мышь</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Демон</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Другое</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Плавность</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Чем выше плавность, тем выше нагрузка на систему.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Сглаживание</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Отбеливание</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Зелёный</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Настраиваемый</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Способ удаления</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Хромакей</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Пипетка</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Диапазон сглаживания</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Сходство</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Подавление цветового ореола</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>Устройство уже используется в сцене</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Устройство используется другим
приложением. Сначала закройте 
конфликтующее приложение.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Не удалось добавить устройство,
проверьте, что оно подключено.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Добавить видео</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Изменить видео</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>По окончании видео</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Начинать воспроизведение при загрузке сцены</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Режим воспроизведения</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Воспроизвести снова</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Воспроизведение</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Остановить в конце</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Остановить в начале</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ширина</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Добавить изображение</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Обзор</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Изменить изображение</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Отразить</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Повернуть</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Поворот и отражение</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Отразить по горизонтали</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Повернуть влево</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Повернуть вправо</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Отразить по вертикали</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ширина</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Ошибка импорта</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Неверный формат файла,
импорт невозможен.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogAddCapture</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Изменить захват экрана</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Способ захвата</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Весь экран</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Обновить список</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Выбрать экран</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Выбрать окно программы</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Захват экрана</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Добавить захват экрана</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Изменить захват экрана</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Способ захвата</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Обновить список</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Сохранять пропорции</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Закрепить положение</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Прозрачность</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Выбрать экран</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Выбрать окно программы</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Положение веб-камеры</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ширина</translation>
    </message>
</context>
<context>
    <name>KivMessageDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Лицензионное соглашение</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Перед установкой Brevant Nova прочтите и примите следующее лицензионное соглашение.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Я принимаю условия лицензионного соглашения.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Я согласен передавать анонимные данные об использовании, чтобы помочь улучшить Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Выход</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Захват / Трансляция</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Захват / Трансляция</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Элементы для загрузки</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Домашняя страница</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Режим захвата</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Несколько источников</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Один источник</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>Изображение</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Фото</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Устройство захвата</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Захват экрана</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Не обнаружено устройство с аппаратным сжатием. Проверьте, правильно ли подключено устройство.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Поддерживаются только устройства Kivora с аппаратным сжатием</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Устройство захвата</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Чат</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Включить эффекты по ключевым словам</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Настройки записи</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Настройки трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Кодек</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Включить резервную трансляцию</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Как качество трансляции</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Как качество записи</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Качество записи</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Категория видео</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Громкость внешнего звука</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Трансляция</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Транслировано</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Выключить внешний звук</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Записано</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Управление микшированием звука</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Громкость звука</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Медиатека</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Выйти из Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Все записи
будут остановлены.
Продолжить?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Подтверждение смены режима</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Все записи и трансляции 
будут остановлены. Продолжить?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Переключить</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Скорость отправки:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>ОЗУ</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Скорость отправки:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Доступно</translation>
    </message>
    <message>
        <source>RAM</source>
        <translation>ОЗУ</translation>
    </message>
</context>
<context>
    <name>DialogCaptureModeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Описание режимов захвата</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Поддерживает несколько источников, например устройство захвата, веб-камеру, изображение и видео, для более насыщенного просмотра.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Заметно снижает нагрузку на ЦП за счёт аппаратного кодировщика. Одновременно можно записывать только один источник видео.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Поддерживаются только устройства Kivora с аппаратным сжатием</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (переменная частота обновления):
1. Если источник использует VRR, запись и трансляция следуют VRR
2. Видео в формате VRR очень плавное, но поддерживает воспроизведение видео
Низкая совместимость с программами</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Изменить текст</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Добавить текст</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Содержимое</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Текст</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Выровнять текст по левому краю</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Выровнять текст по центру</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Выровнять текст по правому краю</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Выровнять текст по верху</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Выровнять текст по середине</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Выровнять текст по низу</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Шрифт</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Размер шрифта</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Цвет шрифта</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Рамка</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Включить</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Отключить</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Цвет рамки</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Выравнивание</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Полужирный</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Курсив</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Демонстрация экрана завершена: %1; измените источник, чтобы снова начать её</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Этот источник нельзя показать: его файл повреждён или не содержит изображения. Он остаётся в сцене.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Начать трансляцию</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Остановить трансляцию</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Начать запись</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Остановить запись</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Снимок</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Устройство используется другим приложением. Сначала закройте его.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Файл не существует.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Рабочий стол завершил демонстрацию экрана; измените источник, чтобы поделиться им снова.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Пауза</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Остановить</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Отменить обрезку</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Поднять на уровень выше</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Опустить на уровень ниже</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Настроить громкость</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Зафиксировать пропорции</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Источник чата можно добавить, только когда активна CDN Restream.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Примечание:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Чтобы пользоваться функциями чата, ведите трансляцию через REStream.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Выключить звук предпросмотра устройства</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Включить звук предпросмотра устройства</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Выключить внешний звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Включить внешний звук</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Устройство не обнаружено</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Проверьте, что:
1. Устройство правильно подключено.
2. Устройство переключено в режим ПК. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Входной сигнал защищён от копирования и не может быть показан.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Устройства этого типа не подключены.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Предложения по функциям Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Тип проблемы:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Название продукта:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Сообщить об ошибках</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Предложение функции</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Имя:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>Эл. почта:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Отправить</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Сеть не отвечает</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Проверьте состояние сети.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Успешно отправлено</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Спасибо за ценные отзывы. Наша команда разработчиков изучит ваши предложения.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Не удалось отправить</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Из-за непредвиденной ошибки отправьте отчёт об ошибке с нашей домашней страницы. Приносим извинения за неудобства.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Последний журнал этой программы отправляется вместе с отчётом.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Чтобы отправить, опишите проблему или предложение.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Чтобы отправить, введите своё имя.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Чтобы отправить, введите адрес электронной почты, например name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Осталось:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>ч</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>мин</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>с</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Завершено</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Загрузить обновления</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Ошибка загрузки</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Подтверждение обновления</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant обнаружил следующие обновления:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Обновить позже</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Версия:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Загрузить сейчас</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Подтверждение обновления</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Доступна новая версия</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Все игры</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>По дате добавления</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>По имени файла</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>По типу файла</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>По размеру файла</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>По длительности</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>По возрастанию</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>По убыванию</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Дата добавления</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Категория игры: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Видео: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Формат: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Дата: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Размер файла: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Длительность: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Опубликовано в: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Монтаж видео</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Категория видео</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Загрузить / Поделиться</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Категория игры</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Все игры</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Центр монтажа видео</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> — медиафайлы</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Все игры</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Воспроизвести</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Изменить категорию игры</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Удалить этот файл?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Тип файла: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Размер файла: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Длительность: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Монтаж видео</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Предупреждение</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Не задана программа для воспроизведения этого файла. Выберите видеопроигрыватель по умолчанию в настройках системы.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Категория видео</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Имя</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Изменить категорию игры</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogFileRemove</name>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Удалить файл</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Удалить этот файл?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Тип файла: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Размер файла: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Длительность: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogEditRecordQuality</name>
    <message>
        <source>LAB_RECORD_QUALITY_SETTING</source>
        <translation>Настройки качества записи</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Качество записи</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Добавить качество записи</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Изменить качество записи</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Профиль H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Битрейт видео</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Частота обновления (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Битрейт звука</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Профиль H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Ключевой кадр</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Добавить качество трансляции</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Изменить качество трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Битрейт видео</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Частота обновления (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Битрейт звука</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Профиль H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Ключевой кадр</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Сохранить</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Удалить профиль</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Удалить видеопрофиль «%1»?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Битрейт видео</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Битрейт звука</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Кодек</translation>
    </message>
</context>
<context>
    <name>KivBaseWebWidget</name>
    <message>
        <source>LAB_WEB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Состояние</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Ваша учётная запись и связанные с ней настройки видео также будут удалены. Продолжить?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Выход удалит подтверждённую учётную запись профиля, но не затронет вашу учётную запись в браузере. Чтобы удалить обе, выйдите также в браузере.</translation>
    </message>
</context>
<context>
    <name>DialogCdnMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Ошибка проверки подлинности</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Эта учётная запись уже подтверждена.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Не удалось подтвердить учётную запись, войдите снова.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Трансляция невозможна, войдите снова.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Прямые трансляции не включены</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Выйдите из учётной записи в браузере, затем продолжите проверку.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Недействительный токен</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>Недействительная платформа будет автоматически удалена из списка.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Изменить профиль трансляции</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Ключ трансляции</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogCdn</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Добавить платформу трансляции</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Платформа</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Ключ трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Зарегистрировать учётную запись</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Трансляция прервана</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>Трансляция остановлена: сеть не отвечает. Проверьте состояние сети.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Добавить платформу трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Ключ трансляции</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Перейдите на </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Нажмите на связанную страницу</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Создать прямую трансляцию</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Скопируйте </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>URL сервера и ключ трансляции и вставьте их в это поле</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Прямая трансляция позволяет показывать видео с экрана, из игры или с внешней камеры.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Подробнее.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Изменить профиль трансляции</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Выбрать автоматически</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Проверка пропускной способности</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Скорость отдачи:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Результаты теста применяются к настройкам трансляции по умолчанию</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Не проверено</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Изменить профиль трансляции</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Сервер</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Выбрать автоматически</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerVerifyCode</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_MIXER_VERIFY_CODE</source>
        <translation>Код подтверждения Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Введите этот код подтверждения в браузере</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Копировать</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Изменить профиль трансляции</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Доступ</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Доступно всем</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Друзья</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Только я</translation>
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
        <translation>Платформа</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Вход на платформу трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Войти</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Изменить профиль трансляции</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Платформа трансляции</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoErrorTip</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_LOGIN_ERROR</source>
        <translation>Ошибка входа</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Откройте сайт Niconico Live (live.nicovideo.jp) и создайте новую программу. Порядок действий:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Вход &gt; Live &gt; кнопка [Go Live] &gt; Создать программу.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Анализ…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Транслируйте захват на все устройства и быстро загружайте его.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Устройство</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Запись прервана</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Невозможно записывать видео и делать снимки.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Трансляция прервана</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Не удаётся начать трансляцию</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Папка для сохранения видео</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Папка для сохранения снимков</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Разрешение сцены</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Частота кадров сцены</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Рекомендуется автоматическая настройка. Если заданные вами разрешение и частота сцены ниже выходных значений, качество изображения ухудшится.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Восстановить системные настройки по умолчанию</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Все настройки, кроме учётных записей CDN и настроек трансляции, будут сброшены к системным значениям по умолчанию.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Сбросить</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Версия программы</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Программа:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Проверить обновления</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Справка и предложения</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Если при работе с программой возникли проблемы, помощь можно получить по следующим ссылкам.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Вопросы и ответы</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Если у вас есть идеи или предложения по улучшению функций, смело присылайте их нам.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Проблемы и предложения</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Программа улучшения качества</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Я согласен передавать анонимные данные об использовании, чтобы помочь улучшить Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Все права защищены.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Без ПК</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Быстрая кнопка даёт прямой доступ к:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Однократное нажатие:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Нажать и удерживать: выйти из Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Описание настройки:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Для удобства настройте функцию быстрой кнопки по своему усмотрению.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Настройте запись в режиме без ПК:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Настройки источника видео</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Состояние звука устройства</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Вы можете настроить цвет и формат декодирования источника видео по своему усмотрению.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Качество видео</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Держите устройство всё время в режиме ПК, чтобы оно не отключалось.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Версия микропрограммы</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>Микропрограмма:</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>Режим видеовхода и видеовыхода</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Масштабатор</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Переподключить</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>Выбранное качество применяется к записям, сделанным на устройстве.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Настройка цвета</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Подсветка</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>После выключения устройство не показывает световых эффектов и состояния.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Эффекты</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>После выключения отображается состояние использования устройства.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Режим</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Максимальная яркость</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Частота</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Максимальная скорость</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Драйвер:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Учётные записи соцсетей</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Устройство захвата</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Учётные записи соцсетей</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Устройство захвата</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Автоопределение</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Восстановить системные настройки по умолчанию</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Восстановить системные настройки по умолчанию?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Перезапустите программу.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>Системные настройки по умолчанию восстановлены! Нажмите ОК, чтобы закрыть приложение, и откройте его снова.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Подтверждение обновления</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>У вас последняя версия программы.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Загрузить обновления</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>С устройств iOS можно смотреть, но не записывать.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>С устройств iOS можно смотреть и записывать свободный контент.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Начать/остановить запись</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Начать/остановить трансляцию</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Сделать снимок</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Постоянно</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Пульсация</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Пульсация RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Мигание</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Мигание RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Бегущий RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Не удалось связаться со службой обновлений, поэтому обновления не проверены. Проверьте сетевое подключение и повторите попытку.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>В этой сборке не задана служба обновлений, поэтому проверить обновления здесь нельзя.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Битрейт видео зависит от разрешения:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Битрейт видео : время записи на 1 ГБ</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Оптимальное</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Хорошее</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Обычное</translation>
    </message>
    <message>
        <source>LAB_6_8_MINUTE_GB</source>
        <translation>6,8 мин / ГБ</translation>
    </message>
    <message>
        <source>LAB_9_1_MINUTE_GB</source>
        <translation>9,1 мин / ГБ</translation>
    </message>
    <message>
        <source>LAB_13_7_MINUTE_GB</source>
        <translation>13,7 мин / ГБ</translation>
    </message>
    <message>
        <source>LAB_11_4_MINUTE_GB</source>
        <translation>11,4 мин / ГБ</translation>
    </message>
    <message>
        <source>LAB_17_1_MINUTE_GB</source>
        <translation>17,1 мин / ГБ</translation>
    </message>
    <message>
        <source>LAB_22_8_MINUTE_GB</source>
        <translation>22,8 мин / ГБ</translation>
    </message>
    <message>
        <source>LAB_34_1_MINUTE_GB</source>
        <translation>34,1 мин / ГБ</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Обнаружение HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Обнаружение ВКЛ.</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Обнаружение ВЫКЛ.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Исходный контент </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Защищён</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Не защищён</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Просмотр: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Просмотр: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Сквозной вывод: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Сквозной вывод: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Примечание 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Примечание 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Примечание 1: обе функции работают с контентом iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Примечание 2: защищённый авторским правом контент iOS нельзя просмотреть.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Настройки источника видео</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Настройка цвета</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Настройки применяются к режимам ПК и без ПК.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Яркость</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Контрастность</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Насыщенность</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Оттенок</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Восстановить по умолчанию</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Диалог</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Проверьте производительность системы вашего компьютера</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Запустить тест производительности сейчас</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Выйти; тест производительности при запуске можно выполнить позже в настройках</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase1</name>
    <message>
        <source>LAB_19_P1_01</source>
        <translation>Анализ…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Подождите до 1 минуты, пока завершится проверка производительности системы.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Тест производительности системы</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Проверьте производительность системы вашего компьютера</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>Текущий анализ производительности системы будет задан как предустановка для наилучшей работы.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Тест прерван</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>Тест остановлен, так как произошла ошибка!</translation>
    </message>
</context>
<context>
    <name>SystemTestNoticeScreen</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultIntro</name>
    <message>
        <source>LAB_19_P0_02</source>
        <translation>Проверьте производительность системы вашего компьютера</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>Оценка скорости рассчитывается по исследовательским данным, проанализированным Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Время анализа: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Шкала</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Без проблем</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Приемлемо</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Плохо</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Режим захвата</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Один источник</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Несколько источников</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Качество трансляции</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Качество трансляции</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Без проблем</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Приемлемо</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Плохо</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Тип режима</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Один</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Несколько</translation>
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
        <translation>Тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Эффективность</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Запустить тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Журнал тестов производительности</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Подробнее о тесте производительности системы.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Без проблем</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Приемлемо</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Плохо</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Рекомендация по оптимизации</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Эти рекомендации по оптимизации увеличат скорость загрузки страницы.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Время анализа: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Запустить тест производительности системы</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Журнал тестов производительности</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Подробнее о тесте производительности системы.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Тест не проводился, записей нет</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Рекомендация по оптимизации</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Эти рекомендации по оптимизации увеличат скорость загрузки страницы.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Тест не проводился, рекомендаций нет</translation>
    </message>
</context>
<context>
    <name>DevicePickerForm</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Добавить видеоустройство</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Добавить аудиовход</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Добавить аудиовход</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Нет аудиовходов для добавления.</translation>
    </message>
</context>
<context>
    <name>KivLeastSourceDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Управление микшированием звука</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Внешний звук</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Звук</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Задержка звука (мс)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Источник</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Информация</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Группирует источники звука для общей регулировки громкости.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Управление:
Нажмите и удерживайте источник, затем перетащите его в другую категорию.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Удалить источник</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Вы действительно хотите удалить источник?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Выключить внешний звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Включить внешний звук</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Дополнительные настройки</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Выключить звук предпросмотра устройства</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Включить звук предпросмотра устройства</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Проверьте, правильно ли подключено устройство.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Изменить чат</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Стиль</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ширина</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Слева</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Сверху</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Темы чата</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>DialogEditChatRoomSetting</name>
    <message>
        <source>LAB_SOURCE_CHATROOM_CHATROOM_EDIT</source>
        <translation>Изменить чат</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Эффекты по ключевым словам</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
</context>
<context>
    <name>WidgetEditKeywords</name>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Эффект</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Ключевое слово</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Положение</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Случайно</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Вверху слева</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Вверху по центру</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Вверху справа</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Посередине слева</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>По центру</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Посередине справа</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Внизу слева</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Внизу по центру</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Внизу справа</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Библиотека эффектов</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Настройки звука устройства</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Состояние звука устройства</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Вход HDMI / контроллера</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Тип гарнитуры</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Наушники</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Микрофон</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Настройки звука устройства применяются к режимам ПК и без ПК.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Настройки звука PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Гарнитура не обнаружена</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Звук гарнитуры выключен</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Микрофон выключен</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Громкость наушников минимальна</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Гарнитура подключена</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Источник HDMI не обнаружен</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Источник HDMI подключён</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Громкость HDMI минимальна</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Контроллер не обнаружен</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Громкость контроллера минимальна</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Контроллер подключён</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>ОК</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Отмена</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Включить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Включить звук предпросмотра устройства</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Проверьте, правильно ли подключено устройство.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Выключить звук</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Включить звук предпросмотра устройства</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Устройство отключено</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Проверьте, правильно ли подключено устройство.</translation>
    </message>
</context>
</TS>
