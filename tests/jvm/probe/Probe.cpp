// The JVM tests' native helper, loaded next to libspyglade.so and linked against it: it
// gives the Java side an offscreen GL context on the calling thread, lets it reach the
// library's host calls (the game code that will make them is not all written, or not easy to
// steer from Java), and captures the library's log. Every host call made here goes through the
// library's own JNI host bridge to the Java host classes.
#include <dlfcn.h>
#include <jni.h>

#include <GLES/gl.h>

#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "backends/headless/HeadlessGL.h"
#include "engine/services/EngineHost.h"
#include "engine/services/Platform.h"
#include "engine/services/Services.h"
#include "engine/services/TextRasterizer.h"
#include "net/MultiPlayerMatchKit.h"
#include "net/VersusMessages.h"
#include "platform/HostMethods.h"
#include "platform/HostPlatform.h"
#include "tests/support/FakeVersusWorld.h"

using namespace Zem;

namespace {

std::unique_ptr<HeadlessGL> s_gl;

// Forwards to the library's own sink and keeps every line as "tag|text".
class CaptureSink : public ILogSink {
public:
    explicit CaptureSink(ILogSink* next) : m_next(next) {}
    void write(LogPriority priority, const char* tag, const char* text) override {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_lines.push_back(std::string(tag) + "|" + text);
        }
        if (m_next) m_next->write(priority, tag, text);
    }
    std::vector<std::string> take() {
        std::lock_guard<std::mutex> lock(m_mutex);
        return std::move(m_lines);
    }

private:
    ILogSink* m_next;
    std::mutex m_mutex;
    std::vector<std::string> m_lines;
};
std::unique_ptr<CaptureSink> s_capture;

std::unique_ptr<ZemTest::FakeVersusWorld> s_versusWorld;

int s_alertAnswer = -1;
void rememberAnswer(int answer) { s_alertAnswer = answer; }

// "WxH text TWxTH first R,G,B,A" of the bitmap the text service made, "" without one.
std::string rasterise(const std::string& text) {
    TextBitmap bitmap;
    if (!services().text || !services().text->createTextBitmapAddColor(text, "custom", 12, 255, 0, 0, 0x11, 0, 0, 0,
                                                                       bitmap))
        return std::string();
    char buf[96];
    std::snprintf(buf, sizeof buf, "%dx%d text %dx%d first %d,%d,%d,%d", bitmap.width, bitmap.height,
                  bitmap.textWidth, bitmap.textHeight, bitmap.rgba[0], bitmap.rgba[1], bitmap.rgba[2],
                  bitmap.rgba[3]);
    return buf;
}

std::string yes(bool b) { return b ? "true" : "false"; }
std::string num(int i) { return std::to_string(i); }

