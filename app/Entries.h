#pragma once
// The native entries the host calls, as plain C++ functions. The JNI exports
// (backends/android) and the C++ hosts (hosts/) forward to these. All run on the host's
// render thread, never concurrently with each other.
#include <cstddef>
#include <string>

void nativeInit(int width, int height);
void nativeRender();
// Draws the current frame again without advancing the game (for a host's screenshot of a
// frame it has already presented).
void nativeRedraw();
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
// Exported by the JNI binding for the bitmap class.
void nativeGenerateTexture(int texWidth, int texHeight, int width, int height, int texId);
// The host's answer to createTextBitmapAddColor, from inside that call (the rules are
// HostTextRasterizer::deliver's). Exported by the JNI binding as the bitmap class's static
// native nativeInitTextBitmap(int width, int height, byte[] rgba, int textWidth, int textHeight).
void nativeInitTextBitmap(int width, int height, const unsigned char* rgba, size_t length, int textWidth,
                          int textHeight);

// Registration groups of initData: strips, picture-set copies and per-background
// definitions; the level cards; the sound table.
void addEntity();
void addLevels();
void initSound();
