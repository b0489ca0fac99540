<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ko_KR" sourcelanguage="en_US">
<context>
    <name>QObject</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS</source>
        <translation>설정을 저장할 수 없습니다. 홈 폴더가 있는 디스크의 공간을 확보하세요. 이전 설정은 그대로 유지됩니다.</translation>
    </message>
    <message>
        <source>LAB_FAIL_SAVE_SETTINGS_BACKUP</source>
        <translation>설정을 저장할 수 없습니다. 홈 폴더가 있는 디스크의 공간을 확보하세요. 다음 시작 시 마지막으로 정상 종료했을 때의 설정을 다시 제안합니다.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORED_FROM_BACKUP</source>
        <translation>다음 설정 파일을 읽을 수 없어 백업에서 복원했습니다: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE</source>
        <translation>다음 설정 파일을 읽을 수 없고 백업도 읽을 수 없어 따로 옮겨 두었습니다. 해당 내용은 기본값으로 시작합니다: %1</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SET_ASIDE_PART_KEPT</source>
        <translation>다음 설정 파일을 읽을 수 없고 백업도 읽을 수 없어 따로 옮겨 두었습니다. 장면, 언어, 동의 중 읽을 수 있었던 내용은 유지되었고 나머지는 기본값으로 시작합니다: %1</translation>
    </message>
    <message>
        <source>LAB_FAIL_SCENE_TOO_LARGE</source>
        <translation>저장된 장면에 표시할 수 있는 것보다 많은 소스가 있습니다. 장면을 불러오지 않았으며 디스크에 그대로 보관됩니다.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DETECT_APPLICATION</source>
        <translation>Brevant Nova가 이미 실행 중입니다.
애플리케이션을 여러 개 실행할 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DEVICE_MIC_CAMERA</source>
        <translation>Brevant Nova에 마이크, 카메라, 화면 녹화 접근 권한이 없습니다.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES01</source>
        <translation>Brevant Nova를 실행하려면 마이크, 카메라, 화면 녹화에 대한 접근을 허용해야 합니다.</translation>
    </message>
    <message>
        <source>LAB_FAIL_DES02</source>
        <translation>문제 해결 방법은 {FAQ}를 참조하세요</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_TITLE</source>
        <translation>이전 정상 상태로 복원</translation>
    </message>
    <message>
        <source>LAB_RESET_TO_NORMAL_SETTING_CONTENT</source>
        <translation>마지막 예기치 않은 충돌로 인해 추가 문제가 발생할 수 있습니다. 이전 정상 상태로 복원하시겠습니까? 복원하려면 USB 케이블을 뽑았다가 장치에 다시 연결한 후 확인을 클릭하세요.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_REMINDER</source>
        <translation>알림</translation>
    </message>
    <message>
        <source>LAB_DEVICE_DUALCAM_LIMIT_REMINDER01</source>
        <translation>듀얼 카메라를 동시에 사용하면 대역폭이 제한됩니다. 높은 해상도를 설정하기 전에 다른 렌즈의 설정을 낮추세요</translation>
    </message>
    <message>
        <source>LAB_DEVICE_NOT_FOUND_FAQ</source>
        <translation>자세한 내용은 {FAQ}를 참조하세요.</translation>
    </message>
