// The undo files' handle and field encodings. Numbers are written byte by byte in
// little-endian order, so the files read the same on any machine; texts are Windows-1252, with
// the escapes of the chart file for the characters that the code page has no byte for.
#include "varigram/undo/undo_record_io.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <limits>

#include "runtime/cp1252_escapes.h"
#include "runtime/errors.h"

namespace vg {

namespace {

constexpr int kBadRecordNumber = 63;
// The least a refill asks the file for, so that a record made of many two- and four-byte fields
// costs one system call per block instead of one per field.
constexpr std::size_t kReadAhead = 64 * 1024;

std::string systemText(int code) { return std::strerror(code); }

[[noreturn]] void raiseSystemError(int number, const std::string& what, int code) {
    raiseError(number, what + ": " + systemText(code));
}

// Turns a 1-based position into the 0-based offset that pread and pwrite take: position 1 gives
// offset 0. Zero and negative positions raise here, before any system call sees them.
off_t offsetOf(Long position) {
    if (position < 1) raiseError(kBadRecordNumber, "Bad record number (position " + std::to_string(position) + ")");
    return static_cast<off_t>(position) - 1;
}

// The cast matters where char is signed: the byte 0xE9 would then be negative and pass as below
// 0x80. An empty text counts as ASCII.
bool isAscii(std::string_view text) {
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x80) return false;
    return true;
}

// U must be an unsigned type, which is why callers cast or bit_cast signed and floating values
// first. The 16-bit value 0x0102 is stored as the bytes 02 01 on either branch.
template <class U>
void storeLittleEndian(char* out, U value) {
    if constexpr (std::endian::native == std::endian::little) {
        std::memcpy(out, &value, sizeof(U));
    } else {
        for (std::size_t i = 0; i < sizeof(U); ++i) out[i] = static_cast<char>((value >> (8 * i)) & 0xFF);
    }
}

template <class U>
U fromLittleEndian(const unsigned char* in) {
    if constexpr (std::endian::native == std::endian::little) {
        U value;
        std::memcpy(&value, in, sizeof(U));
        return value;
    }
    U value = 0;
    // Each byte is widened to U before the shift, since a shift of up to 56 bits would not fit in
    // an int.
    for (std::size_t i = 0; i < sizeof(U); ++i) value = static_cast<U>(value | (static_cast<U>(in[i]) << (8 * i)));
    return value;
}

}  // namespace

// ---- UndoFile ----

UndoFile::~UndoFile() { close(); }

// Any file already held is closed first. The members are set only after the file has been emptied,
// so a failure at either step leaves the handle closed with an empty path.
void UndoFile::open(const std::string& path) {
    close();
    // O_NOFOLLOW makes the open fail when the last part of the path is a symbolic link, and
    // O_CLOEXEC keeps the descriptor out of programs started by exec.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
    if (fd < 0) raiseSystemError(errnum::kPathFileAccessError, "Cannot open the file '" + path + "'", errno);
    // Held in use while open, so that the clean-up of another start never takes it for the
    // leftover of a killed run.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    if (::ftruncate(fd, 0) != 0) {
        // Kept before the close, which may overwrite errno.
        const int code = errno;
        ::close(fd);
        raiseSystemError(errnum::kPathFileAccessError, "Cannot empty the file '" + path + "'", code);
    }
    fd_ = fd;
    path_ = path;
}

// May be called repeatedly or on a handle never opened; open and the destructor both rely on that.
void UndoFile::close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
    path_.clear();
}

void UndoFile::requireOpen() const {
    if (fd_ < 0) raiseError(errnum::kBadFileNameOrNumber, "Bad file name or number (the file is not open)");
}

// With 1-based positions the length is also the position of the last byte, so a record is appended
// at length() + 1.
Long UndoFile::length() const {
    requireOpen();
    struct stat st {};
    if (::fstat(fd_, &st) != 0)
        raiseSystemError(errnum::kDeviceIoError, "Cannot read the size of '" + path_ + "'", errno);
    return static_cast<Long>(st.st_size);
}