// One host method of the library per entry, called with fixed arguments; the result as text
// ("" for void methods). The Java side holds the matching expectations.
const std::map<std::string, std::function<std::string()>>& hostCases() {
    static const std::map<std::string, std::function<std::string()>> cases = {
        {"getConfigString", [] { return getConfigString("music"); }},
        {"saveConfigString", [] { HostApi::saveConfigString("music", "off"); return std::string(); }},
        {"getConfigInt", [] { return num(HostApi::getConfigInt("coins")); }},
        {"saveConfigInt", [] { HostApi::saveConfigInt("coins", -75); return std::string(); }},
        {"getDeviceId", [] { return HostApi::getDeviceId(); }},
        {"showGameCenterDashBoard", [] { HostApi::showGameCenterDashBoard(); return std::string(); }},
        {"showLeaderBoard", [] { HostApi::showLeaderBoard(); return std::string(); }},
        {"showRewardWall", [] { HostApi::showRewardWall(); return std::string(); }},
        {"customRate", [] { HostApi::customRate(); return std::string(); }},
        {"summitScore", [] { HostApi::summitScore("endless", 98765); return std::string(); }},
        {"unlockAchievement", [] { HostApi::unlockAchievement("12"); return std::string(); }},
        {"sendMail", [] { HostApi::sendMail("to@example.org", "subject", "body"); return std::string(); }},
        {"serviceGotoURL", [] { HostApi::serviceGotoURL("http://example.org/a?b=c"); return std::string(); }},
        {"showAds", [] { return yes(HostApi::showAds(7)); }},
        {"showVTimeAds", [] { return yes(HostApi::showVTimeAds(8)); }},
        {"isWideScreen", [] { return yes(HostApi::isWideScreen()); }},
        {"shouldHaveWeibo", [] { return yes(HostApi::shouldHaveWeibo()); }},
        {"shouldHaveWeiboInGame", [] { return yes(HostApi::shouldHaveWeiboInGame()); }},
        {"is91Market", [] { return yes(HostApi::is91Market()); }},
        {"isTemp91", [] { return yes(HostApi::isTemp91()); }},
        {"isQQ", [] { return yes(HostApi::isQQ()); }},
        {"isCMCC", [] { return yes(HostApi::isCMCC()); }},
        {"isCMCCEnableMusic", [] { return yes(HostApi::isCMCCEnableMusic()); }},
        {"enableVTimeAds", [] { return yes(HostApi::enableVTimeAds()); }},
        {"isCoverWithWall", [] { return yes(HostApi::isCoverWithWall()); }},
        {"enableMultiplayer", [] { return yes(HostApi::enableMultiplayer()); }},
        {"isRewardAvaliable", [] { return yes(HostApi::isRewardAvaliable()); }},
        {"isSPAds", [] { return yes(HostApi::isSPAds()); }},
        {"isDoneSomething", [] { return yes(HostApi::isDoneSomething(2)); }},
        {"startStoreView", [] { HostApi::startStoreView(3); return std::string(); }},
        {"startStoreViewWithItemId", [] { HostApi::startStoreViewWithItemId(17); return std::string(); }},
        {"startPlayerView", [] { HostApi::startPlayerView(1); return std::string(); }},
        {"startFirstView", [] { HostApi::startFirstView(); return std::string(); }},
        {"showExitAlert", [] { HostApi::showExitAlert(); return std::string(); }},
        {"exitGame", [] { HostApi::exitGame(); return std::string(); }},
        {"getRemoteCoin", [] { HostApi::getRemoteCoin(); return std::string(); }},
        {"qqInvite", [] { HostApi::qqInvite(); return std::string(); }},
        {"omWeixin", [] { HostApi::omWeixin(); return std::string(); }},
        {"getWXReward", [] { HostApi::getWXReward(); return std::string(); }},
        {"onCMCCMoreGame", [] { HostApi::onCMCCMoreGame(); return std::string(); }},
        {"enter91BBS", [] { HostApi::enter91BBS(); return std::string(); }},
        {"feedback91", [] { HostApi::feedback91(); return std::string(); }},
        {"show91ToolBar", [] { HostApi::show91ToolBar(); return std::string(); }},
        {"hide91ToolBar", [] { HostApi::hide91ToolBar(); return std::string(); }},
        {"show91Pause", [] { HostApi::show91Pause(); return std::string(); }},
        {"onRecordChange", [] { HostApi::onRecordChange(9); return std::string(); }},
        {"initPelo", [] { HostApi::initPelo(); return std::string(); }},
        {"cancelPelo", [] { HostApi::cancelPelo(); return std::string(); }},
        {"leavePelo", [] { HostApi::leavePelo(); return std::string(); }},
        {"enableOnlineVS", [] { return yes(HostApi::enableOnlineVS()); }},
        {"sendProtocol", [] { HostApi::sendProtocol({0, 1, 0xfe, 0x7f, 0x80}); return std::string(); }},
        {"submit", [] { HostApi::submit(3, 1.5f, true, -4, 2.25f, false); return std::string(); }},
        {"logEvent", [] { HostApi::logEvent("NewPlayer"); return std::string(); }},
        {"logEventWithLabelAndAcc", [] { HostApi::logEventWithLabelAndAcc("Buy_item_eye", "store", 2); return std::string(); }},
        {"addParam", [] { HostApi::addParam("skillId", "5"); return std::string(); }},
        {"logParam", [] { HostApi::logParam("update_skill"); return std::string(); }},
        {"analyticGetConfigString", [] { return HostApi::analyticGetConfigString("SPLevel"); }},
        {"share", [] { HostApi::share("我的分数", "/data/shot.png", 1); return std::string(); }},
        {"getIsSupportNPOT", [] { return yes(HostApi::getIsSupportNPOT()); }},
        {"showCustomMessageBox", [] { HostApi::showCustomMessageBox("Title", "Message", "OK", "Cancel", 1); return std::string(); }},
        {"getScale", [] { return num(HostApi::getScale()); }},
        {"createNPOTBitmapImage", [] { HostApi::createNPOTBitmapImage("ui/menu.png"); return std::string(); }},
        {"createTextBitmapAddColor",
         [] { HostApi::createTextBitmapAddColor("Hi", "custom", 12, 255, 128, 0, 1, 100, 20, 0); return std::string(); }},
        // Platform functions of the library that end in a host call of the engine side.
        {"showSimpleAlertView", [] { showSimpleAlertView("简单"); return std::string(); }},
        // The text service of the library: the host's bitmap class draws and hands the bitmap back.
        {"rasteriseText", [] { return rasterise("文字"); }},
    };
    return cases;
}

