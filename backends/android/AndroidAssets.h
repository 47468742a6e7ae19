#pragma once
// Android only: packaged resources from the APK through the NDK's AAssetManager, the
// writable directory from the activity (Context.getFilesDir()).
#ifdef __ANDROID__
#include <android/asset_manager.h>

#include "engine/services/Services.h"

namespace Zem {

class AndroidAssets : public IFileSystem {
public:
    void set(AAssetManager* manager, std::string writable);
    bool readResource(const std::string& path, std::vector<unsigned char>& out) override;
    unsigned char* readResourceTerminated(const std::string& path, unsigned long& size) override;
    std::string fullPathFromRelativePath(const std::string& path) override { return path; }
    std::string writableDirectory() override { return m_writable; }

private:
    AAssetManager* m_manager = nullptr;
    std::string m_writable = ".";
};

AndroidAssets& androidAssets();

}  // namespace Zem
#endif
