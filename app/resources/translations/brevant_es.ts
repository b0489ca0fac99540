<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>No se pudo guardar la configuración. Libere espacio en el disco que contiene su carpeta personal; se conserva la configuración anterior.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>No se pudo guardar la configuración. Libere espacio en el disco que contiene su carpeta personal; en el próximo inicio se le ofrecerá la configuración del último cierre correcto.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Estos archivos de configuración no se pudieron leer y se restauraron desde su copia de seguridad: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Estos archivos de configuración no se pudieron leer, ni tampoco una copia de seguridad de ellos; se apartaron y su contenido vuelve a los valores predeterminados: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Estos archivos de configuración no se pudieron leer, ni tampoco una copia de seguridad de ellos; se apartaron. Se conservó lo que aún se podía leer de sus escenas, su idioma y sus consentimientos; el resto vuelve a los valores predeterminados: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>La escena guardada contiene más fuentes de las que se pueden mostrar. No se cargó y se conserva tal cual en el disco.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova ya se está ejecutando.
No se permiten varias instancias de la aplicación.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova no tiene acceso al micrófono, la cámara ni la grabación de pantalla.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Debe autorizar el acceso al micrófono, la cámara y la grabación de pantalla para ejecutar Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Consulte nuestras {FAQ} para ver los pasos de solución de problemas</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Restaurar el estado normal anterior</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>El último cierre inesperado puede causar más problemas. ¿Desea restaurar el estado normal anterior? Si es así, desconecte el cable USB, vuelva a conectarlo al dispositivo y haga clic en Aceptar.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Recordatorio</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Al usar las dos cámaras a la vez, el ancho de banda es limitado. Reduzca la otra lente antes de elegir una resolución alta</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Consulte las {FAQ} para más detalles.</translation>
    </message>
