<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>Vos paramètres n'ont pas pu être enregistrés. Libérez de l'espace sur le disque qui contient votre dossier personnel ; vos paramètres précédents sont conservés.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>Vos paramètres n'ont pas pu être enregistrés. Libérez de l'espace sur le disque qui contient votre dossier personnel ; les paramètres de votre dernière fermeture normale vous seront proposés au prochain démarrage.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>Ces fichiers de paramètres n'ont pas pu être lus et ont été restaurés depuis leur sauvegarde : %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>Ces fichiers de paramètres n'ont pas pu être lus, ni aucune sauvegarde de ceux-ci ; ils ont été mis de côté et leur contenu repart des valeurs par défaut : %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>Ces fichiers de paramètres n'ont pas pu être lus, ni aucune sauvegarde de ceux-ci ; ils ont été mis de côté. Ce qui restait lisible de vos scènes, de votre langue et de vos consentements a été conservé ; le reste repart des valeurs par défaut : %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>La scène enregistrée contient plus de sources qu'il n'est possible d'afficher. Elle n'a pas été chargée et reste telle quelle sur le disque.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova est déjà en cours d'exécution.
L'exécution de plusieurs instances de l'application n'est pas autorisée.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova n'a pas accès au microphone, à la caméra ni à l'enregistrement d'écran.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Vous devez autoriser l'accès au microphone, à la caméra et à l'enregistrement d'écran pour utiliser Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>Consultez notre {FAQ} pour les étapes de dépannage</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>Restaurer l'état normal précédent</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>Le dernier plantage inattendu peut causer d'autres problèmes. Voulez-vous restaurer l'état normal précédent ? Si oui, débranchez le câble USB, rebranchez-le à l'appareil, puis cliquez sur OK.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>Lorsque les deux caméras sont utilisées en même temps, la bande passante est limitée. Réduisez l'autre objectif avant de choisir une haute résolution</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>Consultez la {FAQ} pour plus de détails.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Modifier l'entrée vidéo</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Périphérique de capture</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Fréquence d'images (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Décodage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Source vidéo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Étendue (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Aucun signal détecté</translation>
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
        <translation>Qualité maximale, latence minimale, utilisation du processeur minimale.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Qualité faible, latence faible, utilisation du processeur maximale.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Qualité faible, latence faible, utilisation du processeur élevée.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Qualité maximale, latence maximale, utilisation du processeur faible.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>Couleur de la source vidéo</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>Modifier l'entrée vidéo</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>Périphérique de capture</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Fréquence d'images (FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>Décodage</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>Source vidéo</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>Plage de couleurs</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>Standard (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>Étendue (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>Automatique</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>Aucun signal détecté</translation>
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
        <translation>Qualité maximale, latence minimale, utilisation du processeur minimale.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>Qualité faible, latence faible, utilisation du processeur maximale.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>Qualité faible, latence faible, utilisation du processeur élevée.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>Qualité maximale, latence maximale, utilisation du processeur faible.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>Ajouter une source de signal</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>Filtres</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Rotation et retournement</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>Barbu</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>Chapeau</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>Afro</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>Nœud papillon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>Couronne</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>Guirlande</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>Vampire</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>Pipe</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>Animal</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>Mignon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>Chat</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>Lapin</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>Chat noir</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>Cochon</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>Timide</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>Souris</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>Démon</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>Autre</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>Fluidité</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - Plus la fluidité est élevée, plus la charge du système est élevée.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>Lissage</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>Éclaircissement</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>Option de suppression</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>Incrustation chromatique</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>Pipette</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>Plage de lissage</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>Similarité</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>Réduction du débordement de couleur</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>L'appareil est déjà utilisé dans la scène</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>L'appareil est utilisé par une autre
application. Fermez d'abord 
l'application en conflit.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Échec de l'importation</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>Impossible d'ajouter le périphérique,
vérifiez qu'il est bien connecté.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>Ajouter une vidéo</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>Modifier la vidéo</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>À la fin de la vidéo</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>Lancer la lecture au chargement de la scène</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>Mode de lecture</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>Rejouer</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Rotation et retournement</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>Arrêter à la fin</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>Arrêter au début</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>Modifier l'image</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>Retourner</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>Rotation et retournement</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>Retourner horizontalement</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>Rotation à gauche</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>Rotation à droite</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>Retourner verticalement</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largeur</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>Échec de l'importation</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>Format de fichier incorrect,
importation impossible.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Modifier la capture d'écran</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Méthode de capture</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>Plein écran</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Choisir l'écran</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Choisir la fenêtre du logiciel</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>Ajouter une capture d'écran</translation>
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
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>Modifier la capture d'écran</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>Méthode de capture</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>Actualiser la liste</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>Verrouiller le rapport d'aspect</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>Verrouiller la position</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>Transparence</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>Choisir l'écran</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>Choisir la fenêtre du logiciel</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>Position de la webcam</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largeur</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>Contrat de licence</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Veuillez lire et accepter le contrat de licence suivant avant d'installer Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>J'accepte les termes du contrat de licence.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J'accepte de partager des données d'utilisation anonymes pour aider à améliorer Brevant.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>Capture / Diffusion</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>Partage de médias</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>Capture / Diffusion</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>Éléments à téléverser</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>Page d'accueil</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>Mode de capture</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>Mode multiple</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>Mode unique</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>Photo</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>Périphérique de capture</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>Capture d'écran</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>Salon de discussion</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>Effet</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>Aucun appareil avec compression matérielle détecté. Vérifiez que l'appareil est correctement connecté.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Prend en charge uniquement les appareils à compression matérielle fournis par Kivora</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Périphérique de capture</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>Salon de discussion</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>Activer les effets par mot-clé</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>Paramètres d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>Paramètres de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>Codec</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>Activer la diffusion de secours</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>Identique à la qualité de diffusion</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>Identique à la qualité d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Qualité d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Catégorie vidéo</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>Volume audio externe</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>Diffuser</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>Diffusé</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Couper l'audio externe</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>Contrôle du mixage audio</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>Volume audio</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>Partage de médias</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Quitter Brevant</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>Cela arrêtera tous
les enregistrements.
Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>Confirmer le changement de mode</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>Cela arrêtera tous les enregistrements et 
diffusions. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>Changer</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Vitesse d'envoi :</translation>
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
        <translation>Vitesse d'envoi :</translation>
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
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>Description des modes de capture</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>Prend en charge plusieurs sources (périphérique de capture, webcam, image, vidéo) pour enrichir l'expérience de visionnage.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>Réduit nettement la charge du processeur grâce à l'encodeur matériel. Une seule source vidéo peut être enregistrée à la fois.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Prend en charge uniquement les appareils à compression matérielle fournis par Kivora</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR (fréquence de rafraîchissement variable) :
1. Si la source est en VRR, l'enregistrement ou la diffusion suit la VRR
2. La vidéo au format VRR est très fluide, mais prend en charge la lecture vidéo
Faible compatibilité logicielle</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>Modifier le texte</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>Ajouter du texte</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>Contenu</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>Aligner le texte à gauche</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>Centrer le texte</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>Aligner le texte à droite</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>Aligner le texte en haut</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>Aligner le texte au milieu</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>Aligner le texte en bas</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>Taille de police</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>Couleur de police</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>Activer</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>Désactiver</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>Couleur du cadre</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>Alignement</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>Partage d'écran terminé : %1 ; modifiez la source pour la partager à nouveau</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>Cette source ne peut pas être affichée : son fichier est endommagé ou ne contient aucune image. Elle reste dans votre scène.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>Démarrer la diffusion</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>Arrêter la diffusion</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>Démarrer l'enregistrement</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>Arrêter l'enregistrement</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>L'appareil est utilisé par une autre application. Fermez-la d'abord.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>Le fichier n'existe pas.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>Le bureau a mis fin au partage d'écran ; modifiez la source pour le partager à nouveau.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>Appareil débranché</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>Arrêt</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>Rogner</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>Annuler le rognage</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>Monter d'un niveau</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>Descendre d'un niveau</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>Régler le volume</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>Verrouiller le rapport d'aspect</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Vous ne pouvez ajouter la source du salon de discussion que lorsque le CDN Restream est actif.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>Remarque :</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>Vous devez diffuser sur REStream pour utiliser les fonctions du salon de discussion.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Couper l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Rétablir l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Couper l'audio externe</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Rétablir l'audio externe</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>Aucun appareil détecté</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>Vérifiez que :
1. L'appareil est correctement connecté.
2. L'appareil est en mode PC. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>Le signal d'entrée est protégé contre la copie et ne peut pas être affiché.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>Aucun appareil de ce type n'est connecté.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Suggestions de fonctionnalités Brevant</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>Type de problème :</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>Nom du produit :</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>Signaler des erreurs</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>Suggestion de fonctionnalité</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>E-mail :</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>Le réseau ne répond pas</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>Vérifiez l'état du réseau.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>Envoi réussi</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>Merci pour vos précieuses remarques. Notre équipe R&amp;D étudiera vos suggestions.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>Échec de l'envoi</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>En raison d'une erreur inexpliquée, veuillez envoyer un rapport d'erreur depuis notre page d'accueil. Nous vous prions de nous excuser pour la gêne occasionnée.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>Le journal le plus récent de ce programme est envoyé avec le rapport.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>Pour envoyer, décrivez le problème ou la suggestion.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>Pour envoyer, saisissez votre nom.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>Pour envoyer, saisissez une adresse e-mail telle que name@example.com.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>Restant :</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>h</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>minutes</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>s</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Télécharger les mises à jour</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>Échec du téléchargement</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmation de mise à jour</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant a détecté les mises à jour suivantes :</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>Mettre à jour plus tard</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>Version :</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>Télécharger maintenant</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmation de mise à jour</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>Nouvelle version disponible</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Connexion</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>Par date d'ajout</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>Par nom de fichier</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>Par type de fichier</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>Par taille de fichier</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>Par durée</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>Croissant</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>Décroissant</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>Date d'ajout</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>Catégorie de jeu : </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>Vidéo : </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>Format : </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>Date : </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>Partagé sur : </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Montage vidéo</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Catégorie vidéo</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>Téléverser / Partager</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>Catégorie de jeu</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>Centre de montage vidéo</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation> – Fichiers multimédias</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>Tous les jeux</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>Lecture</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Modifier la catégorie de jeu</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Voulez-vous vraiment supprimer ce fichier ?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Type de fichier : </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>Montage vidéo</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>Aucun programme n'est défini pour lire ce fichier. Choisissez un lecteur vidéo par défaut dans les réglages du système.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>Catégorie vidéo</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>Modifier la catégorie de jeu</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>Voulez-vous vraiment supprimer ce fichier ?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>Type de fichier : </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>Taille du fichier : </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>Durée : </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Paramètres de qualité d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>Qualité d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>Ajouter une qualité d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>Modifier la qualité d'enregistrement</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>Profil H.265</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Fréquence d'images (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Image clé</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>Ajouter une qualité de diffusion</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>Modifier la qualité de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>Fréquence d'images (FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>Débit audio</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>Profil H.264</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>Image clé</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>Enregistrer</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>Supprimer le profil</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>Voulez-vous vraiment supprimer le profil vidéo « %1 » ?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>Débit vidéo</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>Débit audio</translation>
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
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>État</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>Votre compte et les réglages vidéo associés seront aussi supprimés. Êtes-vous sûr ?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>La déconnexion supprime le compte de profil authentifié, mais pas votre compte dans le navigateur. Pour supprimer les deux, déconnectez-vous aussi dans le navigateur.</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>Échec de l'authentification</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>Ce compte est déjà authentifié.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>Impossible d'authentifier le compte, veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>Diffusion impossible, veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>Diffusion en direct non activée</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>Déconnectez votre compte dans le navigateur, puis poursuivez l'authentification.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>Jeton non valide</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>La plateforme non valide sera retirée automatiquement de votre liste.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifier le profil de diffusion</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL du flux</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Clé du flux</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Ajouter une plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL du flux</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Clé du flux</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>Créer un compte</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Diffusion interrompue</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>La diffusion s'est arrêtée car le réseau ne répond pas. Vérifiez l'état du réseau.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>Ajouter une plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>URL du flux</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>Clé du flux</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. Allez sur </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>Cliquez sur la page liée</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>Créer une vidéo en direct</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. Copiez </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>de Facebook</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>l'URL du serveur et la clé du flux et collez-les dans ce champ</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>Une vidéo en direct vous permet de partager l'image de votre écran, d'un jeu ou d'une caméra externe.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>En savoir plus.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifier le profil de diffusion</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Sélection automatique</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>Test de bande passante du flux</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>Débit montant :</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>Les valeurs du test sont appliquées à vos réglages de diffusion</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>Non testé</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifier le profil de diffusion</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>Serveur</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>Sélection automatique</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Code de vérification Mixer</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>Saisissez le code de vérification ci-dessous dans votre navigateur</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifier le profil de diffusion</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>Confidentialité</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>Public</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>Amis</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>Moi uniquement</translation>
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
        <translation>Plateforme</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>Authentification de la plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>Se connecter</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>Modifier le profil de diffusion</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>Plateforme de diffusion</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Erreur de connexion</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Rendez-vous sur le site Niconico Live (live.nicovideo.jp) pour créer un nouveau programme. Étapes :</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>Connexion &gt; Live &gt; bouton [Go Live] &gt; Créer un programme.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>Diffusez votre capture sur tous les appareils et chargez-la rapidement.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>Appareil</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bon</translation>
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
        <translation>Enregistrement interrompu</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>Impossible d'enregistrer des vidéos ou de prendre des instantanés.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>Diffusion interrompue</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>Impossible de diffuser</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>Dossier d'enregistrement des vidéos</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>Dossier d'enregistrement des captures</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>Résolution de la scène</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>Fréquence d'images de la scène</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>Le réglage automatique est recommandé. Si la résolution et la fréquence de la scène que vous définissez sont inférieures à celles de sortie, la qualité d'image se dégradera.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>Rétablir les valeurs système par défaut</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>À l'exception des comptes CDN et des paramètres de diffusion, tous les autres paramètres seront rétablis aux valeurs système par défaut.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>Version du logiciel</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>Logiciel :</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>Rechercher des mises à jour</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>Aide et suggestions</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>Si vous rencontrez des problèmes en utilisant le logiciel, vous pouvez obtenir de l'aide via les liens suivants.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>FAQ</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>Si vous avez des idées ou des suggestions d'amélioration, n'hésitez pas à nous les envoyer.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>Problèmes et suggestions</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>Programme d'amélioration de l'expérience utilisateur</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>J'accepte de partager des données d'utilisation anonymes pour aider à améliorer Brevant.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. Tous droits réservés.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>Sans PC</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>Le bouton rapide vous donne un accès direct à :</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>Appui court :</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>Appui long : quitter Brevant</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>Description du réglage :</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>Pour plus de commodité, réglez la fonction du bouton rapide selon vos préférences.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>Réglez l'enregistrement en mode sans PC :</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Paramètres de la source vidéo</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>État audio de l'appareil</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>Vous pouvez régler la couleur et le format de décodage de la source vidéo selon vos préférences.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>Qualité vidéo</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>Laissez votre appareil en mode PC en permanence pour éviter qu'il ne soit déconnecté.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>Version du micrologiciel</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>Micrologiciel :</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>Mode d'entrée-sortie vidéo</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>Scaler</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>Reconnecter</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>La qualité choisie s'applique aux enregistrements effectués sur l'appareil.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>Une fois désactivé, l'appareil n'affiche plus aucun effet lumineux ni état.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>Effets</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>Une fois désactivé, l'état d'utilisation de l'appareil est affiché.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>Mode</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>Le plus lumineux</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>Le plus rapide</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>Pilote :</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Comptes de réseaux sociaux</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test de performance du système</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Périphérique de capture</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>Comptes de réseaux sociaux</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>Test de performance du système</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>Périphérique de capture</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>Détection automatique</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>Rétablir les valeurs système par défaut</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>Voulez-vous vraiment rétablir les valeurs système par défaut ?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>Veuillez redémarrer ce programme.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>Les valeurs système par défaut ont été rétablies ! Cliquez sur OK pour fermer l'application, puis rouvrez-la.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>Confirmation de mise à jour</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>Votre logiciel est à jour.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>Télécharger les mises à jour</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>Visionnage possible mais pas d'enregistrement depuis les appareils iOS.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>Visionnage et enregistrement des contenus libres depuis les appareils iOS.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>Démarrer/arrêter l'enregistrement</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>Démarrer/arrêter la diffusion</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>Prendre une capture</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>Fixe</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>Pulsation</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>Pulsation RVB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>Clignotement</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>Clignotement RVB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>Défilement RVB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>Le service de mise à jour n'a pas pu être joint : les mises à jour n'ont pas été vérifiées. Vérifiez la connexion réseau et réessayez.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>Aucun service de mise à jour n'est configuré dans cette version : les mises à jour ne peuvent pas être vérifiées ici.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>Le débit vidéo dépend de votre résolution :</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>Débit vidéo : durée d'enregistrement par Go</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>Optimal</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>Bon</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>LAB_6_8_MINUTE_GB</source>
        <translation>6,8 min / Go</translation>
    </message>
    <message>
        <source>LAB_9_1_MINUTE_GB</source>
        <translation>9,1 min / Go</translation>
    </message>
    <message>
        <source>LAB_13_7_MINUTE_GB</source>
        <translation>13,7 min / Go</translation>
    </message>
    <message>
        <source>LAB_11_4_MINUTE_GB</source>
        <translation>11,4 min / Go</translation>
    </message>
    <message>
        <source>LAB_17_1_MINUTE_GB</source>
        <translation>17,1 min / Go</translation>
    </message>
    <message>
        <source>LAB_22_8_MINUTE_GB</source>
        <translation>22,8 min / Go</translation>
    </message>
    <message>
        <source>LAB_34_1_MINUTE_GB</source>
        <translation>34,1 min / Go</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>Détection HDCP</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>Détection activée</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>Détection désactivée</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>Contenu source </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>Protégé</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>Non protégé</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>Aperçu : X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>Aperçu : O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>Relais : O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>Relais : X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* Remarque 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* Remarque 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* Remarque 1 : les deux fonctions s'appliquent au contenu iOS.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* Remarque 2 : le contenu iOS protégé par des droits d'auteur ne peut pas être prévisualisé.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>Paramètres de la source vidéo</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>Réglage des couleurs</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>Les paramètres s'appliquent aux modes PC et sans PC.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>Teinte</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>Boîte de dialogue</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>Vérifier les performances système de votre ordinateur</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>Lancer le test de performance maintenant</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>Quitter ; vous pourrez lancer le test de performance au démarrage plus tard dans les paramètres</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>Test de performance du système</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Analyse en cours…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>Veuillez patienter jusqu'à 1 minute, le temps que la vérification des performances se termine.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>Test de performance du système</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>Test de performance du système</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>Vérifier les performances système de votre ordinateur</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>L'analyse actuelle des performances sera appliquée comme préréglage pour vous offrir la meilleure expérience.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>Test interrompu</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>Le test a été arrêté car une erreur s'est produite !</translation>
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
        <translation>Vérifier les performances système de votre ordinateur</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>Le score de vitesse est calculé à partir des données de recherche analysées par Brevant Nova.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Durée de l'analyse : </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>Aucun problème</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>Faible</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>Mode de capture</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>Mode unique</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>Mode multiple</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>Qualité de diffusion</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>Qualité de diffusion</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>Aucun problème</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>Faible</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>Type de mode</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>Unique</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>Multiple</translation>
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
        <translation>Test de performance du système</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>Efficacité</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>Lancer le test de performance</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>Historique des tests de performance</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>Plus d'informations sur votre test de performance du système.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>Aucun problème</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>Acceptable</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>Faible</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>Suggestion d'optimisation</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>Ces suggestions d'optimisation augmenteront la vitesse de chargement de votre page.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>Durée de l'analyse : </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>Test de performance du système</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>Lancer le test de performance</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>Historique des tests de performance</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>Plus d'informations sur votre test de performance du système.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>Non testé, aucun historique disponible</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>Suggestion d'optimisation</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>Ces suggestions d'optimisation augmenteront la vitesse de chargement de votre page.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>Non testé, aucune suggestion d'optimisation disponible</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>Ajouter un périphérique vidéo</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Ajouter une entrée audio</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>Ajouter une entrée audio</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>Il n'y a aucune entrée audio à ajouter.</translation>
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
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>Contrôle du mixage audio</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>Audio externe</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>Audio</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>Délai audio (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>Source</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>Regroupe les sources audio pour régler le volume ensemble.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>Utilisation :
Maintenez une source enfoncée et faites-la glisser vers une autre catégorie.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>Supprimer la source</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>Voulez-vous vraiment supprimer la source ?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>Couper l'audio externe</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>Rétablir l'audio externe</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>Couper l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Rétablir l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Appareil retiré</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Vérifiez que l'appareil est correctement branché.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>Modifier le salon de discussion</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>Thèmes du salon de discussion</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Modifier le salon de discussion</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>Effets par mot-clé</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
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
        <translation>Effet</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>En haut au centre</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>Au milieu à gauche</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>Au centre</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>Au milieu à droite</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>En bas au centre</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>En bas à droite</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>Bibliothèque d'effets</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>Paramètres audio de l'appareil</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>État audio de l'appareil</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>Entrée HDMI / manette</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>Type de casque</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>Écouteurs</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>Microphone</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>Les paramètres audio de l'appareil s'appliquent aux modes PC et sans PC.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>Paramètres audio PS4</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>Aucun casque détecté</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>Casque coupé</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>Microphone coupé</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>Volume des écouteurs au minimum</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>Casque connecté</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>Aucune source HDMI détectée</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>Source HDMI connectée</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>Volume HDMI au minimum</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>Aucune manette détectée</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>Volume de la manette au minimum</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>Manette connectée</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Rétablir l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Appareil retiré</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Vérifiez que l'appareil est correctement branché.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>Rétablir l'aperçu de l'appareil</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>Appareil retiré</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>Vérifiez que l'appareil est correctement branché.</translation>
    </message>
</context>
</TS>
