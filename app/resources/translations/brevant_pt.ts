<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Não foi possível salvar suas configurações. Libere espaço no disco que contém sua pasta pessoal; suas configurações anteriores foram mantidas.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Não foi possível salvar suas configurações. Libere espaço no disco que contém sua pasta pessoal; na próxima inicialização, as configurações do seu último encerramento normal serão oferecidas de volta.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Estes arquivos de configuração não puderam ser lidos e foram restaurados a partir do backup: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Estes arquivos de configuração não puderam ser lidos, nem um backup deles; foram deixados de lado e o conteúdo deles recomeça dos valores padrão: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Estes arquivos de configuração não puderam ser lidos, nem um backup deles; foram deixados de lado. O que ainda podia ser lido de suas cenas, idioma e consentimentos foi mantido; o resto recomeça dos valores padrão: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>A cena salva contém mais fontes do que é possível exibir. Ela não foi carregada e continua no disco como está.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>O Brevant Nova já está em execução.
Não é permitido executar várias instâncias do aplicativo.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>O Brevant Nova não tem acesso ao microfone, à câmera e à gravação de tela.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Você precisa autorizar o acesso ao microfone, à câmera e à gravação de tela para executar o Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Consulte nossas {FAQ} para ver as etapas de solução de problemas</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Restaurar o estado normal anterior</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>A última falha inesperada pode causar outros problemas. Deseja restaurar o estado normal anterior? Se sim, desconecte o cabo USB, conecte-o novamente ao dispositivo e clique em OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Lembrete</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Ao usar as duas câmeras ao mesmo tempo, a largura de banda fica limitada. Reduza a outra lente antes de definir uma resolução alta</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Veja as {FAQ} para mais detalhes.</translation>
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
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Taxa de atualização (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decodificação</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Fonte de vídeo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Faixa de cores</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Padrão (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Expandida (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nenhum sinal detectado</translation>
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
        <translation>Qualidade máxima, latência mínima, uso mínimo de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Qualidade baixa, latência baixa, uso máximo de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Qualidade baixa, latência baixa, uso alto de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Qualidade máxima, latência máxima, uso baixo de CPU.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Cor da fonte de vídeo</translation>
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
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Taxa de atualização (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Decodificação</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Fonte de vídeo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Faixa de cores</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Padrão (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Expandida (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automático</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Nenhum sinal detectado</translation>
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
        <translation>Qualidade máxima, latência mínima, uso mínimo de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Qualidade baixa, latência baixa, uso máximo de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Qualidade baixa, latência baixa, uso alto de CPU.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Qualidade máxima, latência máxima, uso baixo de CPU.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Adicionar fonte de sinal</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filtros</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Plano de fundo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Girar e espelhar</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Redefinir</translation>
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
        <translation>Chapéu</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Gravata-borboleta</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Coroa</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Guirlanda</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vampiro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Cachimbo</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Fofo</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Gato</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Coelho</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Gato preto</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Porquinho</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Tímido</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Rato</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Demônio</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Fluidez</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Quanto maior a fluidez, maior a carga do sistema.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Suavização</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Clareamento</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Vermelho</translation>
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
        <translation>Opção de remoção</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Chroma key</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Seletor de cor</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Faixa de suavização</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Semelhança</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Reduzir vazamento de cor</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>O dispositivo já está sendo usado na cena</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>O dispositivo está sendo usado por outro
aplicativo. Feche primeiro o 
aplicativo em conflito.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Não foi possível adicionar o dispositivo,
verifique se ele está conectado.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Adicionar vídeo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Editar vídeo</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>Quando o vídeo terminar</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Iniciar a reprodução ao carregar a cena</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Modo de reprodução</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Reproduzir novamente</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Reprodução</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Girar e espelhar</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Parar no fim</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Parar no início</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largura</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Adicionar imagem</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Procurar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Editar imagem</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Espelhar</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparência</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Girar</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Girar e espelhar</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Espelhar horizontalmente</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Girar para a esquerda</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Girar para a direita</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Espelhar verticalmente</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largura</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Formato de arquivo incorreto,
não é possível importar.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Editar captura de tela</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Método de captura</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Tela cheia</translation>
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
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Selecionar tela</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Selecionar janela do programa</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Adicionar captura de tela</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Imagem</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Editar captura de tela</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Método de captura</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Atualizar lista</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Bloquear posição</translation>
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
        <translation>Transparência</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Selecionar tela</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Selecionar janela do programa</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Posição da webcam</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largura</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Contrato de licença</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Leia e aceite o contrato de licença a seguir antes de instalar o Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>Aceito os termos do contrato de licença.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Concordo em compartilhar dados de uso anônimos para ajudar a melhorar o Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Captura / Transmissão</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Compartilhar mídia</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Captura / Transmissão</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Itens para enviar</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Página inicial</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Modo de captura</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Modo múltiplo</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Modo único</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fonte</translation>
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
        <translation>Imagem</translation>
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
        <translation>Áudio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Captura de tela</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Sala de bate-papo</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Efeito</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Nenhum dispositivo com compressão por hardware detectado. Verifique se o dispositivo está conectado corretamente.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Compatível apenas com os dispositivos de compressão por hardware fornecidos pela Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Sala de bate-papo</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Ativar efeitos por palavra-chave</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Configurações de gravação</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Configurações de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Ativar transmissão de backup</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Igual à qualidade de transmissão</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Igual à qualidade de gravação</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Qualidade de gravação</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoria de vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Volume do áudio externo</translation>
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
        <translation>Captura instantânea</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Silenciar áudio externo</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Gravado</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Controle de mixagem de áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Volume do áudio</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Compartilhar mídia</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Sair do Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Isso encerrará todas
as gravações.
Tem certeza?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Confirmar troca de modo</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Isso encerrará todas as gravações e 
transmissões. Tem certeza?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Trocar</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Velocidade de upload:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Disponível</translation>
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
        <translation>Velocidade de upload:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>Disponível</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Descrição dos modos de captura</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Aceita várias fontes, como dispositivo de captura, webcam, imagem e vídeo, para enriquecer a experiência de visualização.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Reduz bastante o uso de CPU com o codificador por hardware. Só é possível gravar uma fonte de vídeo por vez.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Compatível apenas com os dispositivos de compressão por hardware fornecidos pela Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (taxa de atualização variável):
1. Quando a fonte é VRR, a gravação ou transmissão segue a VRR
2. O vídeo em formato VRR é muito fluido, mas aceita a reprodução de vídeo
Baixa compatibilidade de software</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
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
        <translation>Adicionar texto</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Conteúdo</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Texto</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Alinhar texto à esquerda</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Centralizar texto</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Alinhar texto à direita</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Alinhar texto ao topo</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Alinhar texto ao meio</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Alinhar texto à base</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Tamanho da fonte</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Cor da fonte</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Moldura</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Ativar</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Desativar</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Cor da moldura</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Alinhamento</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Negrito</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Itálico</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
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
        <translation>O compartilhamento de tela terminou: %1; edite a fonte para compartilhá-la novamente</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Esta fonte não pode ser exibida: o arquivo está danificado ou não contém imagem. Ela continua na sua cena.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Iniciar transmissão</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Parar transmissão</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Iniciar gravação</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Parar gravação</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Captura instantânea</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>O dispositivo está sendo usado por outro aplicativo. Feche-o primeiro.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>O arquivo não existe.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>A área de trabalho encerrou o compartilhamento de tela; edite a fonte para compartilhá-la novamente.</translation>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Parar</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Cancelar corte</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Subir um nível</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Descer um nível</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Ajustar volume</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Bloquear proporção</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Só é possível adicionar a fonte de sala de bate-papo quando o CDN do Restream está ativo.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Observação:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Você precisa transmitir pelo REStream para usar as funções da sala de bate-papo.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Silenciar a visualização do dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Ativar o som da visualização do dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Silenciar áudio externo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Ativar áudio externo</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Nenhum dispositivo detectado</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Verifique se:
1. O dispositivo está conectado corretamente.
2. O dispositivo está no modo PC. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>O sinal de entrada é protegido contra cópia e não pode ser exibido.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Nenhum dispositivo deste tipo está conectado.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Sugestões de recursos do Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Tipo de problema:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Nome do produto:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Relatar erros</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Sugestão de recurso</translation>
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
        <translation>Enviar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>A rede não responde</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Verifique o status da rede.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Enviado com sucesso</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Obrigado pelas suas valiosas contribuições. Nossa equipe de P&amp;D analisará suas sugestões.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>Devido a uma falha inesperada, envie um relatório de erro pela nossa página inicial. Pedimos desculpas pelo transtorno.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>O registro mais recente deste programa é enviado com o relatório.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Para enviar, descreva o problema ou a sugestão.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Para enviar, digite seu nome.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Para enviar, digite um endereço de e-mail como name@example.com.</translation>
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
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Baixar atualizações</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Falha no download</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmação de atualização</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>O Brevant detectou as seguintes atualizações:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Atualizar depois</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Versão:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Baixar agora</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmação de atualização</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nova versão disponível</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fechar</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Entrar</translation>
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
        <translation>Todos os jogos</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Por data de inclusão</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Por nome do arquivo</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Por tipo de arquivo</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Por tamanho do arquivo</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Por duração</translation>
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
        <translation>Data de inclusão</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Categoria do jogo: </translation>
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
        <translation>Data: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Tamanho do arquivo: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duração: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Compartilhado em: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Edição de vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoria de vídeo</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Enviar / Compartilhar</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Categoria do jogo</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Todos os jogos</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Central de edição de vídeo</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – Arquivos de mídia</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Todos os jogos</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Reproduzir</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Editar categoria do jogo</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Excluir arquivo</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Tem certeza de que deseja excluir este arquivo?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Tipo de arquivo: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Tamanho do arquivo: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duração: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Edição de vídeo</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Aviso</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Nenhum programa está definido para reproduzir este arquivo. Escolha um reprodutor de vídeo padrão nas configurações do sistema.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Categoria de vídeo</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Editar categoria do jogo</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Excluir</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Excluir arquivo</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Tem certeza de que deseja excluir este arquivo?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Tipo de arquivo: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Tamanho do arquivo: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Duração: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Configurações de qualidade de gravação</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Qualidade de gravação</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Adicionar qualidade de gravação</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Editar qualidade de gravação</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Perfil H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Taxa de bits de vídeo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Taxa de atualização (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Taxa de bits de áudio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Perfil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Quadro-chave</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Adicionar qualidade de transmissão</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Editar qualidade de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Taxa de bits de vídeo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Taxa de atualização (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Taxa de bits de áudio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Perfil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Quadro-chave</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Salvar</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Excluir perfil</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Tem certeza de que deseja excluir o perfil de vídeo "%1"?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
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
        <translation>Taxa de bits de vídeo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Taxa de bits de áudio</translation>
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
        <translation>Título</translation>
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
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>A sua conta e as definições de vídeo relacionadas também serão removidas. Tem a certeza?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>Terminar sessão elimina a conta de perfil autenticada, mas não a sua conta no navegador. Para eliminar ambas, termine também a sessão no navegador.</translation>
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
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Esta conta já está autenticada.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Não foi possível autenticar a conta, inicie sessão novamente.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Não é possível transmitir, inicie sessão novamente.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Transmissão em direto não ativada</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Iniciar sessão</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Termine a sessão da conta no navegador e depois continue a autenticação.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Token inválido</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>A plataforma inválida será removida automaticamente da sua lista.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmissão</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL da transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Chave da transmissão</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Adicionar plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Plataforma</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL da transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Chave da transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Registar nova conta</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Seguinte</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Transmissão interrompida</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>A transmissão parou porque a rede não responde. Verifique o estado da rede.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Adicionar plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL da transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Chave da transmissão</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Aceda a </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Clique na página ligada</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Criar transmissão em direto</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Copie </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>do Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>o URL do servidor e a chave da transmissão e cole-os neste campo</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Uma transmissão em direto permite partilhar vídeo do ecrã, de um jogo ou de uma câmara externa.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>Saiba mais.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmissão</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Selecionar automaticamente</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Teste de largura de banda da transmissão</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Velocidade de envio:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Os valores do teste são aplicados às predefinições da transmissão</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Não testado</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmissão</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Servidor</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Selecionar automaticamente</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Código de verificação do Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Introduza o código de verificação abaixo no navegador</translation>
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
        <translation>Editar perfil de transmissão</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Privacidade</translation>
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
        <translation>Só eu</translation>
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
        <translation>Conta</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Autenticação da plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Palavra-passe</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Iniciar sessão</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Editar perfil de transmissão</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plataforma de transmissão</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Terminar sessão</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Erro ao iniciar sessão</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Visite o site do Niconico Live (live.nicovideo.jp) para criar um novo programa. Passos:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Iniciar sessão &gt; Live &gt; botão [Go Live] &gt; Criar novo programa.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analisando…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Transmita sua captura em todos os dispositivos e carregue-a rapidamente.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Dispositivo</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>Gravação interrompida</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Não é possível gravar vídeos nem tirar instantâneos.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Transmissão interrompida</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Não é possível transmitir</translation>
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
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Pasta para salvar vídeos</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Alterar</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Pasta para salvar capturas instantâneas</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Resolução da cena</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Taxa de quadros da cena</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Recomendamos usar a configuração automática. Se a resolução e a frequência da cena definidas por você forem menores que as de saída, a qualidade da imagem piorará.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Restaurar padrões do sistema</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>Exceto as contas de CDN e as configurações de transmissão, todas as outras configurações serão restauradas aos padrões do sistema.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Redefinir</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Versão do software</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Software:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Verificar atualizações</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Ajuda e sugestões</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Se tiver problemas ao usar o software, você pode obter ajuda nos links a seguir.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Se tiver ideias ou sugestões de melhorias, fique à vontade para enviá-las para nós.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problemas e sugestões</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programa de aprimoramento da experiência do usuário</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Concordo em compartilhar dados de uso anônimos para ajudar a melhorar o Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Todos os direitos reservados.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Sem PC</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>O botão rápido dá acesso direto a:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Pressionar uma vez:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Manter pressionado: sair do Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Detecção de HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Descrição da configuração:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Para facilitar o uso, defina a função do botão rápido como preferir.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Ajuste a gravação no modo sem PC:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Configurações da fonte de vídeo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Status do áudio do dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Você pode definir a cor e o formato de decodificação da fonte de vídeo como preferir.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Qualidade de vídeo</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Boa</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Mantenha o dispositivo no modo PC o tempo todo para evitar que ele seja desconectado.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Versão do firmware</translation>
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
        <translation>Modo de entrada e saída de vídeo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Escalonador</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Reconectar</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>A qualidade selecionada se aplica às gravações feitas no dispositivo.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Iluminação</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Quando desligada, o dispositivo não exibe nenhum efeito de luz nem status.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Efeitos</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Quando desligados, o status de uso do dispositivo é exibido.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Modo</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Mais brilhante</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Frequência</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Mais rápido</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Driver:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Contas de redes sociais</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Dispositivo de captura</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Remover</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Contas de redes sociais</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>Sobre</translation>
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
        <translation>Detecção automática</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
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
        <translation>Restaurar padrões do sistema</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Tem certeza de que deseja restaurar os padrões do sistema?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Reinicie este programa.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>Os padrões do sistema foram restaurados com sucesso! Clique em OK para fechar o aplicativo e abra-o novamente.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmação de atualização</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Seu software está atualizado.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Baixar atualizações</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>É possível assistir, mas não gravar, a partir de dispositivos iOS.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>É possível assistir e gravar conteúdo livre a partir de dispositivos iOS.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Iniciar/parar gravação</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Iniciar/parar transmissão</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Fazer uma captura instantânea</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Fixo</translation>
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
        <translation>Piscando</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Piscando RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Rolagem RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Não foi possível contatar o serviço de atualização, por isso as atualizações não foram verificadas. Verifique a conexão de rede e tente novamente.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>Nenhum serviço de atualização está configurado nesta versão, por isso as atualizações não podem ser verificadas aqui.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>A taxa de bits de vídeo depende da resolução:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Taxa de bits de vídeo : tempo de gravação por GB</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Ótima</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Boa</translation>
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
        <translation>Caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Detecção de HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Detecção LIGADA</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Detecção DESLIGADA</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Conteúdo da fonte </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Protegido</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Não protegido</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Visualização: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Visualização: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Passagem direta: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Passagem direta: X</translation>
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
        <translation>* Nota 1: As duas funções se aplicam a conteúdo do iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Nota 2: Conteúdo do iOS protegido por direitos autorais não pode ser visualizado.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Configurações da fonte de vídeo</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Ajuste de cor</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>As configurações se aplicam aos modos PC e sem PC.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Brilho</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturação</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Matiz</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Restaurar padrões</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Caixa de diálogo</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Verificar o desempenho do sistema do seu computador</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Executar agora o teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Sair; você pode executar o teste de desempenho na inicialização depois, pelas configurações</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Analisando…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Aguarde até 1 minuto para que a verificação de desempenho do sistema seja concluída.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Teste de desempenho do sistema</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Verificar o desempenho do sistema do seu computador</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>A análise atual de desempenho do sistema será definida como predefinição para oferecer a melhor experiência.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Teste interrompido</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>O teste foi encerrado porque ocorreu um erro!</translation>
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
        <translation>Verificar o desempenho do sistema do seu computador</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>A pontuação de velocidade é calculada a partir dos dados de pesquisa analisados pelo Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Tempo de análise: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Sem problemas</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Aceitável</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Ruim</translation>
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
        <translation>Modo múltiplo</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Qualidade de transmissão</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Qualidade de transmissão</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Sem problemas</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Aceitável</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Ruim</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Resolução</translation>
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
        <translation>Múltiplo</translation>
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
        <translation>Teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Eficácia</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Iniciar teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Histórico de testes de desempenho</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Mais informações sobre o teste de desempenho do sistema.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Sem problemas</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Aceitável</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Ruim</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Sugestão de otimização</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Estas sugestões de otimização aumentarão a velocidade de carregamento da página.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Tempo de análise: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Iniciar teste de desempenho do sistema</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Histórico de testes de desempenho</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Mais informações sobre o teste de desempenho do sistema.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Não testado, sem histórico de testes</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Sugestão de otimização</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Estas sugestões de otimização aumentarão a velocidade de carregamento da página.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Não testado, sem sugestões de otimização</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Adicionar dispositivo de vídeo</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Adicionar entrada de áudio</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Adicionar entrada de áudio</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Não há nenhuma entrada de áudio para adicionar.</translation>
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
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Controle de mixagem de áudio</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Áudio externo</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Áudio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Atraso do áudio (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Fonte</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informações</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Agrupa fontes de áudio para controlar o volume em conjunto.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Como usar:
Mantenha pressionada uma fonte e arraste-a para outra categoria.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Excluir fonte</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Tem certeza de que deseja excluir a fonte?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Ativar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Silenciar áudio externo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Ativar áudio externo</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Silenciar a visualização do dispositivo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Ativar o som da visualização do dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo removido</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Verifique se o dispositivo está conectado corretamente.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Editar sala de bate-papo</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Estilo</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largura</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Esquerda</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Topo</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Temas da sala de bate-papo</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Editar sala de bate-papo</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Efeitos por palavra-chave</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Cancelar</translation>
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
        <translation>Efeito</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Palavra-chave</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Posição</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Aleatória</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>Superior esquerda</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>Superior central</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>Superior direita</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Centro esquerda</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Centro direita</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>Inferior esquerda</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>Inferior central</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>Inferior direita</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Biblioteca de efeitos</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Configurações de áudio do dispositivo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>Status do áudio do dispositivo</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Entrada HDMI / do controle</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Tipo de headset</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Fones de ouvido</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>As configurações de áudio do dispositivo se aplicam aos modos PC e sem PC.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Configurações de áudio do PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Nenhum headset detectado</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Headset silenciado</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Microfone silenciado</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Volume dos fones de ouvido no mínimo</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Headset conectado</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Nenhuma fonte HDMI detectada</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Fonte HDMI conectada</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Volume do HDMI no mínimo</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Nenhum controle detectado</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Volume do controle no mínimo</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Controle conectado</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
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
        <translation>Silenciar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Ativar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Ativar o som da visualização do dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo removido</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Verifique se o dispositivo está conectado corretamente.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Silenciar áudio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Ativar o som da visualização do dispositivo</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Dispositivo removido</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Verifique se o dispositivo está conectado corretamente.</translation>
    </message>
</context>
</TS>