</context>
<context>
    <name>DialogEditVideoDeviceSetting</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Editar entrada de vídeo</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frecuencia de actualización (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decodificación</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Fuente de vídeo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Rango de color</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Estándar (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Ampliado (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>No se detecta señal</translation>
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
        <translation>Máxima calidad, mínima latencia, mínimo uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Baja calidad, baja latencia, máximo uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Baja calidad, baja latencia, alto uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Máxima calidad, máxima latencia, bajo uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Color de la fuente de vídeo</translation>
    </message>
</context>
<context>
    <name>DialogAddDevice</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Editar entrada de vídeo</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frecuencia de actualización (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decodificación</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Fuente de vídeo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Rango de color</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Estándar (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Ampliado (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>No se detecta señal</translation>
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
        <translation>Máxima calidad, mínima latencia, mínimo uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Baja calidad, baja latencia, máximo uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Baja calidad, baja latencia, alto uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Máxima calidad, máxima latencia, bajo uso de CPU.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Añadir fuente de señal</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Fondo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Máscara</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Barbudo</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Sombrero</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Pajarita</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Corona</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Guirnalda</translation>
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
        <translation>Animal</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Tierno</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Conejo</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Gato negro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Cerdito</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Tímido</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Demonio</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Otro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Fluidez</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Cuanto mayor es la fluidez, mayor es la carga del sistema.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Suavizado</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Blanqueado</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Opción de eliminación</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Croma</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Selector de color</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Rango de suavizado</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Similitud</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Reducir derrame de color</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>El dispositivo ya se está usando en la escena</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Otra aplicación está usando
el dispositivo. Cierre primero la 
aplicación en conflicto.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>No se pudo añadir el dispositivo,
compruebe que esté conectado.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Añadir vídeo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Editar vídeo</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Al terminar el vídeo</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Iniciar la reproducción al cargar la escena</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Modo de reproducción</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Reproducir de nuevo</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Reproducción</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Detener al final</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Detener al principio</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Examinar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Editar imagen</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Voltear</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Girar y voltear</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Voltear horizontalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Girar a la izquierda</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Girar a la derecha</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Voltear verticalmente</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Formato de archivo incorrecto,
no se puede importar.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogAddCapture</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Editar captura de pantalla</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Método de captura</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Pantalla completa</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Seleccionar pantalla</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Seleccionar ventana de programa</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Añadir captura de pantalla</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Editar captura de pantalla</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Método de captura</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Actualizar lista</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Bloquear posición</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparencia</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Seleccionar pantalla</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Seleccionar ventana de programa</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Posición de la cámara web</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ancho</translation>
    </message>
</context>
<context>
    <name>KivMessageDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Acuerdo de licencia</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Lea y acepte el siguiente acuerdo de licencia antes de instalar Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Acepto los términos del acuerdo de licencia.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Captura / Transmisión</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Compartir multimedia</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Captura / Transmisión</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Elementos para subir</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Página de inicio</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Modo múltiple</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Modo único</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Foto</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Captura de pantalla</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>No se detectó ningún dispositivo con compresión por hardware. Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Solo admite los dispositivos con compresión por hardware de Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Sala de chat</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Activar efectos por palabra clave</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Configuración de grabación</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Configuración de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Activar transmisión de respaldo</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Igual que la calidad de transmisión</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Igual que la calidad de grabación</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Calidad de grabación</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoría de vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Volumen de audio externo</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Transmitir</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Transmitido</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Silenciar audio externo</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Grabado</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Control de mezcla de audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Volumen de audio</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Compartir multimedia</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Salir de Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Esto finalizará todas
las grabaciones.
¿Está seguro?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Confirmar cambio de modo</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Esto finalizará todas las grabaciones y 
transmisiones. ¿Está seguro?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Cambiar</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Velocidad de subida:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Disponible</translation>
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
        <translation>Velocidad de subida:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Disponible</translation>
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
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Descripción de los modos de captura</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Admite varias fuentes, como dispositivo de captura, cámara web, imagen y vídeo, para enriquecer la experiencia visual.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Reduce notablemente la carga de CPU mediante el codificador por hardware. Solo se puede grabar una fuente de vídeo a la vez.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Solo admite los dispositivos con compresión por hardware de Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (frecuencia de actualización variable):
1. Si la fuente es VRR, la grabación o la transmisión seguirán la VRR
2. El vídeo en formato VRR es muy fluido, pero admite la reproducción de vídeo
Baja compatibilidad con el software</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Editar texto</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Añadir texto</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Contenido</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Alinear texto a la izquierda</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Centrar texto</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Alinear texto a la derecha</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Alinear texto arriba</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Alinear texto en el medio</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Alinear texto abajo</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Tamaño de fuente</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Color de fuente</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Marco</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activar</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Desactivar</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Color del marco</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Alinear</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Negrita</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Cursiva</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Se ha terminado el uso compartido de pantalla: %1; edite la fuente para volver a compartirla</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>No se puede mostrar esta fuente: su archivo está dañado o no contiene ninguna imagen. Permanece en la escena.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Iniciar transmisión</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Detener transmisión</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Iniciar grabación</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Detener grabación</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>Otra aplicación está usando el dispositivo. Ciérrela primero.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>El archivo no existe.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>El escritorio finalizó el uso compartido de la pantalla; edite la fuente para compartirla de nuevo.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Dispositivo desconectado</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Detener</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Cancelar recorte</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Subir un nivel</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Bajar un nivel</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Ajustar volumen</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Bloquear relación de aspecto</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Solo puede añadir la fuente de sala de chat cuando el CDN de Restream está activo.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Nota:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Debe transmitir en REStream para usar las funciones de la sala de chat.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Silenciar la vista previa del dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Activar la vista previa del dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Silenciar audio externo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Activar el audio externo</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>No se ha detectado ningún dispositivo</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Compruebe que:
1. El dispositivo está bien conectado.
2. El dispositivo está en modo PC. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>La señal de entrada está protegida contra copia y no se puede mostrar.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>No hay ningún dispositivo de este tipo conectado.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Sugerencias de funciones de Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Tipo de problema:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Nombre del producto:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Informar de errores</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Sugerencia de función</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Nombre:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>Correo electrónico:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>La red no responde</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Compruebe el estado de la red.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Enviado correctamente</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Gracias por sus valiosas aportaciones. Nuestro equipo de I+D estudiará sus sugerencias.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Error al enviar</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Debido a un error inesperado, envíe un informe de errores desde nuestra página de inicio. Disculpe las molestias.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>El registro más reciente de este programa se envía con el informe.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Para enviar, describa el problema o la sugerencia.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Para enviar, escriba su nombre.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Para enviar, escriba una dirección de correo como name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Restante:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutos</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Completado</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Descargar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Error en la descarga</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmación de actualización</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant ha detectado las siguientes actualizaciones:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Actualizar más tarde</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Versión:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Descargar ahora</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmación de actualización</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nueva versión disponible</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Todos los juegos</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Por fecha de adición</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Por nombre de archivo</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Por tipo de archivo</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Por tamaño de archivo</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Por duración</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Ascendente</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Descendente</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Fecha de adición</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Categoría de juego: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Vídeo: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Formato: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Fecha: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Tamaño de archivo: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Compartido en: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Edición de vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoría de vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Subir / Compartir</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Categoría de juego</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Todos los juegos</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Centro de edición de vídeo</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – Archivos multimedia</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Todos los juegos</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Reproducir</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Editar categoría de juego</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>¿Seguro que desea eliminar este archivo?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Tipo de archivo: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Tamaño de archivo: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Edición de vídeo</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>No hay ningún programa configurado para reproducir este archivo. Elija un reproductor de vídeo predeterminado en la configuración del sistema.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoría de vídeo</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Editar categoría de juego</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogFileRemove</name>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Eliminar archivo</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>¿Seguro que desea eliminar este archivo?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Tipo de archivo: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Tamaño de archivo: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duración: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogEditRecordQuality</name>
    <message>
        <source>LAB_RECORD_QUALITY_SETTING</source>
        <translation>Configuración de calidad de grabación</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Calidad de grabación</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Añadir calidad de grabación</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Editar calidad de grabación</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Perfil H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frecuencia de actualización (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Perfil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Fotograma clave</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Añadir calidad de transmisión</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Editar calidad de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Frecuencia de actualización (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Perfil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Fotograma clave</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Guardar</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Eliminar perfil</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>¿Seguro que desea eliminar el perfil de vídeo «%1»?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Tasa de bits de vídeo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Tasa de bits de audio</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Códec</translation>
    </message>
</context>
<context>
    <name>KivBaseWebWidget</name>
    <message>
        <source>LAB_WEB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>Estado</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>También se eliminarán su cuenta y los ajustes de vídeo relacionados. ¿Está seguro?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Al cerrar sesión se borra la cuenta de perfil autenticada, pero no su cuenta en el navegador. Para borrar ambas, cierre sesión también en el navegador.</translation>
    </message>
</context>
<context>
    <name>DialogCdnMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Esta cuenta ya figura como autenticada.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>No se pudo autenticar la cuenta; inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>No se puede transmitir; inicie sesión de nuevo.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Transmisión en directo no habilitada</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Cierre la sesión de su cuenta en el navegador y continúe con la autenticación.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Token no válido</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>La plataforma no válida se quitará de su lista automáticamente.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmisión</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Clave de transmisión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogCdn</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Añadir plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Clave de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Registrar una cuenta nueva</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Transmisión interrumpida</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>La transmisión se detuvo porque la red no responde. Compruebe el estado de la red.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Añadir plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Clave de transmisión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Vaya a </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Haga clic en la página enlazada</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Crear transmisión en directo</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Copie </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>de Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>la URL del servidor y la clave de transmisión y péguelas en este campo</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Una transmisión en directo le permite compartir vídeo de su pantalla, un juego o una cámara externa.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Más información.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmisión</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Seleccionar automáticamente</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Prueba de ancho de banda de la transmisión</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Velocidad de subida:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Los valores de la prueba se aplican a sus ajustes de transmisión</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Sin probar</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmisión</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Seleccionar automáticamente</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerVerifyCode</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_MIXER_VERIFY_CODE</source>
        <translation>Código de verificación de Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Introduzca el siguiente código de verificación en su navegador</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmisión</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Privacidad</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Público</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Amigos</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Solo yo</translation>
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
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Autenticación de la plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Iniciar sesión</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmisión</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmisión</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoErrorTip</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_LOGIN_ERROR</source>
        <translation>Error de inicio de sesión</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Visite el sitio web de Niconico Live (live.nicovideo.jp) para crear un programa nuevo. Pasos:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Iniciar sesión &gt; Live &gt; botón [Go Live] &gt; Crear programa nuevo.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Transmita su captura en todos los dispositivos y cárguela rápidamente.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Grabación interrumpida</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>No se pueden grabar vídeos ni tomar instantáneas.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Transmisión interrumpida</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>No se puede transmitir</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Ruta para guardar vídeos</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Cambiar</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Ruta para guardar instantáneas</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Resolución de la escena</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Velocidad de fotogramas de la escena</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Se recomienda usar el ajuste automático. Si la resolución y la frecuencia de la escena que defina son inferiores a las de salida, la calidad de imagen empeorará.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Restaurar valores predeterminados del sistema</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Salvo las cuentas de CDN y la configuración de transmisión, todos los demás ajustes se restaurarán a los valores predeterminados del sistema.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Versión del software</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Buscar actualizaciones</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ayuda y sugerencias</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si tiene algún problema al usar el software, puede obtener ayuda en los siguientes enlaces.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Si tiene ideas o sugerencias para mejorar las funciones, no dude en enviárnoslas.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problemas y sugerencias</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de mejora de la experiencia del usuario</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Acepto compartir datos de uso anónimos para ayudar a mejorar Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Todos los derechos reservados.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Sin PC</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>El botón rápido le da acceso directo a:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Pulsar una vez:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Mantener pulsado: salir de Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Descripción del ajuste:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Para mayor comodidad, configure la función del botón rápido a su gusto.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Ajuste la grabación en modo sin PC:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Configuración de la fuente de vídeo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Estado del audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Puede ajustar el color y el formato de decodificación de la fuente de vídeo a su gusto.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Calidad de vídeo</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Mantenga el dispositivo en modo PC en todo momento para evitar que se desconecte.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versión del firmware</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>Firmware:</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>Modo de entrada y salida de vídeo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Escalador</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Volver a conectar</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>La calidad elegida se aplica a las grabaciones realizadas en el dispositivo.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Al desactivarla, el dispositivo no muestra ningún efecto de luz ni estado.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Efectos</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Al desactivarlos, se muestra el estado de uso del dispositivo.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Máximo brillo</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frecuencia</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Máxima velocidad</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Controlador:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Cuentas de redes sociales</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>General</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Cuentas de redes sociales</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Detección automática</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Restaurar valores predeterminados del sistema</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>¿Seguro que desea restaurar los valores predeterminados del sistema?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Reinicie este programa.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>¡Se han restaurado los valores predeterminados del sistema! Haga clic en Aceptar para cerrar la aplicación y vuelva a abrirla.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmación de actualización</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Su software está actualizado.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Descargar actualizaciones</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Se puede ver pero no grabar desde dispositivos iOS.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Se puede ver y grabar contenido libre desde dispositivos iOS.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Iniciar/detener grabación</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Iniciar/detener transmisión</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Tomar una instantánea</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Fijo</translation>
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
        <translation>Parpadeo</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Parpadeo RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Desplazamiento RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>No se pudo contactar con el servicio de actualizaciones, así que no se comprobaron las actualizaciones. Revise la conexión de red e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>Esta versión no tiene configurado ningún servicio de actualizaciones, así que aquí no se pueden comprobar las actualizaciones.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>La tasa de bits de vídeo depende de la resolución:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Tasa de bits de vídeo : tiempo de grabación por GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Óptima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Buena</translation>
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
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detección de HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Detección ACTIVADA</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Detección DESACTIVADA</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Contenido de origen </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>No protegido</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Vista previa: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Vista previa: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Paso directo: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Paso directo: X</translation>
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
        <translation>* Nota 1: Ambas funciones se aplican al contenido de iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Nota 2: El contenido de iOS protegido por derechos de autor no se puede previsualizar.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Configuración de la fuente de vídeo</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de color</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>La configuración se aplica a los modos PC y sin PC.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Tono</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar valores predeterminados</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Diálogo</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Comprobar el rendimiento del sistema de su equipo</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Ejecutar ahora la prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Salir; puede ejecutar la prueba de rendimiento al inicio más tarde desde la configuración</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase1</name>
    <message>
        <source>LAB_19_P1_01</source>
        <translation>Analizando…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Espere hasta 1 minuto a que termine la comprobación del rendimiento del sistema.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Comprobar el rendimiento del sistema de su equipo</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>El análisis actual del rendimiento del sistema se aplicará como valor predeterminado para ofrecerle la mejor experiencia.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Prueba cancelada</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>¡La prueba se ha detenido porque se produjo un error!</translation>
    </message>
</context>
<context>
    <name>SystemTestNoticeScreen</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultIntro</name>
    <message>
        <source>LAB_19_P0_02</source>
        <translation>Comprobar el rendimiento del sistema de su equipo</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>La puntuación de velocidad se calcula a partir de los datos de investigación analizados por Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Tiempo de análisis: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Deficiente</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Modo único</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Modo múltiple</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Calidad de transmisión</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Deficiente</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Tipo de modo</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Único</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Múltiple</translation>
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
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Eficacia</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Iniciar prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Registro de pruebas de rendimiento</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Más información sobre su prueba de rendimiento del sistema.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Sin problemas</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Aceptable</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Deficiente</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Sugerencia de optimización</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Estas sugerencias de optimización aumentarán la velocidad de carga de la página.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Tiempo de análisis: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Iniciar prueba de rendimiento del sistema</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Registro de pruebas de rendimiento</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Más información sobre su prueba de rendimiento del sistema.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Sin probar, no hay registros de pruebas</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Sugerencia de optimización</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Estas sugerencias de optimización aumentarán la velocidad de carga de la página.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Sin probar, no hay sugerencias de optimización</translation>
    </message>
</context>
<context>
    <name>DevicePickerForm</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Añadir dispositivo de vídeo</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Añadir entrada de audio</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Añadir entrada de audio</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>No hay ninguna entrada de audio para añadir.</translation>
    </message>
</context>
<context>
    <name>KivLeastSourceDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Control de mezcla de audio</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Audio externo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Retardo de audio (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fuente</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Agrupa fuentes de audio para ajustar su volumen a la vez.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Uso:
Mantenga pulsada una fuente y arrástrela a otra categoría.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Eliminar fuente</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>¿Seguro que desea eliminar la fuente?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Activar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Silenciar audio externo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Activar el audio externo</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Silenciar la vista previa del dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Activar la vista previa del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo extraído</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Editar sala de chat</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Ancho</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Arriba</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Temas de la sala de chat</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>DialogEditChatRoomSetting</name>
    <message>
        <source>LAB_SOURCE_CHATROOM_CHATROOM_EDIT</source>
        <translation>Editar sala de chat</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Efectos por palabra clave</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>WidgetEditKeywords</name>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Efecto</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Palabra clave</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Aleatoria</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Arriba en el centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>En medio a la izquierda</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>En el centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>En medio a la derecha</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Abajo en el centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Abajo a la derecha</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Biblioteca de efectos</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Configuración de audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Estado del audio del dispositivo</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Entrada HDMI / del mando</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Tipo de auriculares con micrófono</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Auriculares</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Micrófono</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>La configuración de audio del dispositivo se aplicará a los modos PC y sin PC.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Configuración de audio de PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>No se detectan auriculares con micrófono</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Auriculares con micrófono silenciados</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Micrófono silenciado</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Volumen de los auriculares al mínimo</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Auriculares con micrófono conectados</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>No se detecta ninguna fuente HDMI</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Fuente HDMI conectada</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Volumen de HDMI al mínimo</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>No se detecta ningún mando</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Volumen del mando al mínimo</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Mando conectado</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Activar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Activar la vista previa del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo extraído</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Activar la vista previa del dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo extraído</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Compruebe que el dispositivo esté bien conectado.</translation>
    </message>
</context>
</TS>