// pwrite may take fewer bytes than asked, so the loop goes on from where it stopped, and a call
// interrupted by a signal is repeated. An error midway leaves the earlier bytes in the file.
void UndoFile::writeAt(Long position, const void* data, std::size_t size) {
    requireOpen();
    off_t at = offsetOf(position);
    const char* from = static_cast<const char*>(data);
    while (size > 0) {
        const ssize_t n = ::pwrite(fd_, from, size, at);
        if (n < 0) {
            if (errno == EINTR) continue;
            // Saved at once, because building the message text may change errno.
            const int code = errno;
            const bool noRoom = code == ENOSPC || code == EDQUOT || code == EFBIG;
            raiseSystemError(noRoom ? errnum::kDiskFull : errnum::kDeviceIoError, "Cannot write to '" + path_ + "'",
                             code);
        }
        from += n;
        at += n;
        size -= static_cast<std::size_t>(n);
    }
}

// pread leaves the descriptor's own offset alone, so several readers and the writing calls can
// share one handle. A short result means the end of the file was reached, not an error.
std::size_t UndoFile::readSome(Long position, void* data, std::size_t size) const {
    requireOpen();
    off_t at = offsetOf(position);
    char* to = static_cast<char*>(data);
    std::size_t got = 0;
    while (got < size) {
        const ssize_t n = ::pread(fd_, to + got, size - got, at + static_cast<off_t>(got));
        if (n < 0) {
            if (errno == EINTR) continue;
            raiseSystemError(errnum::kDeviceIoError, "Cannot read from '" + path_ + "'", errno);
        }
        if (n == 0) break;
        got += static_cast<std::size_t>(n);
    }
    return got;
}

void UndoFile::readAt(Long position, void* data, std::size_t size) const {
    if (readSome(position, data, size) != size)
        raiseError(errnum::kInputPastEndOfFile,
                   "Input past end of file ('" + path_ + "' at position " + std::to_string(position) + ")");
}

// Takes a byte count, not a position: truncate(10) keeps positions 1 to 10.
void UndoFile::truncate(Long length) {
    requireOpen();
    if (::ftruncate(fd_, static_cast<off_t>(length)) != 0)
        raiseSystemError(errnum::kDeviceIoError, "Cannot cut '" + path_ + "'", errno);
}

Integer UndoFile::readInteger(Long position) const {
    unsigned char b[2];
    readAt(position, b, 2);
    // Going through the unsigned type restores negative numbers: the bytes FF FF become 65535 and
    // then -1.
    return static_cast<Integer>(fromLittleEndian<std::uint16_t>(b));
}

Long UndoFile::readLong(Long position) const {
    unsigned char b[4];
    readAt(position, b, 4);
    return static_cast<Long>(fromLittleEndian<std::uint32_t>(b));
}

void UndoFile::writeInteger(Long position, Integer value) {
    char b[2];
    storeLittleEndian(b, static_cast<std::uint16_t>(value));
    writeAt(position, b, 2);
}

void UndoFile::writeLong(Long position, Long value) {
    char b[4];
    storeLittleEndian(b, static_cast<std::uint32_t>(value));
    writeAt(position, b, 4);
}

// ---- RecordWriter ----

// The buffer grows by doubling and is never shrunk, so a writer that is cleared and used
// again writes a large record without touching fresh memory.
char* RecordWriter::grow(std::size_t n) {
    // buffer_.size() is the room and size_ the part in use. The first two-byte field makes 256
    // bytes of room; four more bytes on a full 256 give max(260, 512, 256) = 512. The returned
    // pointer holds only until the next grow, which may move the buffer.
    if (size_ + n > buffer_.size()) buffer_.resize(std::max<std::size_t>({size_ + n, 2 * buffer_.size(), 256}));
    char* at = buffer_.data() + size_;
    size_ += n;
    return at;
}

void RecordWriter::putInteger(Integer v) { storeLittleEndian(grow(2), static_cast<std::uint16_t>(v)); }
void RecordWriter::putLong(Long v) { storeLittleEndian(grow(4), static_cast<std::uint32_t>(v)); }
void RecordWriter::putSingle(Single v) { storeLittleEndian(grow(4), std::bit_cast<std::uint32_t>(v)); }
void RecordWriter::putDouble(Double v) { storeLittleEndian(grow(8), std::bit_cast<std::uint64_t>(v)); }

void RecordWriter::putRawText(std::string_view bytes) {
    // Checked before anything is written, so a refused text leaves the record as it was.
    if (bytes.size() > static_cast<std::size_t>(std::numeric_limits<Integer>::max()))
        raiseError(errnum::kOverflow, "Overflow (a text of " + std::to_string(bytes.size()) +
                                          " characters is too long for the undo data)");
    putInteger(static_cast<Integer>(bytes.size()));
    if (!bytes.empty()) std::memcpy(grow(bytes.size()), bytes.data(), bytes.size());
}

