// The key decoder on any bytes a terminal, a paste or line noise may send.
// Besides the sanitizers' faults it checks what the terminal reader relies
// on: every call settles or waits, a key once settled stays the same when
// more bytes arrive behind it, and a settled character is the one typed.
#include <algorithm>
#include <string>

#include "cp850.h"
#include "fuzz_console.h"
#include "key_decoder.h"

namespace {

bool same(const DecodedKey& a, const DecodedKey& b) {
    return a.status == b.status && a.length == b.length && a.key.character == b.key.character &&
           a.key.scan == b.key.scan;
}

void checkShape(const DecodedKey& decoded, std::string_view bytes) {
    if (decoded.status == DecodedKey::incomplete) {
        if (decoded.length != 0) fail("a wait that uses up bytes");
        return;
    }
    if (decoded.length == 0 || decoded.length > bytes.size()) fail("a length outside the bytes");
    if (decoded.status == DecodedKey::complete && (decoded.key.character == 0) != (decoded.key.scan != 0))
        fail("a key with both or neither of character and scan code");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view rest = asBytes(data, size);
    while (!rest.empty()) {
        const DecodedKey waiting = decodeKey(rest, false);
        const DecodedKey settled = decodeKey(rest, true);
        checkShape(waiting, rest);
        checkShape(settled, rest);
        if (settled.status == DecodedKey::incomplete) fail("no key settled although no byte follows");

        if (waiting.status != DecodedKey::incomplete) {
            if (!same(waiting, settled)) fail("the end of the wait changes a settled key");
            // The terminal may have read only some of these bytes so far:
            // the first read that settles a key must settle this one, with
            // all its bytes or with the one that broke it off.
            const std::size_t last = std::min(waiting.length + 1, rest.size());
            bool settledEarlier = false;
            for (std::size_t n = 1; n <= last && !settledEarlier; ++n) {
                if (n > 16 && n + 2 < waiting.length)
                    n = waiting.length - 2;  // a long run: its start and end
                const DecodedKey read = decodeKey(rest.substr(0, n), false);
                if (read.status == DecodedKey::incomplete) continue;
                if (!same(read, waiting)) fail("a key settled differently before all its bytes came");
                settledEarlier = true;
            }
            if (!settledEarlier) fail("a key settled only by bytes beyond it and the next one");
        }
        const DecodedKey& taken = waiting.status != DecodedKey::incomplete ? waiting : settled;

        // A character sent in UTF-8 is its code page 850 byte, which shows
        // as the same character again.
        const std::string_view own = rest.substr(0, taken.length);
        if (taken.status == DecodedKey::complete && static_cast<unsigned char>(own[0]) >= 0x80 &&
            cp850::toUtf8(std::string(1, static_cast<char>(taken.key.character))) != own)
            fail("a UTF-8 character does not come back as typed");
        rest.remove_prefix(taken.length);
    }
    return 0;
}
