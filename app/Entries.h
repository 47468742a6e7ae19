#pragma once
// The native entries the host calls, as plain C++ functions. The JNI exports
// (backends/android) and the C++ hosts (hosts/) forward to these. All run on the host's
// render thread, never concurrently with each other.
#include <string>

void nativeInit(int width, int height);
void nativeRender();
void nativeOnPause();
void nativeOnResume();
void nativeTouchesBegin(int id, float x, float y);
void nativeTouchesEnd(int id, float x, float y);
void nativeTouchesMove(const int* ids, const float* xs, const float* ys, int count);
void nativeTouchesCancel(const int* ids, const float* xs, const float* ys, int count);
bool nativeKeyDown(int keyCode);
void nativeInsertText(const char* text);
void nativeDeleteBackward();
// Null: the library takes no text input.
const char* nativeGetContentText();
void swapBuffers();
// The answers of the custom alert box (host activity class).
void nativeOnCustomDialogBtnOK();
void nativeOnCustomDialogBtnCancel();

void initConst();
void initGame(void* unused);
void initData();

// The host bitmap class's report after it created a padded texture (createNPOTBitmapImage).
// Implemented with the textures; exported by the JNI binding for the bitmap class.
void nativeGenerateTexture(int texWidth, int texHeight, int width, int height, int texId);

// Registration groups of initData: strips, picture-set copies and per-background
// definitions; the level cards; the sound table.
void addEntity();
void addLevels();
void initSound();