jbyteArray toBytes(JNIEnv* env, const std::string& s) {
    jbyteArray a = env->NewByteArray(static_cast<jsize>(s.size()));
    if (a) env->SetByteArrayRegion(a, 0, static_cast<jsize>(s.size()), reinterpret_cast<const jbyte*>(s.data()));
    return a;
}

std::string fromJava(JNIEnv* env, jstring s) {
    if (!s) return std::string();
    const char* c = env->GetStringUTFChars(s, nullptr);
    std::string out(c ? c : "");
    if (c) env->ReleaseStringUTFChars(s, c);
    return out;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_org_tarvel_zemtest_Probe_createGL(JNIEnv*, jclass, jint width, jint height) {
    if (!s_gl) s_gl = std::make_unique<HeadlessGL>();
    if (!s_gl->create(width, height)) {
        std::fprintf(stderr, "probe: %s\n", s_gl->error().c_str());
        return JNI_FALSE;
    }
    return JNI_TRUE;
}

JNIEXPORT void JNICALL Java_org_tarvel_zemtest_Probe_destroyGL(JNIEnv*, jclass) {
    if (s_gl) s_gl->destroyContext();
}

JNIEXPORT void JNICALL Java_org_tarvel_zemtest_Probe_clearGL(JNIEnv*, jclass, jfloat r, jfloat g, jfloat b,
                                                            jfloat a) {
    glClearColor(r, g, b, a);
    glClear(GL_COLOR_BUFFER_BIT);
}

// RGBA of one pixel, y from the top row, as 0xRRGGBBAA.
JNIEXPORT jint JNICALL Java_org_tarvel_zemtest_Probe_pixel(JNIEnv*, jclass, jint x, jint y) {
    if (!s_gl || !s_gl->isCurrent()) return 0;
    unsigned char p[4] = {0, 0, 0, 0};
    glReadPixels(x, s_gl->height() - 1 - y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, p);
    return static_cast<jint>((unsigned(p[0]) << 24) | (unsigned(p[1]) << 16) | (unsigned(p[2]) << 8) | p[3]);
}

// Whether libspyglade.so, already loaded by the VM, exports `symbol`.
JNIEXPORT jboolean JNICALL Java_org_tarvel_zemtest_Probe_exports(JNIEnv* env, jclass, jstring library,
                                                                jstring symbol) {
    void* handle = dlopen(fromJava(env, library).c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (!handle) return JNI_FALSE;
    bool found = dlsym(handle, fromJava(env, symbol).c_str()) != nullptr;
    dlclose(handle);
    return found ? JNI_TRUE : JNI_FALSE;
}

JNIEXPORT void JNICALL Java_org_tarvel_zemtest_Probe_captureLog(JNIEnv*, jclass) {
    if (s_capture) return;
    s_capture = std::make_unique<CaptureSink>(services().log);
    services().log = s_capture.get();
}

JNIEXPORT jobjectArray JNICALL Java_org_tarvel_zemtest_Probe_takeLog(JNIEnv* env, jclass) {
    std::vector<std::string> lines = s_capture ? s_capture->take() : std::vector<std::string>();
    jclass bytesClass = env->FindClass("[B");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(lines.size()), bytesClass, nullptr);
    for (size_t i = 0; out && i < lines.size(); ++i) {
        jbyteArray b = toBytes(env, lines[i]);
        env->SetObjectArrayElement(out, static_cast<jsize>(i), b);
        env->DeleteLocalRef(b);
    }
    env->DeleteLocalRef(bytesClass);
    return out;
}

// Runs one host method of the library; its result as UTF-8 bytes, or null for an unknown
// name. A Java exception left pending by the library is cleared and reported as "PENDING".
JNIEXPORT jbyteArray JNICALL Java_org_tarvel_zemtest_Probe_callHost(JNIEnv* env, jclass, jstring name) {
    auto it = hostCases().find(fromJava(env, name));
    if (it == hostCases().end()) return nullptr;
    std::string result = it->second();
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        result = "PENDING";
    }
    return toBytes(env, result);
}

