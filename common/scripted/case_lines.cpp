#include "case_lines.h"

#include <algorithm>
#include <memory>

namespace {

constexpr long pieceSize = 1 << 16;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(ReadSome readSome, std::function<void()> beforeWaiting)
    : readSome_(std::move(readSome)), beforeWaiting_(std::move(beforeWaiting)) {}

bool LineReader::next() {
    line_.clear();
    cut_ = false;
    for (;;) {
        const std::size_t end = buffer_.find('\n', start_);
        const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
        const std::size_t room = longestLine - line_.size();
        if (stop - start_ > room) cut_ = true;
        line_.append(buffer_, start_, std::min(stop - start_, room));
        start_ = end == std::string::npos ? buffer_.size() : end + 1;
        if (end != std::string::npos) break;
        if (!fill()) {
            if (failure_ != 0 || (line_.empty() && !cut_)) return false;
            break;  // a last line without its LF
        }
    }
    if (number_++ == 0 && std::string_view(line_).starts_with(byteOrderMark))
        line_.erase(0, byteOrderMark.size());
    if (!cut_ && line_.ends_with('\r')) line_.pop_back();
    return true;
}

bool LineReader::fill() {
    if (atEnd_ || failure_ != 0) return false;
    beforeWaiting_();
    buffer_.resize(pieceSize);
    const long count = readSome_(buffer_.data(), pieceSize);
    start_ = 0;
    buffer_.resize(count > 0 ? count : 0);
    if (count < 0) failure_ = static_cast<int>(-count);
    atEnd_ = count == 0;
    return count > 0;
}

LineReader::ReadSome readingText(std::string_view text) {
    auto rest = std::make_shared<std::string_view>(text);
    return [rest](char* into, long size) -> long {
        const long count = std::min<long>(size, static_cast<long>(rest->size()));
        std::copy_n(rest->data(), count, into);
        rest->remove_prefix(count);
        return count;
    };
}
