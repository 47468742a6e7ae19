/*
 * Reads whole files and replaces them without ever writing into the old one. New bytes go to a
 * neighbouring temporary file, which is synced before a rename puts it in place, so the final name
 * refers to either the old or the complete new content. DiskFileWriter forwards to these
 * functions, and fileWriter() returns it unless the service table supplies another writer.
 */
#include "engine/services/SaveFile.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace Zem {

namespace SaveFile {

bool readAll(const std::string& path, std::vector<unsigned char>& out) {
    out.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    unsigned char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof buf, f)) > 0) out.insert(out.end(), buf, buf + n);
    // fread returns 0 both at the end and on an error; only ferror tells them apart. After an
    // error `out` still holds the bytes read so far.
    bool ok = !ferror(f);
    fclose(f);
    return ok;
}

namespace {

// write may take fewer bytes than offered, so the loop advances by what was accepted and retries
// when a signal interrupts it.
bool writeAll(int fd, const unsigned char* data, size_t size) {
    while (size > 0) {
        ssize_t n = write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

void syncDirectoryOf(const std::string& path) {
    size_t slash = path.rfind('/');
    // "save/a.dat" gives "save", "/a.dat" gives "/" and "a.dat" gives ".".
    std::string dir = slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
    int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Not reported to the caller: the rename has already taken effect by now.
    if (fd < 0) return;
    fsync(fd);
    close(fd);
}

}  // namespace

bool writeTemporary(const std::string& path, const unsigned char* data, size_t size) {
    const std::string temp = path + ".tmp";
    int fd = open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0) return false;
    bool ok = writeAll(fd, data, size) && fsync(fd) == 0;
    // close stands first in the expression so that the descriptor is released even when writing or
    // syncing failed.
    ok = close(fd) == 0 && ok;
    if (!ok) unlink(temp.c_str());
    return ok;
}

bool replaceWithTemporary(const std::string& path) {
    const std::string temp = path + ".tmp";
    if (rename(temp.c_str(), path.c_str()) != 0) {
        unlink(temp.c_str());
        return false;
    }
    syncDirectoryOf(path);
    return true;
}

bool writeReplacing(const std::string& path, const unsigned char* data, size_t size) {
    return writeTemporary(path, data, size) && replaceWithTemporary(path);
}

}  // namespace SaveFile

bool DiskFileWriter::readAll(const std::string& path, std::vector<unsigned char>& out) {
    return SaveFile::readAll(path, out);
}

bool DiskFileWriter::writeReplacing(const std::string& path, const unsigned char* data, size_t size) {
    return SaveFile::writeReplacing(path, data, size);
}

IFileWriter& fileWriter() {
    static DiskFileWriter s_disk;
    IFileWriter* injected = services().writer;
    return injected ? *injected : s_disk;
}

}  // namespace Zem
