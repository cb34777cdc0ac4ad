#pragma once

#include <array>
#include <cstddef>
#include <iosfwd>
#include <iterator>
#include <string>

namespace Halvex::Base::TypeChange {

// Lazily cuts a text stream into the tokens between separators, reading a
// small block at a time so a long stream is never held whole. An empty token
// between two separators is produced; a trailing empty token is not.
class StreamSplitter {
public:
    static constexpr int FRAME_SIZE = 32;

    StreamSplitter(std::istream& reader, char splitor);

    // The next token; false once the stream is used up or reading failed.
    bool Next(std::string& token);

    // True when the stream reported an error (tokens before it were produced).
    bool Failed() const { return failed_; }

    class Iterator {
    public:
        using value_type = std::string;
        using difference_type = std::ptrdiff_t;
        using iterator_category = std::input_iterator_tag;

        Iterator() = default;
        explicit Iterator(StreamSplitter* owner) : owner_(owner) { Advance(); }

        const std::string& operator*() const { return token_; }
        Iterator& operator++() {
            Advance();
            return *this;
        }
        void operator++(int) { Advance(); }
        bool operator==(std::default_sentinel_t) const { return owner_ == nullptr; }

    private:
        void Advance() {
            if (owner_ != nullptr && !owner_->Next(token_)) {
                owner_ = nullptr;
            }
        }

        StreamSplitter* owner_ = nullptr;
        std::string token_;
    };

    Iterator begin() { return Iterator(this); }
    std::default_sentinel_t end() { return {}; }

private:
    bool ReadBlock();

    std::istream* reader_;
    char splitor_;
    std::array<char, FRAME_SIZE> block_{};
    std::size_t count_ = 0;
    std::size_t pos_ = 0;
    std::string buffer_;
    bool finished_ = false;
    bool failed_ = false;
};

}  // namespace Halvex::Base::TypeChange
