// The native entries: start-up and GL context re-creation, the frame, touches, keys,
// pause and resume, the custom alert answers.
#include "app/Entries.h"

#include <GLES/gl.h>

#include <climits>
#include <cmath>

#include "app/Application.h"
#include "engine/Director.h"
#include "engine/Globals.h"
#include "engine/QuadRenderer.h"
#include "engine/TextManager.h"
#include "engine/Texture.h"
#include "engine/services/HostTextRasterizer.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "game/states/StateManager.h"

using namespace Zem;

namespace {

const char* const TAG = "main";

// One slot per host pointer id 0-4: the last converted point and the one before it.
struct TouchSlot {
    bool used = false;
    Vector2 point;
    Vector2 previous;
};
TouchSlot s_slots[5];

TouchSlot* slotFor(int id) { return (id >= 0 && id < 5) ? &s_slots[id] : nullptr; }

// Truncation toward zero, held within the int range; a point that is not a number (a host
// value, or a surface of size 0) gives 0 instead of an undefined conversion.
int truncateToInt(float v) {
    if (std::isnan(v)) return 0;
    if (v >= 2147483648.0f) return INT_MAX;
    if (v <= -2147483648.0f) return INT_MIN;
    return static_cast<int>(v);
}

// Surface pixels (origin top-left) to integer design units (origin bottom-left).
Vector2 convertTouch(float x, float y, int& outX, int& outY) {
    float px = x, py = y;
    if (Director* director = Director::getSingletonPtr()) director->convertToDesign(x, y, px, py);
    outX = truncateToInt(px);
    outY = truncateToInt(phoneSize.y - py);
    return Vector2(px, phoneSize.y - py);
}

void drainGLErrors(const char* call) {
    for (GLenum e = glGetError(); e != GL_NO_ERROR; e = glGetError())
        platformLog(LogPriority::Info, TAG, "after %s() glError (0x%x)\n", call, e);
}

}  // namespace

void nativeInit(int width, int height) {
    Director* director = Director::create();
    if (!director->hasGLView()) {
        director->setFrameSize(width, height);
        initConst();
        director->createGLView(static_cast<int>(phoneSize.x), static_cast<int>(phoneSize.y));
        Application::create()->run();
        platformLog(LogPriority::Debug, TAG, "Create");
        return;
    }
    // The host re-created its GL context: game state is intact, GL objects are not.
    // The quad renderer's record of GL state described the lost context.
    if (QuadRenderer* quads = QuadRenderer::getSingletonPtr()) quads->resetStateCache();
    if (TextureManager* textures = TextureManager::getSingletonPtr()) textures->reloadAllTexture();
    if (TextManager* texts = TextManager::getSingletonPtr()) texts->reloadAllTexture();
    director->setDefaultGLState();
    // The fresh context also lacks the fixed state of start-up (texturing, alpha reference,
    // client arrays, sprite quad) that the quad renderer relies on.
    if (QuadRenderer* quads = QuadRenderer::getSingletonPtr()) quads->restoreGLState();
    platformLog(LogPriority::Debug, TAG, "Reset");
}

namespace {

void drawFrame(bool advance) {
    glPushMatrix();
    drainGLErrors("glPushMatrix");
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    drainGLErrors("glClearColor");
    glClearStencil(0);
    drainGLErrors("glClearStencil");
    glClear(GL_COLOR_BUFFER_BIT | GL_STENCIL_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    drainGLErrors("glClear");
    if (StateManager* states = StateManager::getSingletonPtr()) {
        if (advance) states->update(animationInterval);
        states->render();
    }
    glPopMatrix();
    drainGLErrors("glPopMatrix");
}

}  // namespace

void nativeRender() { drawFrame(true); }

void nativeRedraw() { drawFrame(false); }

void nativeOnPause() {
    if (Application* app = Application::getSingletonPtr()) app->applicationDidEnterBackground();
}

void nativeOnResume() {
    if (Application* app = Application::getSingletonPtr()) app->applicationWillEnterForeground();
}

void nativeTouchesBegin(int id, float x, float y) {
    TouchSlot* slot = slotFor(id);
    if (!slot || slot->used) {
        platformLog(LogPriority::Debug, TAG, "Beginnig touches with id: %d error", id);
        return;
    }
    platformLog(LogPriority::Debug, TAG, "Beginning touches with id: %d, x=%f, y=%f", id, x, y);
    int dx, dy;
    slot->point = slot->previous = convertTouch(x, y, dx, dy);
    slot->used = true;
    if (StateManager* states = StateManager::getSingletonPtr()) states->onTouchDown(dx, dy);
}

void nativeTouchesEnd(int id, float x, float y) {
    TouchSlot* slot = slotFor(id);
    if (!slot || !slot->used) {
        platformLog(LogPriority::Debug, TAG, "Ending touches with id: %d error", id);
        return;
    }
    platformLog(LogPriority::Debug, TAG, "Ending touches with id: %d, x=%f, y=%f", id, x, y);
    int dx, dy;
    convertTouch(x, y, dx, dy);
    *slot = TouchSlot();
    if (StateManager* states = StateManager::getSingletonPtr()) states->onTouchUp(dx, dy);
}

void nativeTouchesMove(const int* ids, const float* xs, const float* ys, int count) {
    for (int i = 0; i < count; ++i) {
        platformLog(LogPriority::Debug, TAG, "Moving touches with id: %d, x=%f, y=%f", ids[i], xs[i], ys[i]);
        TouchSlot* slot = slotFor(ids[i]);
        if (!slot || !slot->used) {
            platformLog(LogPriority::Debug, TAG, "Moving touches with id: %d error", ids[i]);
            return;
        }
        int dx, dy;
        slot->previous = slot->point;
        slot->point = convertTouch(xs[i], ys[i], dx, dy);
        if (StateManager* states = StateManager::getSingletonPtr()) states->onTouchMove(dx, dy);
    }
}

void nativeTouchesCancel(const int*, const float*, const float*, int) {}

bool nativeKeyDown(int keyCode) {
    if (keyCode == 4) {
        if (Application* app = Application::getSingletonPtr()) app->onBackKeyDown();
    }
    return false;
}

void nativeInsertText(const char*) {}
void nativeDeleteBackward() {}
const char* nativeGetContentText() { return nullptr; }

void swapBuffers() { Director::present(); }

void nativeGenerateTexture(int texWidth, int texHeight, int width, int height, int texId) {
    Zem::reportGeneratedTexture(texWidth, texHeight, width, height, texId);
}

void nativeInitTextBitmap(int width, int height, const unsigned char* rgba, size_t length, int textWidth,
                          int textHeight) {
    Zem::HostTextRasterizer::deliver(width, height, rgba, length, textWidth, textHeight);
}

void nativeOnCustomDialogBtnOK() {
    platformLog(LogPriority::Debug, TAG, "nativeOnCustomDialogBtnOK");
    answerAlertViewBox(1);
}

void nativeOnCustomDialogBtnCancel() {
    platformLog(LogPriority::Debug, TAG, "nativeOnCustomDialogBtnCancel");
    answerAlertViewBox(0);
}
