/*
 * Creates a shared-memory segment, maps it here and has the X server attach it, then undoes both
 * when the owner goes. The constructor does the local half and Create the server's half; a failure
 * in either yields no segment. A size of zero, an id of -1 and the kNotMapped address mark what is
 * not held, and Release and the moves rely on them.
 */
#include "platform/x11/shm_segment.h"

#include <sys/ipc.h>
#include <sys/shm.h>

#include <utility>

namespace dw::x11 {
namespace {

// What shmat returns on failure, in place of a null pointer.
char* const kNotMapped = reinterpret_cast<char*>(-1);

}  // namespace

ShmSegment::ShmSegment(Display* display, std::size_t bytes) : display_(display) {
    info_.shmid = -1;
    info_.shmaddr = kNotMapped;
    info_.shmid = shmget(IPC_PRIVATE, bytes, IPC_CREAT | 0600);
    if (info_.shmid == -1) return;
    info_.shmaddr = static_cast<char*>(shmat(info_.shmid, nullptr, 0));
    if (info_.shmaddr == kNotMapped) {
        // With no mapping there will be no last detach to free the segment, so it is removed here.
        shmctl(info_.shmid, IPC_RMID, nullptr);
        return;
    }
    size_ = bytes;
}

std::optional<ShmSegment> ShmSegment::Create(Connection::Session& session, Display* display,
                                             std::size_t bytes) {
    ShmSegment segment(display, bytes);
    if (segment.size_ == 0) return std::nullopt;
    segment.info_.readOnly = False;
    const bool attached = XShmAttach(display, &segment.info_) != 0;
    // Failed() waits for the server, so it has attached (or refused) by now.
    segment.attachedToServer_ = attached && !session.Failed();
    // Marked for removal at once, on every path: the memory then goes with
    // the last detach, even when this process dies without cleaning up.
    shmctl(segment.info_.shmid, IPC_RMID, nullptr);
    if (!segment.attachedToServer_) return std::nullopt;
    return segment;
}

ShmSegment::ShmSegment(ShmSegment&& other) noexcept
    : display_(std::exchange(other.display_, nullptr)),
      info_(other.info_),
      size_(std::exchange(other.size_, 0)),
      attachedToServer_(std::exchange(other.attachedToServer_, false)) {
    // The emptied source must not unmap memory that now belongs to this object. A pointer taken
    // earlier from the source's Info() does not follow the move.
    other.info_.shmid = -1;
    other.info_.shmaddr = kNotMapped;
}

ShmSegment& ShmSegment::operator=(ShmSegment&& other) noexcept {
    if (this != &other) {
        Release();
        display_ = std::exchange(other.display_, nullptr);
        info_ = other.info_;
        size_ = std::exchange(other.size_, 0);
        attachedToServer_ = std::exchange(other.attachedToServer_, false);
        other.info_.shmid = -1;
        other.info_.shmaddr = kNotMapped;
    }
    return *this;
}

ShmSegment::~ShmSegment() {
    Release();
}

// Undoes only what was achieved, so it also suits a half-built or moved-from segment, and a second
// call does nothing. The display must still be open while the server has the segment attached.
void ShmSegment::Release() noexcept {
    if (attachedToServer_) XShmDetach(display_, &info_);
    if (info_.shmaddr != kNotMapped) shmdt(info_.shmaddr);
    attachedToServer_ = false;
    info_.shmaddr = kNotMapped;
    info_.shmid = -1;
    size_ = 0;
}

}  // namespace dw::x11
