/*
 * Reads packaged resources through Android's asset manager and keeps the writable folder, in one
 * shared object. The activity's native call supplies both; until it does, reads fail. One reader
 * fills a vector, the other returns a terminated block, and both refuse empty paths, absolute
 * paths and paths containing "..".
 */
#ifdef __ANDROID__
#include "backends/android/AndroidAssets.h"

#include <android/asset_manager_jni.h>
#include <jni.h>

#include "backends/android/JniEnv.h"

namespace Zem {

AndroidAssets& androidAssets() {
    static AndroidAssets assets;
    return assets;
}

void AndroidAssets::set(AAssetManager* manager, std::string writable) {
    m_manager = manager;
    while (writable.size() > 1 && writable.back() == '/') writable.pop_back();
    // "/data/files//" is stored as "/data/files", a lone "/" is kept, and an empty folder becomes
    // the current one.
    m_writable = writable.empty() ? "." : writable;
}

bool AndroidAssets::readResource(const std::string& path, std::vector<unsigned char>& out) {
    if (!m_manager || path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return false;
    AAsset* asset = AAssetManager_open(m_manager, path.c_str(), AASSET_MODE_BUFFER);
    if (!asset) return false;
    off_t length = AAsset_getLength(asset);
    out.resize(static_cast<size_t>(length));
    // An empty asset succeeds without a read; a short read counts as failure, though out has
    // already been resized.
    bool ok = length == 0 || AAsset_read(asset, out.data(), out.size()) == static_cast<int>(length);
    AAsset_close(asset);
    return ok;
}

// The caller frees the block with delete[]. An empty asset gives a non-null block with size 0, so
// test the pointer for failure, not the size.
unsigned char* AndroidAssets::readResourceTerminated(const std::string& path, unsigned long& size) {
    size = 0;
    if (!m_manager || path.empty() || path[0] == '/' || path.find("..") != std::string::npos) return nullptr;
    AAsset* asset = AAssetManager_open(m_manager, path.c_str(), AASSET_MODE_BUFFER);
    if (!asset) return nullptr;
    off_t length = AAsset_getLength(asset);
    unsigned char* out = new unsigned char[static_cast<size_t>(length) + 1];
    bool ok = length == 0 || AAsset_read(asset, out, static_cast<size_t>(length)) == static_cast<int>(length);
    AAsset_close(asset);
    if (!ok) {
        delete[] out;
        return nullptr;
    }
    out[length] = 0;
    // Set only on success; the failure paths leave the 0 from the top.
    size = static_cast<unsigned long>(length);
    return out;
}

}  // namespace Zem

// ZemGameActivity hands over its AssetManager (kept alive by the activity as a global
// reference) and its files folder before the renderer starts.
static jobject s_assetManagerRef = nullptr;

extern "C" JNIEXPORT void JNICALL Java_org_tarvel_zem_ZemGameActivity_nativeSetAssetManager(JNIEnv* env, jclass,
                                                                                            jobject manager,
                                                                                            jstring filesDir) {
    if (s_assetManagerRef) env->DeleteGlobalRef(s_assetManagerRef);
    // The native manager is valid only while its Java object lives, and the local reference ends
    // with this call, so a global one is held.
    s_assetManagerRef = manager ? env->NewGlobalRef(manager) : nullptr;
    Zem::androidAssets().set(s_assetManagerRef ? AAssetManager_fromJava(env, s_assetManagerRef) : nullptr,
                             Zem::Jni::readHostString(env, filesDir));
}
#endif
