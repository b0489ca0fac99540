#pragma once

class KivoNicoNico;

// The one Niconico framework object of the process, created before main and never released.
extern KivoNicoNico* nicoNico;

// Hands the account (Latin-1 bytes) to the framework, which forgets any earlier address.
void setNiconicoUserInfo(char* mail, char* password);
// The publish address and stream name as UTF-8, valid until the next call of the same function;
// empty when the sign-in failed or did not answer in time.
const char* getNiconicoRtmpUrl();
const char* getNiconicoStreamKey();

// How long the GUI thread waits for one framework answer (15 s unless changed).
void setNiconicoReplyTimeLimit(int milliseconds);
