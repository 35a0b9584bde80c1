// The small file abstraction the image encoders write through, so that an
// encoder does not care whether its bytes go to a disk file or elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <filesystem>

namespace dw {

// An abstract file; each operation stands for the standard C function of the
// same purpose (fclose, fread, fwrite, fseek, ftell, fflush, feof, ferror,
// fputc, fgetc).
class CxFile {
public:
    virtual ~CxFile() = default;

    virtual bool Close() = 0;
    virtual std::size_t Read(void* buffer, std::size_t size, std::size_t count) = 0;
    virtual std::size_t Write(const void* buffer, std::size_t size, std::size_t count) = 0;
    virtual bool Seek(long offset, int origin) = 0;
    virtual long Tell() = 0;
    virtual long Size() = 0;
    virtual bool Flush() = 0;
    virtual bool Eof() = 0;
    virtual long Error() = 0;
    // One write of one byte; true when the byte was written.
    virtual bool PutC(std::uint8_t c);
    // The next byte, or -1 at the end or on failure.
    virtual long GetC() = 0;
};

// A CxFile over a standard C file. A file opened with Open is closed by Close
// and on destruction; a handle passed in by the caller stays the caller's.
// Without a handle every operation does nothing and reports failure.
class CxIOFile : public CxFile {
public:
    explicit CxIOFile(std::FILE* file = nullptr) : file_(file) {}
    ~CxIOFile() override;
    CxIOFile(const CxIOFile&) = delete;
    CxIOFile& operator=(const CxIOFile&) = delete;

    // Opens a file with an fopen mode ("wb", "rb", ...); false when it could
    // not be opened or this object already holds a file.
    bool Open(const std::filesystem::path& name, const char* mode);

    bool Close() override;
    std::size_t Read(void* buffer, std::size_t size, std::size_t count) override;
    std::size_t Write(const void* buffer, std::size_t size, std::size_t count) override;
    bool Seek(long offset, int origin) override;
    long Tell() override;
    long Size() override;
    bool Flush() override;
    bool Eof() override;
    long Error() override;
    long GetC() override;

private:
    std::FILE* file_ = nullptr;
    bool closeWhenDone_ = false;
};

}  // namespace dw
