/*
 * Forwards file operations to the C stdio functions through one handle, which is either opened
 * here and owned, or lent by the caller. A flag records the ownership, and closing or destruction
 * acts on it. With no handle, the read, write and position calls return a fixed answer and never
 * reach stdio.
 */
#include "vision/cx_file.h"

#include "platform/open_file.h"

namespace dw {

bool CxFile::PutC(std::uint8_t c) {
    return Write(&c, 1, 1) == 1;
}

CxIOFile::~CxIOFile() {
    Close();
}

bool CxIOFile::Open(const std::filesystem::path& name, const char* mode) {
    if (file_ != nullptr) return false;
    file_ = OpenFile(name, mode);
    if (file_ == nullptr) return false;
    closeWhenDone_ = true;
    return true;
}

bool CxIOFile::Close() {
    // A caller's handle is left open and attached, and this still counts as success.
    if (file_ == nullptr || !closeWhenDone_) return true;
    const bool closed = std::fclose(file_) == 0;
    // fclose ends the handle's life even when it reports failure, so it is forgotten either way.
    file_ = nullptr;
    closeWhenDone_ = false;
    return closed;
}

std::size_t CxIOFile::Read(void* buffer, std::size_t size, std::size_t count) {
    return file_ != nullptr ? std::fread(buffer, size, count, file_) : 0;
}

std::size_t CxIOFile::Write(const void* buffer, std::size_t size, std::size_t count) {
    return file_ != nullptr ? std::fwrite(buffer, size, count, file_) : 0;
}

bool CxIOFile::Seek(long offset, int origin) {
    return file_ != nullptr && std::fseek(file_, offset, origin) == 0;
}

long CxIOFile::Tell() {
    return file_ != nullptr ? std::ftell(file_) : -1;
}

long CxIOFile::Size() {
    if (file_ == nullptr) return -1;
    const long position = std::ftell(file_);
    std::fseek(file_, 0, SEEK_END);
    const long size = std::ftell(file_);
    std::fseek(file_, position, SEEK_SET);
    return size;
}

bool CxIOFile::Flush() {
    return file_ != nullptr && std::fflush(file_) == 0;
}

bool CxIOFile::Eof() {
    return file_ == nullptr || std::feof(file_) != 0;
}

long CxIOFile::Error() {
    return file_ != nullptr ? std::ferror(file_) : -1;
}

long CxIOFile::GetC() {
    return file_ != nullptr ? std::fgetc(file_) : -1;
}

}  // namespace dw
