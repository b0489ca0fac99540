#pragma once

// The decryption calls of the sticker files, on OpenSSL: AES-128-CBC with PKCS#7 padding, the
// file being a 16-byte IV followed by the cipher text, as the engine's enciphered files are.
// Every call returns 0 on success.
extern "C" {
int initKivAesCrypto(void** context, const unsigned char* key, int keyLength);
// The plain bytes are handed back in a buffer that the caller releases with freeKivCrypto.
int decryptKivAes(void* context, const unsigned char* data, int length, unsigned char** plain, int* plainLength);
int unInitKivAesCrypto(void* context);
void freeKivCrypto(void* buffer);
}
