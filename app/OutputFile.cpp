/*
 * Writes a whole file and turns a failure at any stage into a message built from errno.
 */
#include "OutputFile.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace quarrix_app {

bool WriteOutputFile(const std::string& path, std::string_view data, std::string& error) {
    auto fail = [&](const char* what) {
        error = "cannot " + std::string(what) + " " + path + ": " + std::strerror(errno);
        return false;
    };
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
        return fail("open");
    // fflush pushes the buffered bytes out here, so a full disk counts as a failed write. errno is
    // saved next because fclose, which must run either way to release the file, may overwrite it.
    const bool written = std::fwrite(data.data(), 1, data.size(), file) == data.size() && std::fflush(file) == 0;
    const int writeErrno = errno;
    const bool closed = std::fclose(file) == 0;
    if (!written) {
        errno = writeErrno;
        return fail("write");
    }
    if (!closed)
        return fail("write");
    return true;
}

} // namespace quarrix_app