// The names callHost knows.
JNIEXPORT jobjectArray JNICALL Java_org_tarvel_zemtest_Probe_hostCaseNames(JNIEnv* env, jclass) {
    jclass stringClass = env->FindClass("java/lang/String");
    jobjectArray out = env->NewObjectArray(static_cast<jsize>(hostCases().size()), stringClass, nullptr);
    jsize i = 0;
    for (const auto& c : hostCases()) {
        jstring s = env->NewStringUTF(c.first.c_str());
        env->SetObjectArrayElement(out, i++, s);
        env->DeleteLocalRef(s);
    }
    env->DeleteLocalRef(stringClass);
    return out;
}

// A round trip of UTF-8 text: saveConfigString(key, value), then getConfigString(key); the
// answer as UTF-8 bytes.
JNIEXPORT jbyteArray JNICALL Java_org_tarvel_zemtest_Probe_configRoundTrip(JNIEnv* env, jclass, jbyteArray key,
                                                                          jbyteArray value) {
    auto text = [env](jbyteArray a) {
        std::string s(static_cast<size_t>(env->GetArrayLength(a)), '\0');
        env->GetByteArrayRegion(a, 0, static_cast<jsize>(s.size()), reinterpret_cast<jbyte*>(&s[0]));
        return s;
    };
    std::string k = text(key);
    HostApi::saveConfigString(k, text(value));
    return toBytes(env, HostApi::getConfigString(k));
}

// `count` rounds of string, byte-array and mixed-argument host calls inside this one native
// call; the number of rounds whose answers were right.
JNIEXPORT jint JNICALL Java_org_tarvel_zemtest_Probe_callLoop(JNIEnv*, jclass, jint count) {
    int right = 0;
    for (int i = 0; i < count; ++i) {
        std::string key = "k" + std::to_string(i);
        HostApi::saveConfigString(key, "v");
        HostApi::sendProtocol({static_cast<unsigned char>(i), 2, 3});
        HostApi::share("m", "p", i);
        if (HostApi::getConfigString(key) == "value of " + key && HostApi::getDeviceId() == "desk-0001") ++right;
    }
    return right;
}

// The same host calls from a thread the VM has never seen (attached by the library): only
// classes resolved when the library loaded can be reached from there.
JNIEXPORT jbyteArray JNICALL Java_org_tarvel_zemtest_Probe_callFromNativeThread(JNIEnv* env, jclass, jint count) {
    std::string answers;
    std::thread worker([&] {
        for (int i = 0; i < count; ++i) answers = HostApi::getDeviceId() + "/" + HostApi::getConfigString("线程");
    });
    worker.join();
    return toBytes(env, answers);
}

JNIEXPORT void JNICALL Java_org_tarvel_zemtest_Probe_showAlert(JNIEnv*, jclass) {
    s_alertAnswer = -1;
    showAlertViewBox(1, "标题", "消息", rememberAnswer, "确定", nullptr);
}

JNIEXPORT jint JNICALL Java_org_tarvel_zemtest_Probe_alertAnswer(JNIEnv*, jclass) { return s_alertAnswer; }

// The match kit from the game's side: "host", "cancel", "leave" and "send" (a find with 4
// objectives left) call the kit; "world" puts up an online playfield with peers 1 and 2 that
// notes what messages ask of it, "calls" takes those notes (joined by ';'), "pending" counts
// the messages waiting for a playfield, "endWorld" takes the playfield down.
JNIEXPORT jbyteArray JNICALL Java_org_tarvel_zemtest_Probe_match(JNIEnv* env, jclass, jstring action) {
    MultiPlayerMatchKit* kit = MultiPlayerMatchKit::getSingletonPtr();
    const std::string a = fromJava(env, action);
    std::string out;
    if (!kit) return toBytes(env, "no kit");
    if (a == "host") kit->hostMatch();
    else if (a == "cancel") kit->cancelMath();
    else if (a == "leave") kit->disconnect();
    else if (a == "send") kit->sendProtocolToAllPlayer(new Protocols::FindObj(4));
    else if (a == "world") s_versusWorld = std::make_unique<ZemTest::FakeVersusWorld>(std::vector<int>{1, 2});
    else if (a == "endWorld") s_versusWorld.reset();
    else if (a == "pending") out = std::to_string(kit->pendingCount());
    else if (a == "calls" && s_versusWorld) {
        for (const std::string& c : s_versusWorld->calls) out += (out.empty() ? "" : ";") + c;
        s_versusWorld->calls.clear();
    }
    return toBytes(env, out);
}

}  // extern "C"
