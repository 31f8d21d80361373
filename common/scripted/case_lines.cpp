/*
 * Turns an input that arrives in pieces into numbered lines, and those into fields classed as
 * values, header or overlong. CaseLines::next pulls from LineReader::next, which gets its bytes
 * through fill, the one place that calls the read function. Both next functions overwrite what the
 * call before gave, so line() and fields() hold until the next call. After a false, whyUnreadable
 * tells a plain end from a failure or a UTF-16 text.
 */
#include "case_lines.h"

#include <algorithm>
#include <memory>

#include "case_fields.h"
#include "system_reasons.h"

namespace {

constexpr long pieceSize = 1 << 16;
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

}  // namespace

LineReader::LineReader(ReadSome readSome, std::function<void()> beforeWaiting)
    : readSome_(std::move(readSome)), beforeWaiting_(std::move(beforeWaiting)) {}

bool LineReader::next() {
    // Asked before a line has been counted; the number stays 0 on UTF-16, so a further call comes
    // to the same answer.
    if (number_ == 0 && startsAsUtf16()) {
        utf16_ = true;
        return false;
    }
    line_.clear();
    cut_ = false;
    for (;;) {
        // Repeated after each fill, since the LF may be the first byte of the new piece: "1\r" and
        // then "\n2" are two lines, not three.
        dropLfAfterCr();
        const std::size_t end = buffer_.find_first_of("\r\n", start_);
        const std::size_t stop = end == std::string::npos ? buffer_.size() : end;
        const std::size_t room = longestLine - line_.size();
        if (stop - start_ > room) cut_ = true;
        // What exceeds the room is dropped, but the search still runs on to the line end, so the
        // next line starts in the right place. line_ cannot outgrow longestLine, so room cannot
        // wrap below 0.
        line_.append(buffer_, start_, std::min(stop - start_, room));
        start_ = end == std::string::npos ? buffer_.size() : end + 1;
        if (end != std::string::npos) {
            afterCr_ = buffer_[end] == '\r';
            break;
        }
        if (!fill()) {
            // A failure discards the part of a line read so far, while the end of the input lets
            // it count as a line. An input that closes with a line end gives no extra empty line.
            if (failure_ != 0 || (line_.empty() && !cut_)) return false;
            break;  // a last line without its line end
        }
    }
    if (number_++ == 0 && std::string_view(line_).starts_with(byteOrderMark))
        line_.erase(0, byteOrderMark.size());
    return true;
}

// A CR LF may come split between two reads.
void LineReader::dropLfAfterCr() {
    // With no byte to look at, the flag stays set until the next piece is there.
    if (!afterCr_ || start_ == buffer_.size()) return;
    if (buffer_[start_] == '\n') ++start_;
    afterCr_ = false;
}

// UTF-16 shows in the first two bytes: its byte-order mark, or the zero
// byte of an ASCII character. No UTF-8 text starts with a zero byte.
bool LineReader::startsAsUtf16() {
    // A read may bring a single byte, so this repeats until two are there or no more come.
    while (buffer_.size() - start_ < 2 && fill()) {
    }
    const std::string_view head = std::string_view(buffer_).substr(start_, 2);
    return head == "\xFF\xFE" || head == "\xFE\xFF" || (head.size() == 2 && (head[0] == 0 || head[1] == 0));
}

// Appends a piece to the bytes not yet taken.
bool LineReader::fill() {
    if (atEnd_ || failure_ != 0) return false;
    beforeWaiting_();
    // Drops the bytes already taken, which shifts positions in buffer_. Called from next() nothing
    // remains; startsAsUtf16 may keep one byte.
    buffer_.erase(0, start_);
    start_ = 0;
    const std::size_t kept = buffer_.size();
    buffer_.resize(kept + pieceSize);
    const long count = readSome_(buffer_.data() + kept, pieceSize);
    buffer_.resize(kept + (count > 0 ? count : 0));
    // A count of -5 stores the error number 5; from then on fill refuses to read again.
    if (count < 0) failure_ = static_cast<int>(-count);
    atEnd_ = count == 0;
    return count > 0;
}

std::string LineReader::whyUnreadable() const {
    if (utf16_) return "ist UTF-16-Text; bitte als UTF-8 speichern";
    if (failure_ != 0) return "ist nicht lesbar: " + reasonInGerman(failure_);
    return {};
}

LineReader::ReadSome readingText(std::string_view text) {
    // Copies of a std::function share this position, so a copy reads on where the other stopped.
    // The text itself is not copied and has to outlive the reader.
    auto rest = std::make_shared<std::string_view>(text);
    return [rest](char* into, long size) -> long {
        const long count = std::min<long>(size, static_cast<long>(rest->size()));
        std::copy_n(rest->data(), count, into);
        rest->remove_prefix(count);
        return count;
    };
}

std::string lineName(std::int64_t number) { return "Zeile " + std::to_string(number); }

// Both arguments are kept as references and must outlive this object.
CaseLines::CaseLines(LineReader& lines, const std::vector<InputField>& columns)
    : lines_(lines), columns_(columns) {}

bool CaseLines::next() {
    while (lines_.next()) {
        fields_.clear();
        // Whatever the line's end held, a case, a comment or blanks, it was
        // never seen: the line is refused, not skipped.
        if (lines_.cut()) {
            // An overlong line uses up the place of the first line: no later line can become the
            // header.
            seenFirstLine_ = true;
            kind_ = Kind::overlong;
            return true;
        }
        const std::string_view content = trimmed(lines_.line());
        if (content.empty()) continue;
        if (content.front() == '#') {
            // An ordinary comment leaves seenFirstLine_ alone, so a header may still follow it.
            if (seenFirstLine_ || !isCommentHeader(content.substr(1))) continue;
            fields_ = splitCaseLine(trimmed(content.substr(1)));
            kind_ = Kind::header;
            seenFirstLine_ = true;
            return true;
        }
        fields_ = splitCaseLine(content);
        blankSeparated_ = content.find(';') == std::string_view::npos;
        kind_ = !seenFirstLine_ && isHeaderLine(fields_, columns_) ? Kind::header : Kind::values;
        seenFirstLine_ = true;
        return true;
    }
    return false;
}

bool CaseLines::isCommentHeader(std::string_view comment) const {
    const std::vector<std::string> fields = splitCaseLine(trimmed(comment));
    // No fault means each input's symbol exactly once and nothing else but pos, which a comment in
    // prose fails.
    return columnOrderOf(fields, columns_).fault.empty();
}

std::string CaseLines::overlongFault() {
    return "länger als " + std::to_string(LineReader::longestLine) + " Zeichen";
}