</context>
<context>
    <name>DialogEditVideoDeviceSetting</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>비디오 입력 편집</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>캡처 장치</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>주사율(FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>디코딩</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>비디오 소스</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>색상 조정</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>색상 범위</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>표준 (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>확장 (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>신호가 감지되지 않음</translation>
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
        <translation>최고 화질, 최저 지연, 최저 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>낮은 화질, 낮은 지연, 최고 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>낮은 화질, 낮은 지연, 높은 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>최고 화질, 최고 지연, 낮은 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR_SETTING</source>
        <translation>비디오 소스 색상</translation>
    </message>
</context>
<context>
    <name>DialogAddDevice</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_EDIT_DEVICE</source>
        <translation>비디오 입력 편집</translation>
    </message>
    <message>
        <source>LAB_DEVICE</source>
        <translation>캡처 장치</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>주사율(FPS)</translation>
    </message>
    <message>
        <source>LAB_DECODER</source>
        <translation>디코딩</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SOURCE</source>
        <translation>비디오 소스</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>색상 조정</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_COLOR_RANGE</source>
        <translation>색상 범위</translation>
    </message>
    <message>
        <source>LAB_STANDARD</source>
        <translation>표준 (16-235)</translation>
    </message>
    <message>
        <source>LAB_EXPANDED</source>
        <translation>확장 (0-255)</translation>
    </message>
    <message>
        <source>LAB_AUTOMATIC_ADJUST</source>
        <translation>자동</translation>
    </message>
    <message>
        <source>LAB_NO_SIGNAL</source>
        <translation>신호가 감지되지 않음</translation>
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
        <translation>최고 화질, 최저 지연, 최저 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_DEC_MJPG_MSG</source>
        <translation>낮은 화질, 낮은 지연, 최고 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_DEC_NV12_MSG</source>
        <translation>낮은 화질, 낮은 지연, 높은 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_DEC_H264_MSG</source>
        <translation>최고 화질, 최고 지연, 낮은 CPU 사용량.</translation>
    </message>
    <message>
        <source>LAB_ADD_DEVICE</source>
        <translation>신호 소스 추가</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>LAB_TAB_FILTER</source>
        <translation>필터</translation>
    </message>
    <message>
        <source>LAB_KEYING_EFFECTS</source>
        <translation>배경</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>회전 및 뒤집기</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MASK01</source>
        <translation>마스크</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BEARDED01</source>
        <translation>수염</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_HAT</source>
        <translation>모자</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BHEAD</source>
        <translation>아프로</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BOW</source>
        <translation>나비넥타이</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CROWN</source>
        <translation>왕관</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_WREATH</source>
        <translation>화환</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_VAMPIRE</source>
        <translation>뱀파이어</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIPE</source>
        <translation>파이프</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_ANIMAL</source>
        <translation>동물</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_CUTE</source>
        <translation>귀여움</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CAT01</source>
        <translation>고양이</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_RABBIT01</source>
        <translation>토끼</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_BCAT</source>
        <translation>검은 고양이</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_PIGGY</source>
        <translation>돼지</translation>
    </message>
    <message>
        <source>LAB_NONE</source>
        <translation>없음</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_SHY01</source>
        <translation>수줍음</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_MICKEY</source>
        <translation>쥐</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_DEMON</source>
        <translation>악마</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_CLASS_OTHER</source>
        <translation>기타</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY</source>
        <translation>부드러움</translation>
    </message>
    <message>
        <source>LAB_EFFECT_MODEL_FLUGENCY01</source>
        <translation> - 부드러움이 높을수록 시스템 부하가 커집니다.</translation>
    </message>
    <message>
        <source>LAB_FILTER_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_FILTER_SMOOTH</source>
        <translation>스무딩</translation>
    </message>
    <message>
        <source>LAB_FILTER_WHITE</source>
        <translation>화이트닝</translation>
    </message>
    <message>
        <source>LAB_FILTER_COMPARE</source>
        <translation>비교</translation>
    </message>
    <message>
        <source>LAB_RED</source>
        <translation>빨강</translation>
    </message>
    <message>
        <source>LAB_GREEN</source>
        <translation>초록</translation>
    </message>
    <message>
        <source>LAB_BLUE</source>
        <translation>파랑</translation>
    </message>
    <message>
        <source>LAB_CUSTOM</source>
        <translation>사용자 지정</translation>
    </message>
    <message>
        <source>LAB_KEYING_TYPE</source>
        <translation>제거 옵션</translation>
    </message>
    <message>
        <source>LAB_CHROMAKEY</source>
        <translation>크로마 키</translation>
    </message>
    <message>
        <source>LAB_BACKGROUND</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_TIP_EYEDROPPER</source>
        <translation>색상 샘플러</translation>
    </message>
    <message>
        <source>LAB_SMOOTH_RANGE</source>
        <translation>스무딩 범위</translation>
    </message>
    <message>
        <source>LAB_SIMILARITY</source>
        <translation>유사도</translation>
    </message>
    <message>
        <source>LAB_COLOR_SPILL</source>
        <translation>색 번짐 감소</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_USED</source>
        <translation>장치가 이미 장면에서 사용 중입니다</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>다른 애플리케이션에서 장치를
사용 중입니다. 먼저 충돌하는
애플리케이션을 닫으세요.</translation>
    </message>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_ADD_FAILED</source>
        <translation>장치를 추가할 수 없습니다.
연결되어 있는지 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideo</name>
    <message>
        <source>LAB_ADD_VIDEO</source>
        <translation>비디오 추가</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>LAB_EDIT_VIDEO</source>
        <translation>비디오 편집</translation>
    </message>
    <message>
        <source>LAB_END_MODE</source>
        <translation>비디오가 끝나면</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_AUTO</source>
        <translation>장면을 불러올 때 재생 시작</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_MODE</source>
        <translation>재생 모드</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_REPEAT</source>
        <translation>다시 재생</translation>
    </message>
    <message>
        <source>LAB_PLAYBACK_SETTING</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>회전 및 뒤집기</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_END</source>
        <translation>끝에서 정지</translation>
    </message>
    <message>
        <source>LAB_STOP_AT_START</source>
        <translation>처음에서 정지</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>너비</translation>
    </message>
</context>
<context>
    <name>DialogAddImage</name>
    <message>
        <source>LAB_ADD_PHOTO</source>
        <translation>사진 추가</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>LAB_BROWSER</source>
        <translation>찾아보기</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_CROPPING</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>LAB_EDIT_PICTURE</source>
        <translation>사진 편집</translation>
    </message>
    <message>
        <source>LAB_FLIP</source>
        <translation>뒤집기</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>LAB_ROTATE</source>
        <translation>회전</translation>
    </message>
    <message>
        <source>LAB_ROTATE_AND_FLIP</source>
        <translation>회전 및 뒤집기</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_HORIZONTAL</source>
        <translation>좌우 뒤집기</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_LEFT</source>
        <translation>왼쪽으로 회전</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_RIGHT</source>
        <translation>오른쪽으로 회전</translation>
    </message>
    <message>
        <source>LAB_TIP_MIRROR_VERTICAL</source>
        <translation>상하 뒤집기</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>너비</translation>
    </message>
</context>
<context>
    <name>FileSourceDialog</name>
    <message>
        <source>LAB_IMPORT_FAILED</source>
        <translation>가져오기 실패</translation>
    </message>
    <message>
        <source>LAB_INCORRECT_FILE_FORMAT</source>
        <translation>파일 형식이 올바르지 않아
가져올 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogAddCapture</name>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>화면 캡처 편집</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>캡처 방법</translation>
    </message>
    <message>
        <source>LAB_FULL_SCREEN</source>
        <translation>전체 화면</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_REFRESH_LIST</source>
        <translation>목록 새로 고침</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>화면 선택</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>프로그램 창 선택</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>LAB_ADD_WINDOW_CAPTURE</source>
        <translation>화면 캡처 추가</translation>
    </message>
</context>
<context>
    <name>DialogEditCapture</name>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_ADJUST_SOURCE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE</source>
        <translation>화면 캡처 편집</translation>
    </message>
    <message>
        <source>LAB_EDIT_WINDOW_CAPTURE_MODE</source>
        <translation>캡처 방법</translation>
    </message>
    <message>
        <source>LAB_FEFRESH_LIST</source>
        <translation>목록 새로 고침</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>LAB_LOCK_ASPECT_RATIO</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>LAB_LOCK_POSITION</source>
        <translation>위치 고정</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_OPACITY</source>
        <translation>투명도</translation>
    </message>
    <message>
        <source>LAB_SELECT_SCREEN_CAPTURE</source>
        <translation>화면 선택</translation>
    </message>
    <message>
        <source>LAB_SELECT_WINDOW_CAPTURE</source>
        <translation>프로그램 창 선택</translation>
    </message>
    <message>
        <source>LAB_SOURCE_POSITION</source>
        <translation>웹캠 위치</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>너비</translation>
    </message>
</context>
<context>
    <name>KivMessageDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogEndUserLicenseAgreement</name>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_LICENSE</source>
        <translation>사용권 계약</translation>
    </message>
    <message>
        <source>LAB_REVIEW_LICENSE</source>
        <translation>Brevant Nova를 설치하기 전에 다음 사용권 계약을 읽고 동의하세요.</translation>
    </message>
    <message>
        <source>LAB_ACCEPT_LICENSE</source>
        <translation>사용권 계약 조건에 동의합니다.</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Brevant 개선을 위해 익명 사용 데이터 공유에 동의합니다.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>종료</translation>
    </message>
</context>
<context>
    <name>mainWindow</name>
    <message>
        <source>LAB_TITLE_CAPTURE_PAGE</source>
        <translation>캡처 / 스트리밍</translation>
    </message>
    <message>
        <source>LAB_TIP_FILE_MANAGEMENT</source>
        <translation>미디어 공유</translation>
    </message>
    <message>
        <source>LAB_TIP_CAPTURE_PAGE</source>
        <translation>캡처 / 스트리밍</translation>
    </message>
    <message>
        <source>LAB_TIP_SETTING_PAGE</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_TIP_UPLOAD_ITEM</source>
        <translation>업로드 항목</translation>
    </message>
    <message>
        <source>LAB_TIP_HOME_PAGE</source>
        <translation>홈페이지</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_MODE</source>
        <translation>캡처 모드</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_TIP_MULTI_MODE</source>
        <translation>멀티 모드</translation>
    </message>
    <message>
        <source>LAB_TIP_SINGLE_MODE</source>
        <translation>싱글 모드</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_VIDEO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_IMAGE</source>
        <translation>이미지</translation>
    </message>
    <message>
        <source>LAB_PHOTO</source>
        <translation>사진</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_TEXT</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>LAB_TEXT</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>LAB_TIP_MDI_DEVICE</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>LAB_SOURCE_DEVICE</source>
        <translation>캡처 장치</translation>
    </message>
    <message>
        <source>LAB_SOURCE_AUDIO</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_SOURCE_SCREEN</source>
        <translation>화면 캡처</translation>
    </message>
    <message>
        <source>LAB_ADD_CHATROOM</source>
        <translation>채팅방</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>LAB_MSG_HWDEVICE_NOT_EXIST</source>
        <translation>하드웨어 압축 지원 장치가 감지되지 않았습니다. 장치가 제대로 연결되어 있는지 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Kivora에서 제공하는 하드웨어 압축 장치만 지원합니다</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>캡처 장치</translation>
    </message>
    <message>
        <source>LAB_CHATROOM</source>
        <translation>채팅방</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KEYWORD</source>
        <translation>키워드 효과 사용</translation>
    </message>
    <message>
        <source>LAB_TIP_RECORD_SETTING</source>
        <translation>녹화 설정</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM_SETTING</source>
        <translation>스트리밍 설정</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>코덱</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_STREAM_BACKUP</source>
        <translation>백업 스트리밍 사용</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_STREAM</source>
        <translation>스트리밍 화질과 동일</translation>
    </message>
    <message>
        <source>LAB_BACKUP_QUALITY_AS_RECORD</source>
        <translation>녹화 화질과 동일</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>녹화 화질</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>비디오 카테고리</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTERNAL</source>
        <translation>외부 오디오 볼륨</translation>
    </message>
    <message>
        <source>LAB_TIP_STREAM</source>
        <translation>스트리밍</translation>
    </message>
    <message>
        <source>LAB_STREAMING_TIME_TEXT</source>
        <translation>스트리밍됨</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>외부 오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_RECORD</source>
        <translation>녹화됨</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIOMIXER</source>
        <translation>오디오 믹싱 제어</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_VOLUME </source>
        <translation>오디오 볼륨</translation>
    </message>
    <message>
        <source>LAB_SETTING</source>
        <translation>설정</translation>
    </message>
    <message>
        <source>LAB_TITLE_MGMT_PAGE</source>
        <translation>미디어 공유</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_TITLE</source>
        <translation>Brevant 종료</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_RECORD_STOP_CONTENT</source>
        <translation>모든 녹화 작업이
종료됩니다.
계속하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_QUIT</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_TITLE</source>
        <translation>모드 전환 확인</translation>
    </message>
    <message>
        <source>LAB_CONFIRM_CHANGE_MODE_CONTENT</source>
        <translation>모든 녹화/스트리밍 작업이 
종료됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_SWITCH</source>
        <translation>전환</translation>
    </message>
</context>
<context>
    <name>WidgetStatusbarInfo_macOS1013</name>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>업로드 속도:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>사용 가능</translation>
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
        <translation>업로드 속도:</translation>
    </message>
    <message>
        <source>LAB_REMAININGTIME</source>
        <translation>사용 가능</translation>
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
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_DESCRIPTION</source>
        <translation>캡처 모드 설명</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_MULTI_DESCRIPTION</source>
        <translation>캡처 장치, 웹캠, 사진, 비디오 등 여러 소스를 지원하여 시청 경험을 풍부하게 합니다.</translation>
    </message>
    <message>
        <source>LAB_CAPMODE_SINGLE_DESCRIPTION</source>
        <translation>하드웨어 인코더를 사용하여 CPU 부하를 효과적으로 줄입니다. 한 번에 하나의 비디오 소스만 녹화할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_MSG_SUPPORT_HWDEVICE_ONLY</source>
        <translation>* Kivora에서 제공하는 하드웨어 압축 장치만 지원합니다</translation>
    </message>
</context>
<context>
    <name>DialogVrrInfo</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>LAB_VRR_FPS_INFO</source>
        <translation>VRR(가변 주사율):
1. 소스가 VRR이면 녹화 또는 스트리밍이 VRR에 맞춰 변경됩니다
2. VRR 형식의 비디오는 매우 부드럽지만 비디오 재생을 지원합니다
낮은 소프트웨어 호환성</translation>
    </message>
</context>
<context>
    <name>DialogSourceBorder</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>DialogAddText</name>
    <message>
        <source>LAB_EDIT_TEXT</source>
        <translation>텍스트 편집</translation>
    </message>
    <message>
        <source>LAB_ADD_TEXT</source>
        <translation>텍스트 추가</translation>
    </message>
    <message>
        <source>LAB_CONTENT</source>
        <translation>내용</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>LAB_TEXT_SETTING</source>
        <translation>텍스트</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_LEFT</source>
        <translation>텍스트 왼쪽 정렬</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_CENTER</source>
        <translation>텍스트 가운데 정렬</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_RIGHT</source>
        <translation>텍스트 오른쪽 정렬</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_TOP</source>
        <translation>텍스트 위쪽 정렬</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_MIDDLE</source>
        <translation>텍스트 중간 정렬</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOTTOM</source>
        <translation>텍스트 아래쪽 정렬</translation>
    </message>
    <message>
        <source>LAB_FONT_FAMILY</source>
        <translation>글꼴</translation>
    </message>
    <message>
        <source>LAB_FONT_SIZE</source>
        <translation>글꼴 크기</translation>
    </message>
    <message>
        <source>LAB_FONT_COLOR</source>
        <translation>글꼴 색상</translation>
    </message>
    <message>
        <source>LAB_BORDER</source>
        <translation>테두리</translation>
    </message>
    <message>
        <source>LAB_ENABLE</source>
        <translation>사용</translation>
    </message>
    <message>
        <source>LAB_DISABLE</source>
        <translation>사용 안 함</translation>
    </message>
    <message>
        <source>LAB_FORMAT</source>
        <translation>서식</translation>
    </message>
    <message>
        <source>LAB_BORDER_COLOR</source>
        <translation>테두리 색상</translation>
    </message>
    <message>
        <source>LAB_STYLE</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>LAB_ALIGNMENT</source>
        <translation>정렬</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_BOLD</source>
        <translation>굵게</translation>
    </message>
    <message>
        <source>LAB_TIP_TEXT_ITALIC</source>
        <translation>기울임꼴</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>LAB_MSG_SCREEN_SHARE_ENDED</source>
        <translation>화면 공유가 종료되었습니다: %1. 소스를 편집하면 다시 공유할 수 있습니다</translation>
    </message>
    <message>
        <source>LAB_FAIL_SOURCE_FILE</source>
        <translation>이 소스를 표시할 수 없습니다. 파일이 손상되었거나 그림이 없습니다. 소스는 장면에 그대로 남아 있습니다.</translation>
    </message>
    <message>
        <source>LAB_TIP_START_STREAM</source>
        <translation>스트리밍 시작</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_STREAM</source>
        <translation>스트리밍 중지</translation>
    </message>
    <message>
        <source>LAB_TIP_START_RECORD</source>
        <translation>녹화 시작</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_RECORD</source>
        <translation>녹화 중지</translation>
    </message>
    <message>
        <source>LAB_TIP_SNAPSHOT</source>
        <translation>스냅샷</translation>
    </message>
    <message>
        <source>LAB_TIP_EXIT</source>
        <translation>종료</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_OCCUPIED_CONTENT</source>
        <translation>다른 애플리케이션에서 장치를 사용 중입니다. 먼저 해당 애플리케이션을 닫으세요.</translation>
    </message>
    <message>
        <source>LAB_FILEEXIST_FAILURE</source>
        <translation>파일이 존재하지 않습니다.</translation>
    </message>
    <message>
        <source>LAB_SCREEN_SHARE_ENDED</source>
        <translation>데스크톱이 화면 공유를 종료했습니다. 다시 공유하려면 소스를 편집하세요.</translation>
    </message>
    <message>
        <source>LAB_DEV_UNPLUGGED</source>
        <translation>장치 연결 해제됨</translation>
    </message>
    <message>
        <source>LAB_TIP_EDIT</source>
        <translation>편집</translation>
    </message>
    <message>
        <source>LAB_TIP_PAUSE_PLAYBACK</source>
        <translation>일시 정지</translation>
    </message>
    <message>
        <source>LAB_TIP_START_PLAYBACK</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>LAB_TIP_STOP_PLAYBACK</source>
        <translation>중지</translation>
    </message>
    <message>
        <source>LAB_TIP_CLIP</source>
        <translation>자르기</translation>
    </message>
    <message>
        <source>LAB_TIP_CANCEL_CROP</source>
        <translation>자르기 취소</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_UP</source>
        <translation>한 단계 위로</translation>
    </message>
    <message>
        <source>LAB_TIP_ORDER_DOWN</source>
        <translation>한 단계 아래로</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_ADJUSTMENT</source>
        <translation>볼륨 조정</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_TIP_KEEP_ASPECTRATIO</source>
        <translation>가로세로 비율 고정</translation>
    </message>
    <message>
        <source>LAB_TAB_EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>You can add the chat room source only under Restream CDN is actived.</source>
        <translation>Restream CDN이 활성화된 경우에만 채팅방 소스를 추가할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_REMIDER</source>
        <translation>참고:</translation>
    </message>
    <message>
        <source>LAB_REMIDER_CHATROOM_WARN</source>
        <translation>채팅방 기능을 사용하려면 REStream으로 방송해야 합니다.</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>장치 미리 보기 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>장치 미리 보기 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>외부 오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>외부 오디오 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_TITLE</source>
        <translation>장치가 감지되지 않음</translation>
    </message>
    <message>
        <source>LAB_MESSAGE_DEVICE_NOT_EXIST_CONTENT</source>
        <translation>다음을 확인하세요:
1. 장치가 올바르게 연결되어 있습니다.
2. 장치가 PC 모드로 전환되어 있습니다. (Grabix Go, Grabix Go Plus)</translation>
    </message>
    <message>
        <source>LAB_MACROVISION_SOURCE</source>
        <translation>입력 신호가 복사 방지되어 있어 표시할 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_DEVICE_CONNECTED</source>
        <translation>이 종류의 장치가 연결되어 있지 않습니다.</translation>
    </message>
</context>
<context>
    <name>DialogSuggestFeedback</name>
    <message>
        <source>LAB_TITLE_SUGGESTION</source>
        <translation>Brevant 기능 제안</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_TYPE</source>
        <translation>문제 유형:</translation>
    </message>
    <message>
        <source>LAB_PRODUCT_NAME</source>
        <translation>제품 이름:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_DESCRIPTION</source>
        <translation>설명:</translation>
    </message>
    <message>
        <source>LAB_PROBLEM_REPORT</source>
        <translation>오류 보고</translation>
    </message>
    <message>
        <source>LAB_FEATURE_SUGGESTION</source>
        <translation>기능 제안</translation>
    </message>
    <message>
        <source>LAB_REPORTER</source>
        <translation>이름:</translation>
    </message>
    <message>
        <source>LAB_EMAIL</source>
        <translation>이메일:</translation>
    </message>
    <message>
        <source>LAB_SEND</source>
        <translation>제출</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_NETWORK_UNRESPONSIVE</source>
        <translation>네트워크 응답 없음</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_CONNECTION</source>
        <translation>네트워크 상태를 확인하세요.</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED</source>
        <translation>제출 완료</translation>
    </message>
    <message>
        <source>LAB_SEND_SUCCEED_MSG</source>
        <translation>소중한 의견 감사합니다. 연구개발팀에서 제안 사항을 검토하겠습니다.</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED</source>
        <translation>제출 실패</translation>
    </message>
    <message>
        <source>LAB_SEND_FAILED_MSG</source>
        <translation>알 수 없는 오류가 발생했습니다. 홈페이지에서 오류 보고서를 보내 주세요. 불편을 드려 죄송합니다.</translation>
    </message>
    <message>
        <source>LAB_REPORT_LOG_ATTACHED</source>
        <translation>이 프로그램의 최신 로그가 보고서와 함께 전송됩니다.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_DESCRIPTION</source>
        <translation>제출하려면 문제나 제안을 설명해 주세요.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_NAME</source>
        <translation>제출하려면 이름을 입력하세요.</translation>
    </message>
    <message>
        <source>LAB_HINT_NEED_EMAIL</source>
        <translation>제출하려면 name@example.com 같은 이메일 주소를 입력하세요.</translation>
    </message>
</context>
<context>
    <name>SoftwareDownloadManager</name>
    <message>
        <source>LAB_REAMIN</source>
        <translation>남은 시간:</translation>
    </message>
    <message>
        <source>LAB_UNIT_HOUR</source>
        <translation>시간</translation>
    </message>
    <message>
        <source>LAB_UNIT_MIMUTE</source>
        <translation>분</translation>
    </message>
    <message>
        <source>LAB_UNIT_SECOND</source>
        <translation>초</translation>
    </message>
    <message>
        <source>LAB_UPLOAD_COMPLETE</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DialogDownloadMessageBox</name>
    <message>
        <source>LAB_INFO</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_FAILED</source>
        <translation>다운로드 실패</translation>
    </message>
</context>
<context>
    <name>DialogDeviceUpgradeDetect</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>LAB_UPDATE_ITEMS</source>
        <translation>Brevant에서 다음 업데이트를 발견했습니다:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_LATER</source>
        <translation>나중에 업데이트</translation>
    </message>
</context>
<context>
    <name>WidgtDeviceUpgradeCell</name>
    <message>
        <source>LAB_TXT_VERSION</source>
        <translation>버전:</translation>
    </message>
    <message>
        <source>LAB_UPDATE_DOWNLOAD</source>
        <translation>지금 다운로드</translation>
    </message>
</context>
<context>
    <name>DialogImportantInfo</name>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_UPDATE_AVAILABLE</source>
        <translation>새 버전 사용 가능</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogin</name>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>PageShare</name>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>모든 게임</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_DATE</source>
        <translation>추가한 날짜순</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_NAME</source>
        <translation>파일 이름순</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_TYPE</source>
        <translation>파일 형식순</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_SIZE</source>
        <translation>파일 크기순</translation>
    </message>
    <message>
        <source>LAB_GROUP_BY_LENGTH</source>
        <translation>길이순</translation>
    </message>
    <message>
        <source>LAB_GROUP_INCREASE</source>
        <translation>오름차순</translation>
    </message>
    <message>
        <source>LAB_GROUP_DECREASE</source>
        <translation>내림차순</translation>
    </message>
    <message>
        <source>LAB_LIST_NAME_GROUP</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LAB_LIST_DATE_GROUP</source>
        <translation>추가한 날짜</translation>
    </message>
    <message>
        <source>LAB_LIST_TYPE_GROUP</source>
        <translation>유형</translation>
    </message>
    <message>
        <source>LAB_LIST_SIZE_GROUP</source>
        <translation>크기</translation>
    </message>
    <message>
        <source>LAB_LIST_DURATION_GROUP</source>
        <translation>길이</translation>
    </message>
    <message>
        <source>LAB_GAME_GROUP</source>
        <translation>게임 카테고리: </translation>
    </message>
    <message>
        <source>LAB_GROUP_TYPE_VIDEO</source>
        <translation>비디오: </translation>
    </message>
    <message>
        <source>LAB_FILE_FORMAT</source>
        <translation>형식: </translation>
    </message>
    <message>
        <source>LAB_CREATE_DATE</source>
        <translation>날짜: </translation>
    </message>
    <message>
        <source>LAB_SIZE</source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>길이: </translation>
    </message>
    <message>
        <source>LAB_STATUS_SHARED</source>
        <translation>공유 위치: </translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>비디오 편집</translation>
    </message>
    <message>
        <source>LAB_TIP_RENAME</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>비디오 카테고리</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_TIP_SHARE</source>
        <translation>업로드 / 공유</translation>
    </message>
</context>
<context>
    <name>LeftbarShare</name>
    <message>
        <source>LAB_GAME_CATEGORY</source>
        <translation>게임 카테고리</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>모든 게임</translation>
    </message>
    <message>
        <source>LAB_17_VIDEO_EDIT_CENTER</source>
        <translation>비디오 편집 센터</translation>
    </message>
</context>
<context>
    <name>SharePage</name>
    <message>
        <source>LAB_AV_FILE</source>
        <translation>의 미디어 파일</translation>
    </message>
    <message>
        <source>LAB_ALL_GAMES</source>
        <translation>모든 게임</translation>
    </message>
    <message>
        <source>LAB_POPUP_PLAYBACK</source>
        <translation>재생</translation>
    </message>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>게임 카테고리 편집</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>이 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>파일 형식: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>길이: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_17_TIP_VIDEO_EDITING</source>
        <translation>비디오 편집</translation>
    </message>
    <message>
        <source>LAB_WARNING</source>
        <translation>경고</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_MSG_NO_PLAYER</source>
        <translation>이 파일을 재생할 프로그램이 설정되어 있지 않습니다. 시스템 설정에서 기본 동영상 플레이어를 선택하세요.</translation>
    </message>
</context>
<context>
    <name>DialogAddVideoCategory</name>
    <message>
        <source>LAB_TIP_VIDEO_CATEGORY</source>
        <translation>비디오 카테고리</translation>
    </message>
    <message>
        <source>LAB_NAME</source>
        <translation>이름</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogFileRenameAndCategory</name>
    <message>
        <source>LAB_POPUP_RENAME</source>
        <translation>이름 바꾸기</translation>
    </message>
    <message>
        <source>LAB_POPUP_EDITGAMEGROUP</source>
        <translation>게임 카테고리 편집</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogFileRemove</name>
    <message>
        <source>LAB_POPUP_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_TITLE</source>
        <translation>파일 삭제</translation>
    </message>
    <message>
        <source>LAB_DELETE_FILE_CONFIRM_MSG</source>
        <translation>이 파일을 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_CONTENT_TYPE</source>
        <translation>파일 형식: </translation>
    </message>
    <message>
        <source>LAB_FILE_SIZE</source>
        <translation>파일 크기: </translation>
    </message>
    <message>
        <source>LAB_TIME_DURATION</source>
        <translation>길이: </translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogEditRecordQuality</name>
    <message>
        <source>LAB_RECORD_QUALITY_SETTING</source>
        <translation>녹화 화질 설정</translation>
    </message>
    <message>
        <source>LAB_SOURCE_QUALITY</source>
        <translation>녹화 화질</translation>
    </message>
    <message>
        <source>LAB_ADD_RECORD_QUALITY</source>
        <translation>녹화 화질 추가</translation>
    </message>
    <message>
        <source>LAB_EDIT_RECORD_QUALITY</source>
        <translation>녹화 화질 편집</translation>
    </message>
    <message>
        <source>LAB_H265_CONFIG</source>
        <translation>H.265 프로필</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>비디오 비트레이트</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>주사율(FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>오디오 비트레이트</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264 프로필</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>키프레임</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DialogEditStreamingQuality</name>
    <message>
        <source>LAB_ADD_STREAM_QUALITY</source>
        <translation>스트리밍 화질 추가</translation>
    </message>
    <message>
        <source>LAB_EDIT_STREAM_QUALITY</source>
        <translation>스트리밍 화질 편집</translation>
    </message>
    <message>
        <source>LAB_STREAM_QUALITY</source>
        <translation>화질</translation>
    </message>
    <message>
        <source>LAB_PROFILE_FORMAT</source>
        <translation>파일 형식</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>LAB_VIDEO_BITRATE_SETTING</source>
        <translation>비디오 비트레이트</translation>
    </message>
    <message>
        <source>LAB_REFRESH_RATE</source>
        <translation>주사율(FPS)</translation>
    </message>
    <message>
        <source>LAB_AUDIO_BITRATE_SETTING</source>
        <translation>오디오 비트레이트</translation>
    </message>
    <message>
        <source>LAB_H264_CONFIG</source>
        <translation>H.264 프로필</translation>
    </message>
    <message>
        <source>LAB_GOP</source>
        <translation>키프레임</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_SAVE</source>
        <translation>저장</translation>
    </message>
</context>
<context>
    <name>DialogProfileDelete</name>
    <message>
        <source>LAB_DELETE_PROFILE</source>
        <translation>프로필 삭제</translation>
    </message>
    <message>
        <source>LAB_SURETO_DELETE_PROFILE</source>
        <translation>비디오 프로필 "%1"을(를) 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_DELETE_CONFIRM</source>
        <translation>삭제</translation>
    </message>
</context>
<context>
    <name>DialogEncodeInfo</name>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_FORMAT</source>
        <translation>형식</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_VIDEO_BITRATE</source>
        <translation>비디오 비트레이트</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_AUDIO_BITRATE</source>
        <translation>오디오 비트레이트</translation>
    </message>
    <message>
        <source>LAB_RECORD_QUALITY_CODEC</source>
        <translation>코덱</translation>
    </message>
</context>
<context>
    <name>KivBaseWebWidget</name>
    <message>
        <source>LAB_WEB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_WEB_STATUS</source>
        <translation>상태</translation>
    </message>
</context>
<context>
    <name>DialogCdnLogout</name>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_MSG_STREAM_LOGOUT</source>
        <translation>계정과 관련 비디오 설정도 삭제됩니다. 계속하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_SETTING_LOGOUT_MESSAGE</source>
        <translation>로그아웃하면 인증된 프로필 계정이 삭제되지만 브라우저의 계정에는 영향을 주지 않습니다. 둘 다 삭제하려면 브라우저에서도 로그아웃하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogCdnMessageBox</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_AUTHENTICATE_FAIL</source>
        <translation>인증 실패</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_EXIST</source>
        <translation>이 계정은 이미 인증되어 있습니다.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL</source>
        <translation>계정을 인증하지 못했습니다. 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>LAB_MSG_LOGIN_ERROR</source>
        <translation>스트리밍할 수 없습니다. 다시 로그인하십시오.</translation>
    </message>
    <message>
        <source>LAB_UNABLE_LIVE_STREAMING</source>
        <translation>라이브 스트리밍이 활성화되지 않음</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>로그인</translation>
    </message>
    <message>
        <source>LAB_MSG_AUTHENTICATE_FAIL_LOGOUT</source>
        <translation>브라우저에서 계정을 로그아웃한 후 인증을 계속하십시오.</translation>
    </message>
    <message>
        <source>Invalid Token</source>
        <translation>잘못된 토큰</translation>
    </message>
    <message>
        <source>We will remove the invalid CDN from your CDN list automatically !!</source>
        <translation>잘못된 플랫폼은 목록에서 자동으로 제거됩니다.</translation>
    </message>
</context>
<context>
    <name>DialogCdnCustomEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>스트리밍 프로필 편집</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>스트림 URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>스트림 키</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogCdn</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>새 스트리밍 플랫폼 추가</translation>
    </message>
    <message>
        <source>LAB_PLATFORM</source>
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>스트림 URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>스트림 키</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_NEW_ACCOUNT</source>
        <translation>새 계정 등록</translation>
    </message>
    <message>
        <source>LAB_NEXT</source>
        <translation>다음</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>스트리밍 중단됨</translation>
    </message>
    <message>
        <source>LAB_CHECK_NETWORK_STATE</source>
        <translation>네트워크가 응답하지 않아 스트리밍이 중지되었습니다. 네트워크 상태를 확인하십시오.</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookRTMP</name>
    <message>
        <source>LAB_NEW_PLATFORM</source>
        <translation>새 스트리밍 플랫폼 추가</translation>
    </message>
    <message>
        <source>LAB_STREAM_URL</source>
        <translation>스트림 URL</translation>
    </message>
    <message>
        <source>LAB_STREAM_KEY</source>
        <translation>스트림 키</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_1</source>
        <translation>1. 다음으로 이동하십시오: </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO1_2</source>
        <translation>연결된 페이지를 클릭하십시오</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO2</source>
        <translation>라이브 방송 만들기</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_1</source>
        <translation>2. </translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_2</source>
        <translation>Facebook의</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_INFO3_3</source>
        <translation>서버 URL과 스트림 키를 복사하여 이 칸에 붙여 넣으십시오</translation>
    </message>
    <message>
        <source>LAB_PASTE</source>
        <translation>붙여넣기</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO1</source>
        <translation>라이브 방송으로 화면, 게임 또는 외부 카메라의 영상을 공유할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_ADD_FACEBOOK_FORMAT_INFO2</source>
        <translation>자세히 알아보기.</translation>
    </message>
    <message>
        <source>LAB_DONE</source>
        <translation>완료</translation>
    </message>
</context>
<context>
    <name>DialogCdnTwitchEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>스트리밍 프로필 편집</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_19_CDN_07</source>
        <translation>스트림 대역폭 테스트</translation>
    </message>
    <message>
        <source>LAB_STATUS_UPLOAD_SPEED</source>
        <translation>업로드 속도:</translation>
    </message>
    <message>
        <source>LAB_19_CDN_09</source>
        <translation>테스트 값이 스트림 기본값에 적용됩니다</translation>
    </message>
    <message>
        <source>LAB_ERROR_TITLE05</source>
        <translation>오류</translation>
    </message>
    <message>
        <source>LAB_19_CDN_08_2</source>
        <translation>테스트 안 됨</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>스트리밍 프로필 편집</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>LAB_STREAM_SERVER</source>
        <translation>서버</translation>
    </message>
    <message>
        <source>LAB_SELECT_AUTOMATICALLY</source>
        <translation>자동 선택</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogCdnMixerVerifyCode</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_MIXER_VERIFY_CODE</source>
        <translation>Mixer 인증 코드</translation>
    </message>
    <message>
        <source>LAB_MIXER_INPUT_VERIFY_CODE</source>
        <translation>아래 인증 코드를 브라우저에 입력하십시오</translation>
    </message>
    <message>
        <source>LAB_COPY</source>
        <translation>복사</translation>
    </message>
</context>
<context>
    <name>DialogCdnFacebookEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>스트리밍 프로필 편집</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_DESCRIPTION</source>
        <translation>설명</translation>
    </message>
    <message>
        <source>LAB_PRICACY</source>
        <translation>공개 범위</translation>
    </message>
    <message>
        <source>LAB_PUBLIC</source>
        <translation>전체 공개</translation>
    </message>
    <message>
        <source>LAB_FRIENDS</source>
        <translation>친구</translation>
    </message>
    <message>
        <source>LAB_ONLY_ME</source>
        <translation>나만 보기</translation>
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
        <translation>플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_PLATFORM_AUTHENTICATION</source>
        <translation>스트리밍 플랫폼 인증</translation>
    </message>
    <message>
        <source>LAB_STREAM_PASSWORD</source>
        <translation>비밀번호</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGIN</source>
        <translation>로그인</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoEdit</name>
    <message>
        <source>LAB_EDIT_STREAM_PROFILE</source>
        <translation>스트리밍 프로필 편집</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_STREAM_PLATFORM</source>
        <translation>스트리밍 플랫폼</translation>
    </message>
    <message>
        <source>LAB_STREAM_ACCOUNT</source>
        <translation>계정</translation>
    </message>
    <message>
        <source>LAB_STREAM_LOGOUT</source>
        <translation>로그아웃</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogCdnNiconicoErrorTip</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_LOGIN_ERROR</source>
        <translation>로그인 오류</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_CHANNEL</source>
        <translation>Niconico Live 웹사이트(live.nicovideo.jp)에서 새 프로그램을 만드십시오. 방법:</translation>
    </message>
    <message>
        <source>LAB_NICONICO_CREATE_PATH</source>
        <translation>로그인 &gt; Live &gt; [Go Live] 버튼 &gt; 새 프로그램 만들기.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase3</name>
    <message>
        <source>LAB_19_P3_01</source>
        <translation>분석 중…</translation>
    </message>
    <message>
        <source>LAB_19_P3_02</source>
        <translation>모든 장치에서 캡처를 스트리밍하고 빠르게 불러오세요.</translation>
    </message>
</context>
<context>
    <name>KivMediaController</name>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_DEVICE_ENCODING</source>
        <translation>장치</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>LAB_STOP_RECORD</source>
        <translation>녹화가 중단됨</translation>
    </message>
    <message>
        <source>LAB_CANT_RECORD_AND_SNAPSHOT</source>
        <translation>동영상을 녹화하거나 스냅샷을 찍을 수 없습니다.</translation>
    </message>
    <message>
        <source>LAB_STOP_STREAM</source>
        <translation>스트리밍이 중단됨</translation>
    </message>
    <message>
        <source>LAB_UNABLE_START_STREAMING</source>
        <translation>스트리밍할 수 없음</translation>
    </message>
</context>
<context>
    <name>PageSetting</name>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_VIDEO_PATH</source>
        <translation>비디오 저장 경로</translation>
    </message>
    <message>
        <source>LAB_CHANGE</source>
        <translation>변경</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_SNAPSHOT_PATH</source>
        <translation>스냅샷 저장 경로</translation>
    </message>
    <message>
        <source>LAB_SENSE_RESOLUTION</source>
        <translation>장면 해상도</translation>
    </message>
    <message>
        <source>LAB_SENSE_FRAMERATE</source>
        <translation>장면 프레임 레이트</translation>
    </message>
    <message>
        <source>LAB_AUTO_SENSE_FRAMERATE</source>
        <translation>자동 설정을 사용하는 것이 좋습니다. 직접 설정한 장면의 해상도와 주파수가 출력 설정값보다 낮으면 화질이 저하됩니다.</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM</source>
        <translation>시스템 기본값 복원</translation>
    </message>
    <message>
        <source>LAB_SETTINGS_RESTORE_SYSTEM_MSG</source>
        <translation>CDN 계정과 스트리밍 설정을 제외한 다른 모든 설정이 시스템 기본값으로 복원됩니다.</translation>
    </message>
    <message>
        <source>LAB_RESET</source>
        <translation>초기화</translation>
    </message>
    <message>
        <source>LAB_YOUTUBE</source>
        <translation>YouTube</translation>
    </message>
    <message>
        <source>LAB_ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>LAB_FACEBOOK</source>
        <translation>Facebook</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE_VER</source>
        <translation>소프트웨어 버전</translation>
    </message>
    <message>
        <source>LAB_SOFTWARE</source>
        <translation>소프트웨어:</translation>
    </message>
    <message>
        <source>LAB_CHECK_UPDATE</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_HELP_AND_SUPPORT</source>
        <translation>도움말 및 제안</translation>
    </message>
    <message>
        <source>LAB_MSG_FAQ</source>
        <translation>소프트웨어 사용 중 문제가 발생하면 다음 링크에서 도움을 받을 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_FAQ</source>
        <translation>자주 묻는 질문</translation>
    </message>
    <message>
        <source>LAB_CONTACT_US</source>
        <translation>기능 개선에 대한 아이디어나 제안이 있으면 언제든지 보내 주세요.</translation>
    </message>
    <message>
        <source>LAB_REPORT</source>
        <translation>문제 및 제안</translation>
    </message>
    <message>
        <source>LAB_IMPROVEMENT</source>
        <translation>사용자 경험 개선 프로그램</translation>
    </message>
    <message>
        <source>LAB_AGREE_IMPROVEMENT</source>
        <translation>Brevant 개선을 위해 익명 사용 데이터 공유에 동의합니다.</translation>
    </message>
    <message>
        <source>LAB_LEARN_MORE</source>
        <translation>자세히 알아보기</translation>
    </message>
    <message>
        <source>LAB_COPYRIGHT</source>
        <translation>Copyright © Brevant Nova. All rights reserved.</translation>
    </message>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_MODE</source>
        <translation>PC 없이 사용</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_MSG_DEV_HOTKEY</source>
        <translation>핫 버튼으로 바로 사용할 수 있는 기능:</translation>
    </message>
    <message>
        <source>LAB_PRESS_ONCE</source>
        <translation>한 번 누르기:</translation>
    </message>
    <message>
        <source>LAB_PRESS_TO_QUIT_AP</source>
        <translation>길게 누르기: Brevant 종료</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_HDCP_DETECT</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_ON</source>
        <translation>켜기</translation>
    </message>
    <message>
        <source>LAB_OFF</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION</source>
        <translation>설정 설명:</translation>
    </message>
    <message>
        <source>LAB_RD47_SETTING_DESCRIPTION_MSG</source>
        <translation>편리한 사용을 위해 핫 버튼 기능을 원하는 대로 설정하세요.</translation>
    </message>
    <message>
        <source>LAB_PC_FREE_SETTING</source>
        <translation>PC 없이 녹화할 때의 설정 조정:</translation>
    </message>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>비디오 소스 설정</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>장치 오디오 상태</translation>
    </message>
    <message>
        <source>LAB_MSG_SOURCE_DECODING_SETTING</source>
        <translation>비디오 소스의 색상과 디코딩 형식을 원하는 대로 설정할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_VIDEO_QUALITY</source>
        <translation>비디오 화질</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_MSG_PC_FREE_SETTING</source>
        <translation>연결이 끊어지지 않도록 장치를 항상 PC 모드로 유지하세요.</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE_VERSION</source>
        <translation>펌웨어 버전</translation>
    </message>
    <message>
        <source>LAB_FIRMWARE</source>
        <translation>펌웨어:</translation>
    </message>
    <message>
        <source>LAB_VIDEO_TITLE</source>
        <translation>비디오</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT</source>
        <translation>비디오 입출력 모드</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_SCALER</source>
        <translation>스케일러</translation>
    </message>
    <message>
        <source>LAB_VIDEO_CONVERT_RELINK</source>
        <translation>다시 연결</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_VIDEO_SETTING_DES01</source>
        <translation>선택한 화질은 장치에서 녹화할 때 적용됩니다.</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>색상 조정</translation>
    </message>
    <message>
        <source>LAB_SET_LED</source>
        <translation>조명</translation>
    </message>
    <message>
        <source>LAB_SET_LED_IFO</source>
        <translation>끄면 장치에 조명 효과나 상태가 표시되지 않습니다.</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>LAB_SET_EFFECT_IFO</source>
        <translation>끄면 장치의 사용 상태가 표시됩니다.</translation>
    </message>
    <message>
        <source>LAB_SET_MODE</source>
        <translation>모드</translation>
    </message>
    <message>
        <source>LAB_SET_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_BRIGHTEST</source>
        <translation>가장 밝게</translation>
    </message>
    <message>
        <source>LAB_SET_FREQUENCY</source>
        <translation>주파수</translation>
    </message>
    <message>
        <source>LAB_FASTEST</source>
        <translation>가장 빠르게</translation>
    </message>
    <message>
        <source>LAB_SET_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_RESTORE_LED_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_DRIVER</source>
        <translation>드라이버:</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>소셜 네트워크 계정</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>시스템 성능 테스트</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>캡처 장치</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_REMOVE</source>
        <translation>제거</translation>
    </message>
</context>
<context>
    <name>LeftbarSetting</name>
    <message>
        <source>LAB_GENERAL</source>
        <translation>일반</translation>
    </message>
    <message>
        <source>LAB_SHARING_ACCOUNT</source>
        <translation>소셜 네트워크 계정</translation>
    </message>
    <message>
        <source>LAB_19_S1_01</source>
        <translation>시스템 성능 테스트</translation>
    </message>
    <message>
        <source>LAB_ABOUT</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_CAPTURE_DEVICE</source>
        <translation>캡처 장치</translation>
    </message>
</context>
<context>
    <name>SettingPage</name>
    <message>
        <source>LAB_AUTO_DETECTION</source>
        <translation>자동 감지</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_LANGUAGE</source>
        <translation>언어</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_TITLE</source>
        <translation>시스템 기본값 복원</translation>
    </message>
    <message>
        <source>LAB_COMFIRM_RESET_TO_DEFAULT_SETTING_DESCRIPTION</source>
        <translation>시스템을 기본값으로 복원하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_TITLE</source>
        <translation>프로그램을 다시 시작하세요.</translation>
    </message>
    <message>
        <source>LAB_RESTART_APP_DESCRIPTION</source>
        <translation>시스템 기본값이 복원되었습니다! 확인을 클릭하여 애플리케이션을 닫은 후 다시 여세요.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_CONFIRM</source>
        <translation>업데이트 확인</translation>
    </message>
    <message>
        <source>LAB_UPDATE_IS_LATEST</source>
        <translation>최신 버전의 소프트웨어를 사용 중입니다.</translation>
    </message>
    <message>
        <source>LAB_DOWNLOAD_UPDATE</source>
        <translation>업데이트 다운로드</translation>
    </message>
    <message>
        <source>Open Directory</source>
        <translation>폴더 열기</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_ON</source>
        <translation>iOS 장치의 콘텐츠를 시청할 수는 있지만 녹화할 수는 없습니다.</translation>
    </message>
    <message>
        <source>LAB_MSG_HDCP_OFF</source>
        <translation>iOS 장치의 무료 콘텐츠를 시청하고 녹화할 수 있습니다.</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_RECORD</source>
        <translation>녹화 시작/중지</translation>
    </message>
    <message>
        <source>LAB_START_OR_STOP_STREAM</source>
        <translation>스트리밍 시작/중지</translation>
    </message>
    <message>
        <source>LAB_TAKE_SNAPSHOT</source>
        <translation>스냅샷 찍기</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_OFF</source>
        <translation>끄기</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_CONSTANT</source>
        <translation>켜짐 유지</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BREATHE</source>
        <translation>맥동</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BREATHE</source>
        <translation>맥동 RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_BLINK</source>
        <translation>깜박임</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_RAINBOW_BLINK</source>
        <translation>깜박임 RGB</translation>
    </message>
    <message>
        <source>LAB_SET_MODE_WAVE</source>
        <translation>스크롤 RGB</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NOT_CHECKED</source>
        <translation>업데이트 서비스에 연결할 수 없어 업데이트를 확인하지 못했습니다. 네트워크 연결을 확인하고 다시 시도하세요.</translation>
    </message>
    <message>
        <source>LAB_UPDATE_NO_SERVICE</source>
        <translation>이 빌드에는 업데이트 서비스가 설정되어 있지 않아 여기에서 업데이트를 확인할 수 없습니다.</translation>
    </message>
</context>
<context>
    <name>DialogRD47RecordInfo</name>
    <message>
        <source>LAB_BITRATE_MAPPING_DESCRIPTION</source>
        <translation>비디오 비트레이트는 해상도에 따라 달라집니다:</translation>
    </message>
    <message>
        <source>LAB_RESOLUTION</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>LAB_TITLE_BITRATE_MAPPING</source>
        <translation>비디오 비트레이트 : GB당 녹화 시간</translation>
    </message>
    <message>
        <source>LAB_OPTIMAL</source>
        <translation>최적</translation>
    </message>
    <message>
        <source>LAB_GOOD</source>
        <translation>좋음</translation>
    </message>
    <message>
        <source>LAB_NORMAL</source>
        <translation>보통</translation>
    </message>
    <message>
        <source>LAB_6_8_MINUTE_GB</source>
        <translation>6.8분 / GB</translation>
    </message>
    <message>
        <source>LAB_9_1_MINUTE_GB</source>
        <translation>9.1분 / GB</translation>
    </message>
    <message>
        <source>LAB_13_7_MINUTE_GB</source>
        <translation>13.7분 / GB</translation>
    </message>
    <message>
        <source>LAB_11_4_MINUTE_GB</source>
        <translation>11.4분 / GB</translation>
    </message>
    <message>
        <source>LAB_17_1_MINUTE_GB</source>
        <translation>17.1분 / GB</translation>
    </message>
    <message>
        <source>LAB_22_8_MINUTE_GB</source>
        <translation>22.8분 / GB</translation>
    </message>
    <message>
        <source>LAB_34_1_MINUTE_GB</source>
        <translation>34.1분 / GB</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>DialogRD47HdcpInfo</name>
    <message>
        <source>LAB_SOFTWARE_SETTING</source>
        <translation>HDCP 감지</translation>
    </message>
    <message>
        <source>LAB_HDCP_ON</source>
        <translation>감지 켜짐</translation>
    </message>
    <message>
        <source>LAB_HDCP_OFF</source>
        <translation>감지 꺼짐</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CONTENT</source>
        <translation>소스 콘텐츠 </translation>
    </message>
    <message>
        <source>LAB_PROTECTED</source>
        <translation>보호됨</translation>
    </message>
    <message>
        <source>LAB_UNPROTECTED</source>
        <translation>보호되지 않음</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_X</source>
        <translation>미리 보기: X</translation>
    </message>
    <message>
        <source>LAB_PREVIEW_O</source>
        <translation>미리 보기: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_O</source>
        <translation>패스스루: O</translation>
    </message>
    <message>
        <source>LAB_PASSTHROUGHT_X</source>
        <translation>패스스루: X</translation>
    </message>
    <message>
        <source>LAB_NOTE_1</source>
        <translation>* 참고 1</translation>
    </message>
    <message>
        <source>LAB_NOTE_2</source>
        <translation>* 참고 2</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_1</source>
        <translation>* 참고 1: 두 기능 모두 iOS 콘텐츠에서 작동합니다.</translation>
    </message>
    <message>
        <source>LAB_NOTE_DESCRIPTION_2</source>
        <translation>* 참고 2: 저작권이 보호된 iOS 콘텐츠는 미리 볼 수 없습니다.</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>DialogRD47VideoSetting</name>
    <message>
        <source>LAB_SOURCE_COLOR</source>
        <translation>비디오 소스 설정</translation>
    </message>
    <message>
        <source>LAB_COLOR</source>
        <translation>색상</translation>
    </message>
    <message>
        <source>LAB_COLOR_ADJUSTMENT</source>
        <translation>색상 조정</translation>
    </message>
    <message>
        <source>LAB_SETTING_SYNC_PC_AND_PCFREE</source>
        <translation>설정은 PC 모드와 PC 없이 사용 모드 모두에 적용됩니다.</translation>
    </message>
    <message>
        <source>LAB_BRIGHTNESS</source>
        <translation>밝기</translation>
    </message>
    <message>
        <source>LAB_CONTRAST</source>
        <translation>대비</translation>
    </message>
    <message>
        <source>LAB_SATURATION</source>
        <translation>채도</translation>
    </message>
    <message>
        <source>LAB_HUE</source>
        <translation>색조</translation>
    </message>
    <message>
        <source>LAB_RESTORE_DEFAULT</source>
        <translation>기본값 복원</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>Dialog</source>
        <translation>대화 상자</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTestStart</name>
    <message>
        <source>LAB_19_START_02</source>
        <translation>컴퓨터의 시스템 성능 확인</translation>
    </message>
    <message>
        <source>LAB_19_START_03</source>
        <translation>지금 시스템 성능 테스트 실행</translation>
    </message>
    <message>
        <source>LAB_19_START_04</source>
        <translation>나가기. 시작 시 시스템 성능 테스트는 나중에 설정에서 실행할 수 있습니다</translation>
    </message>
</context>
<context>
    <name>WidgetSystemTest</name>
    <message>
        <source>LAB_19_P0_01</source>
        <translation>시스템 성능 테스트</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase1</name>
    <message>
        <source>LAB_19_P1_01</source>
        <translation>분석 중…</translation>
    </message>
    <message>
        <source>LAB_19_P1_02</source>
        <translation>시스템 성능 검사가 완료될 때까지 최대 1분 정도 기다려 주세요.</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase7</name>
    <message>
        <source>LAB_19_P7_01</source>
        <translation>시스템 성능 테스트</translation>
    </message>
</context>
<context>
    <name>WidgetTestPhase8</name>
    <message>
        <source>LAB_19_P8_01</source>
        <translation>시스템 성능 테스트</translation>
    </message>
    <message>
        <source>LAB_19_P8_02</source>
        <translation>컴퓨터의 시스템 성능 확인</translation>
    </message>
    <message>
        <source>LAB_19_P8_03</source>
        <translation>최상의 경험을 위해 현재 시스템 성능 분석 결과가 사전 설정값으로 적용됩니다.</translation>
    </message>
</context>
<context>
    <name>WidgetTestTerminated</name>
    <message>
        <source>Test Aborted</source>
        <translation>테스트 중단됨</translation>
    </message>
    <message>
        <source>The test had been terminated because something goes wrong !!</source>
        <translation>문제가 발생하여 테스트가 종료되었습니다!</translation>
    </message>
</context>
<context>
    <name>SystemTestNoticeScreen</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultIntro</name>
    <message>
        <source>LAB_19_P0_02</source>
        <translation>컴퓨터의 시스템 성능 확인</translation>
    </message>
    <message>
        <source>LAB_19_P6_03</source>
        <translation>속도 점수는 Brevant Nova가 분석한 연구 데이터를 바탕으로 계산됩니다.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>분석 시간: </translation>
    </message>
    <message>
        <source>LAB_19_P6_05</source>
        <translation>척도</translation>
    </message>
    <message>
        <source>LAB_19_P6_06</source>
        <translation>문제 없음</translation>
    </message>
    <message>
        <source>LAB_19_P6_07</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>LAB_19_P6_08</source>
        <translation>미흡</translation>
    </message>
</context>
<context>
    <name>WidgetTestResultContent</name>
    <message>
        <source>LAB_19_P0_03</source>
        <translation>캡처 모드</translation>
    </message>
    <message>
        <source>LAB_19_P0_04</source>
        <translation>싱글 모드</translation>
    </message>
    <message>
        <source>LAB_19_P0_05</source>
        <translation>멀티 모드</translation>
    </message>
    <message>
        <source>LAB_19_P0_06</source>
        <translation>스트리밍 화질</translation>
    </message>
    <message>
        <source>LAB_19_P0_07</source>
        <translation>스트리밍 화질</translation>
    </message>
    <message>
        <source>LAB_19_P0_08</source>
        <translation>준비됨</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_1</source>
        <translation>문제 없음</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_2</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>LAB_19_P6_14_3</source>
        <translation>미흡</translation>
    </message>
</context>
<context>
    <name>WidgetTestReport</name>
    <message>
        <source>LAB_19_P7_03</source>
        <translation>해상도</translation>
    </message>
    <message>
        <source>LAB_19_P7_09</source>
        <translation>모드 유형</translation>
    </message>
    <message>
        <source>LAB_19_P7_10</source>
        <translation>싱글</translation>
    </message>
    <message>
        <source>LAB_19_P7_11</source>
        <translation>멀티</translation>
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
        <translation>시스템 성능 테스트</translation>
    </message>
    <message>
        <source>LAB_19_S1_03</source>
        <translation>성능</translation>
    </message>
    <message>
        <source>LAB_19_S1_05</source>
        <translation>시스템 성능 테스트 시작</translation>
    </message>
    <message>
        <source>LAB_19_S1_06</source>
        <translation>시스템 성능 테스트 기록</translation>
    </message>
    <message>
        <source>LAB_19_S1_07</source>
        <translation>시스템 성능 테스트에 대한 자세한 정보입니다.</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_1</source>
        <translation>문제 없음</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_2</source>
        <translation>양호</translation>
    </message>
    <message>
        <source>LAB_19_S1_14_3</source>
        <translation>미흡</translation>
    </message>
    <message>
        <source>LAB_19_S1_24</source>
        <translation>최적화 제안</translation>
    </message>
    <message>
        <source>LAB_19_S1_25</source>
        <translation>이러한 최적화 제안을 따르면 페이지 로딩 속도가 빨라집니다.</translation>
    </message>
    <message>
        <source>LAB_19_P6_04</source>
        <translation>분석 시간: </translation>
    </message>
</context>
<context>
    <name>WidgetSystemUntested</name>
    <message>
        <source>LAB_19_S2_02</source>
        <translation>시스템 성능 테스트</translation>
    </message>
    <message>
        <source>LAB_19_S2_05</source>
        <translation>시스템 성능 테스트 시작</translation>
    </message>
    <message>
        <source>LAB_19_S2_06</source>
        <translation>시스템 성능 테스트 기록</translation>
    </message>
    <message>
        <source>LAB_19_S2_07</source>
        <translation>시스템 성능 테스트에 대한 자세한 정보입니다.</translation>
    </message>
    <message>
        <source>LAB_19_S2_08</source>
        <translation>테스트하지 않아 테스트 기록이 없습니다</translation>
    </message>
    <message>
        <source>LAB_19_S2_09</source>
        <translation>최적화 제안</translation>
    </message>
    <message>
        <source>LAB_19_S2_10</source>
        <translation>이러한 최적화 제안을 따르면 페이지 로딩 속도가 빨라집니다.</translation>
    </message>
    <message>
        <source>LAB_19_S2_11</source>
        <translation>테스트하지 않아 최적화 제안이 없습니다</translation>
    </message>
</context>
<context>
    <name>DevicePickerForm</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogListAddVideoDevice</name>
    <message>
        <source>LAB_ADD_VIDEO_DEVICE</source>
        <translation>비디오 장치 추가</translation>
    </message>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>오디오 입력 추가</translation>
    </message>
</context>
<context>
    <name>DialogListAddAudioInput</name>
    <message>
        <source>LAB_ADD_AUDIO_INPUT</source>
        <translation>오디오 입력 추가</translation>
    </message>
    <message>
        <source>LAB_NO_AUDIO_INPUT_TO_ADD</source>
        <translation>추가할 오디오 입력이 없습니다.</translation>
    </message>
</context>
<context>
    <name>KivLeastSourceDialog</name>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>DialogVoiceMixer</name>
    <message>
        <source>LAB_AUDIO_MIXER</source>
        <translation>오디오 믹싱 제어</translation>
    </message>
    <message>
        <source>LAB_CLOSE</source>
        <translation>닫기</translation>
    </message>
    <message>
        <source>LAB_EXTERNAL_AUDIO</source>
        <translation>외부 오디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_CAPTURE</source>
        <translation>오디오</translation>
    </message>
    <message>
        <source>LAB_AUDIO_LATENCY</source>
        <translation>오디오 지연 (ms)</translation>
    </message>
    <message>
        <source>LAB_SOURCE</source>
        <translation>소스</translation>
    </message>
    <message>
        <source>LAB_TIP_INFORMATION</source>
        <translation>정보</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_GROUP</source>
        <translation>오디오 소스를 카테고리로 묶어 볼륨을 함께 조절합니다.</translation>
    </message>
    <message>
        <source>LAB_MSG_AUDIO_CROUP_TUTORIAL</source>
        <translation>사용 방법:
소스를 길게 누른 채 다른 카테고리로 끌어 놓으세요.</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE</source>
        <translation>소스 삭제</translation>
    </message>
    <message>
        <source>LAB_DELETE_SOURCE_CONTENT</source>
        <translation>소스를 삭제하시겠습니까?</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>오디오 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_MUTE</source>
        <translation>외부 오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_EXTDEVICE_UNMUTE</source>
        <translation>외부 오디오 음소거 해제</translation>
    </message>
</context>
<context>
    <name>WidgetRD47VolumeControl</name>
    <message>
        <source>LAB_TIP_ADVANCED_SETTING</source>
        <translation>고급 설정</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_MUTE</source>
        <translation>장치 미리 보기 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>장치 미리 보기 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>장치가 제거됨</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>장치가 제대로 연결되어 있는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>DialogAddChatRoom</name>
    <message>
        <source>LAB_ADD_CHAT_ROOM</source>
        <translation>채팅방 편집</translation>
    </message>
    <message>
        <source>LAB_TITLE</source>
        <translation>제목</translation>
    </message>
    <message>
        <source>LAB_ADJUST_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_SOURCE_CHATROOM_STYLE</source>
        <translation>스타일</translation>
    </message>
    <message>
        <source>LAB_WIDTH</source>
        <translation>너비</translation>
    </message>
    <message>
        <source>LAB_HEIGHT</source>
        <translation>높이</translation>
    </message>
    <message>
        <source>LAB_LEFT</source>
        <translation>왼쪽</translation>
    </message>
    <message>
        <source>LAB_TOP</source>
        <translation>위쪽</translation>
    </message>
    <message>
        <source>LAB_CHAT_ROOM_THEMES</source>
        <translation>채팅방 테마</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>DialogEditChatRoomSetting</name>
    <message>
        <source>LAB_SOURCE_CHATROOM_CHATROOM_EDIT</source>
        <translation>채팅방 편집</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_ENABLE_KLAB_CHATROOM_KEWORD_EFEYWORD</source>
        <translation>키워드 효과</translation>
    </message>
    <message>
        <source>LAB_TIP_ADD</source>
        <translation>추가</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
</context>
<context>
    <name>WidgetEditKeywords</name>
    <message>
        <source>LAB_CHATROOM_EFFECT</source>
        <translation>효과</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_KEWORD</source>
        <translation>키워드</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_PREVIEW</source>
        <translation>미리 보기</translation>
    </message>
    <message>
        <source>LAB_TIP_DELETE</source>
        <translation>삭제</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_POSITION</source>
        <translation>위치</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_RANDOM</source>
        <translation>무작위</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_LEFT</source>
        <translation>왼쪽 위</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_MID</source>
        <translation>가운데 위</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_UP_RIGHT</source>
        <translation>오른쪽 위</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_LEFT</source>
        <translation>왼쪽 가운데</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_MID</source>
        <translation>가운데</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_MID_RIGHT</source>
        <translation>오른쪽 가운데</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_LEFT</source>
        <translation>왼쪽 아래</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_MID</source>
        <translation>가운데 아래</translation>
    </message>
    <message>
        <source>LAB_CHATROOM_P_DOWN_RIGHT</source>
        <translation>오른쪽 아래</translation>
    </message>
</context>
<context>
    <name>DialogVideoEffects</name>
    <message>
        <source>LAB_CHATROOM_EFFECTS_LIB</source>
        <translation>효과 라이브러리</translation>
    </message>
</context>
<context>
    <name>DialogRd47AudioControl</name>
    <message>
        <source>LAB_DEVICE_AUDIO_SETTING</source>
        <translation>장치 오디오 설정</translation>
    </message>
    <message>
        <source>LAB_DEVICE_AUDIO_STATE</source>
        <translation>장치 오디오 상태</translation>
    </message>
    <message>
        <source>LAB_HDMI_LR_IN</source>
        <translation>HDMI / 컨트롤러 입력</translation>
    </message>
    <message>
        <source>LAB_HEADSET_TYPE</source>
        <translation>헤드셋 유형</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE</source>
        <translation>헤드폰</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE</source>
        <translation>마이크</translation>
    </message>
    <message>
        <source>LAB_SYNC_PC_AND_PCFREE</source>
        <translation>장치 오디오 설정은 PC 모드와 PC 없이 사용 모드 모두에 적용됩니다.</translation>
    </message>
    <message>
        <source>LAB_FAQ_PS4</source>
        <translation>PS4 오디오 설정</translation>
    </message>
    <message>
        <source>LAB_HEADSET_NOT_EXIST</source>
        <translation>헤드셋이 감지되지 않음</translation>
    </message>
    <message>
        <source>LAB_HEADSET_MUTE</source>
        <translation>헤드셋 음소거됨</translation>
    </message>
    <message>
        <source>LAB_MICROPHONE_MUTE</source>
        <translation>마이크 음소거됨</translation>
    </message>
    <message>
        <source>LAB_HEADPHONE_MUTE</source>
        <translation>헤드폰 음량 최소</translation>
    </message>
    <message>
        <source>LAB_HEADSET_EXIST</source>
        <translation>헤드셋 연결됨</translation>
    </message>
    <message>
        <source>LAB_HDMI_NOT_EXIST</source>
        <translation>HDMI 소스가 감지되지 않음</translation>
    </message>
    <message>
        <source>LAB_HDMI_EXIST</source>
        <translation>HDMI 소스 연결됨</translation>
    </message>
    <message>
        <source>LAB_HDMI_MUTE</source>
        <translation>HDMI 음량 최소</translation>
    </message>
    <message>
        <source>LAB_LR_NOT_EXIST</source>
        <translation>컨트롤러가 감지되지 않음</translation>
    </message>
    <message>
        <source>LAB_LR_MUTE</source>
        <translation>컨트롤러 음량 최소</translation>
    </message>
    <message>
        <source>LAB_LR_EXIST</source>
        <translation>컨트롤러 연결됨</translation>
    </message>
    <message>
        <source>LAB_OK</source>
        <translation>확인</translation>
    </message>
    <message>
        <source>LAB_CANCEL</source>
        <translation>취소</translation>
    </message>
</context>
<context>
    <name>WidgetAudioSourceVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_UNMUTE</source>
        <translation>오디오 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>장치 미리 보기 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>장치가 제거됨</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>장치가 제대로 연결되어 있는지 확인하세요.</translation>
    </message>
</context>
<context>
    <name>WidgetVideoVolumeControl</name>
    <message>
        <source>LAB_TIP_AUDIO_CAPDEVICE_MUTE</source>
        <translation>오디오 음소거</translation>
    </message>
    <message>
        <source>LAB_TIP_AUDIO_PREVIEW_UNMUTE</source>
        <translation>장치 미리 보기 음소거 해제</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST</source>
        <translation>장치가 제거됨</translation>
    </message>
    <message>
        <source>LAB_MSG_DEVICE_NOT_EXIST_EX</source>
        <translation>장치가 제대로 연결되어 있는지 확인하세요.</translation>
    </message>
</context>
</TS>