void RecordWriter::putText(std::string_view utf8) {
    // Most texts are plain ASCII, whose bytes are the same in both code pages.
    if (isAscii(utf8))
        putRawText(utf8);
    else
        putRawText(Utf8ToEscapedCp1252(utf8));
}

// No count is written, as the width is fixed: 30 bytes are followed by 70 blanks, and a longer
// text is cut after 100 bytes.
void RecordWriter::putText100(std::string_view bytes) {
    const std::size_t n = std::min<std::size_t>(bytes.size(), 100);
    char* at = grow(100);
    std::memcpy(at, bytes.data(), n);
    std::memset(at + n, ' ', 100 - n);
}

// ---- RecordReader ----

RecordReader::RecordReader(const UndoFile& file, Long position) : file_(&file), bufferStart_(position) {}

// Starting at 1 makes position() count as in a file. The null file_ tells refillAndTake that there
// is nothing further to load.
RecordReader::RecordReader(std::vector<char> bytes) : file_(nullptr), buffer_(std::move(bytes)), bufferStart_(1) {}

// Reached when fewer than size bytes are left in the buffer. The leftover is dropped and read
// again from the current position, so a field across the boundary arrives whole: with bufferStart_
// 1, 65536 bytes and next_ 65534, a four-byte field reloads from position 65535.
void RecordReader::refillAndTake(void* out, std::size_t size) {
    const Long at = position();
    if (!file_)
        raiseError(errnum::kInputPastEndOfFile,
                   "Input past end of file (undo data in memory at position " + std::to_string(at) + ")");
    buffer_.resize(std::max(kReadAhead, size));
    const std::size_t got = file_->readSome(at, buffer_.data(), buffer_.size());
    // Cut to what the file really gave, because take judges by the buffer's size how much is left.
    buffer_.resize(got);
    bufferStart_ = at;
    next_ = 0;
    if (got < size)
        raiseError(errnum::kInputPastEndOfFile,
                   "Input past end of file (undo data at position " + std::to_string(at) + ")");
    std::memcpy(out, buffer_.data(), size);
    next_ = size;
}

Integer RecordReader::getInteger() {
    unsigned char b[2];
    take(b, 2);
    return static_cast<Integer>(fromLittleEndian<std::uint16_t>(b));
}

Long RecordReader::getLong() {
    unsigned char b[4];
    take(b, 4);
    return static_cast<Long>(fromLittleEndian<std::uint32_t>(b));
}

Single RecordReader::getSingle() {
    unsigned char b[4];
    take(b, 4);
    return std::bit_cast<Single>(fromLittleEndian<std::uint32_t>(b));
}

Double RecordReader::getDouble() {
    unsigned char b[8];
    take(b, 8);
    return std::bit_cast<Double>(fromLittleEndian<std::uint64_t>(b));
}

std::string RecordReader::getRawText() {
    const Long at = position();
    const Integer n = getInteger();
    // Tested before the cast to size_t, which would turn -1 into an enormous length. The position
    // in the message is that of the count, not of the text.
    if (n < 0)
        raiseError(errnum::kInvalidProcedureCall,
                   "Invalid text length " + std::to_string(n) + " in the undo data at position " + std::to_string(at));
    std::string text(static_cast<std::size_t>(n), '\0');
    if (n > 0) take(text.data(), text.size());
    return text;
}

std::string RecordReader::getText() {
    std::string bytes = getRawText();
    if (isAscii(bytes)) return bytes;
    return EscapedCp1252ToUtf8(bytes);
}

// The padding blanks are part of the result, which is 100 bytes long whatever text was put in.
std::string RecordReader::getText100() {
    std::string bytes(100, '\0');
    take(bytes.data(), bytes.size());
    return bytes;
}

void RecordReader::skip(Long count) {
    if (count < 0) raiseError(errnum::kInvalidProcedureCall, "Invalid length in the undo data");
    // A skip within the buffer moves the index; a longer one starts the buffer afresh.
    if (buffer_.size() - next_ >= static_cast<std::size_t>(count)) {
        next_ += static_cast<std::size_t>(count);
        return;
    }
    // Computed before next_ is reset, since position() depends on it. Nothing is read here, so a
    // skip past the end shows up as error 62 at the next field read.
    bufferStart_ = position() + count;
    buffer_.clear();
    next_ = 0;
}

}  // namespace vg
