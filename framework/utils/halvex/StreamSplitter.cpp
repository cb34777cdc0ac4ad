#include "framework/utils/halvex/StreamSplitter.h"

#include <algorithm>
#include <istream>

namespace Halvex::Base::TypeChange {

StreamSplitter::StreamSplitter(std::istream& reader, char splitor) : reader_(&reader), splitor_(splitor) {}

bool StreamSplitter::Next(std::string& token) {
    while (!finished_) {
        const char* from = block_.data() + pos_;
        const char* to = block_.data() + count_;
        const char* hit = std::find(from, to, splitor_);
        buffer_.append(from, hit);
        if (hit != to) {
            pos_ = static_cast<std::size_t>(hit - block_.data()) + 1;
            token = std::move(buffer_);
            buffer_.clear();
            return true;
        }
        pos_ = count_;
        if (!ReadBlock()) {
            finished_ = true;
            if (!failed_ && !buffer_.empty()) {
                token = std::move(buffer_);
                buffer_.clear();
                return true;
            }
        }
    }
    return false;
}

bool StreamSplitter::ReadBlock() {
    pos_ = 0;
    count_ = 0;
    try {
        reader_->read(block_.data(), FRAME_SIZE);
        if (reader_->bad()) {
            failed_ = true;
            return false;
        }
        count_ = static_cast<std::size_t>(reader_->gcount());
    } catch (...) {
        // A stream set to throw reports its error here instead of through bad().
        failed_ = true;
        return false;
    }
    return count_ > 0;
}

}  // namespace Halvex::Base::TypeChange
