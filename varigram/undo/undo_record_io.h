// The undo and redo files at the byte level: a handle on one file, and the field encodings
// of their records (little-endian int16, bool, int32, float32, float64, text, text100).
#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runtime/basic_types.h"

namespace vg {

// Positions are 1-based byte offsets, as in the record layout: position 1 is the first byte.
class UndoFile {
public:
    UndoFile() = default;
    ~UndoFile();
    UndoFile(const UndoFile&) = delete;
    UndoFile& operator=(const UndoFile&) = delete;

    // Opens the file for reading and writing (made, mode 0600, when missing) and empties it.
    // Raises a BasicError naming the file when it cannot be opened; the handle stays closed.
    void open(const std::string& path);
    void close();
    bool isOpen() const { return fd_ >= 0; }
    // The two handles change files, open or closed.
    void swap(UndoFile& other) noexcept {
        std::swap(fd_, other.fd_);
        path_.swap(other.path_);
    }

    // Every call below raises a BasicError on failure: error 52 on a closed handle, 63 for a
    // position below 1, 62 for a read past the end, 57 or 61 (disk full) for a failed write.
    Long length() const;
    void writeAt(Long position, const void* data, std::size_t size);
    void readAt(Long position, void* data, std::size_t size) const;
    // Reads up to size bytes; returns how many there were (0 at the end).
    std::size_t readSome(Long position, void* data, std::size_t size) const;
    void truncate(Long length);

    Integer readInteger(Long position) const;
    Long readLong(Long position) const;
    void writeInteger(Long position, Integer value);
    void writeLong(Long position, Long value);

private:
    void requireOpen() const;
    int fd_ = -1;
    std::string path_;
};

// One record built in memory and written to its file in one piece.
class RecordWriter {
public:
    RecordWriter() = default;

    void putInteger(Integer v);
    void putBool(bool v) { putInteger(toFlag(v)); }
    void putLong(Long v);
    void putSingle(Single v);
    void putDouble(Double v);
    // A text held in UTF-8: its Windows-1252 bytes after an int16 count, a character that the
    // code page has no byte for (and the byte 0x81) escaped as in the chart file. Error 6 when
    // the bytes are more than an int16 count can say.
    void putText(std::string_view utf8);
    // A count and bytes taken as they stand (a description copied from another record).
    void putRawText(std::string_view bytes);
    // Exactly 100 bytes as they stand: shorter texts are padded with blanks.
    void putText100(std::string_view bytes);
    // Bytes of fields written by another writer, as they stand.
    void putBytes(const char* bytes, std::size_t size) {
        if (size > 0) std::memcpy(grow(size), bytes, size);
    }

    const char* data() const { return buffer_.data(); }
    std::size_t size() const { return size_; }
    std::vector<char> bytes() const { return {buffer_.begin(), buffer_.begin() + std::ptrdiff_t(size_)}; }
    // Empties the record and keeps the memory, for the next record.
    void clear() { size_ = 0; }

private:
    char* grow(std::size_t n);
    std::vector<char> buffer_;
    std::size_t size_ = 0;
};

// Reads fields one after another from a position of a file, through a read-ahead buffer, or
// from a record built in memory.
class RecordReader {
public:
    RecordReader(const UndoFile& file, Long position);
    // Reads the bytes of a record that was never written to a file; past their end is error 62.
    explicit RecordReader(std::vector<char> bytes);

    Integer getInteger();
    bool getBool() { return getInteger() != 0; }
    Long getLong();
    Single getSingle();
    Double getDouble();
    // A text back to UTF-8. A negative count is an error (the record is damaged).
    std::string getText();
    std::string getRawText();
    std::string getText100();
    void skip(Long count);

    // The position of the next byte to read.
    Long position() const { return bufferStart_ + static_cast<Long>(next_); }

private:
    // Copies size bytes out of the buffer, reading ahead from the file when it runs short.
    void take(void* out, std::size_t size) {
        if (buffer_.size() - next_ >= size) {
            std::memcpy(out, buffer_.data() + next_, size);
            next_ += size;
            return;
        }
        refillAndTake(out, size);
    }
    void refillAndTake(void* out, std::size_t size);

    const UndoFile* file_;  // none for a record in memory
    std::vector<char> buffer_;
    Long bufferStart_;      // file position of buffer_[0]
    std::size_t next_ = 0;  // index in buffer_ of the next byte to read
};

}  // namespace vg
