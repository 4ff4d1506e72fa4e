#include "platform/Files.h"

#include "platform/FileOpening.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <vector>

// Opening without blocking and then asking the open file what it is leaves
// no gap for the path to change in between.
int openRegular(const std::string& path) {
    int descriptor = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) {
        return -1;
    }
    struct stat status;
    if (fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode)) {
        close(descriptor);
        errno = EISDIR;  // there, but no file to read
        return -1;
    }
    return descriptor;
}

// The size is asked of the open file, and no more than that is read: a
// file that grows meanwhile cannot make the read any longer.
FileRead readRegularFile(const std::string& path, size_t most, std::vector<unsigned char>& bytes) {
    int descriptor = openRegular(path);
    if (descriptor < 0) {
        return errno == ENOENT ? FileRead::missing : FileRead::unreadable;
    }
    struct stat status;
    FileRead result = FileRead::unreadable;
    if (fstat(descriptor, &status) == 0 && status.st_size >= 0) {
        result = static_cast<uint64_t>(status.st_size) > most ? FileRead::tooLarge : FileRead::read;
    }
    if (result == FileRead::read) {
        bytes.resize(static_cast<size_t>(status.st_size));
        size_t done = 0;
        ssize_t got = 1;
        while (done < bytes.size() && got > 0) {
            got = read(descriptor, bytes.data() + done, bytes.size() - done);
            done += got > 0 ? static_cast<size_t>(got) : 0;
        }
        result = done == bytes.size() ? FileRead::read : FileRead::unreadable;
    }
    close(descriptor);
    return result;
}
