#include "key_event.h"

#include "cp850.h"

namespace {

// dwControlKeyState bits of the two Ctrl keys.
constexpr unsigned long leftCtrl = 0x0008, rightCtrl = 0x0004;
constexpr unsigned short virtualEscape = 0x1B;
constexpr unsigned char escapeScan = 0x01;

// PC scan codes of the keys that have no character, by virtual key.
struct VirtualKey {
    unsigned short virtualKey;
    unsigned char scan;
};
constexpr VirtualKey keysWithoutCharacter[] = {
    {0x24, 0x47},                                                          // Home
    {0x26, 0x48},                                                          // Up
    {0x21, 0x49},                                                          // Page Up
    {0x25, 0x4B},                                                          // Left
    {0x27, 0x4D},                                                          // Right
    {0x23, 0x4F},                                                          // End
    {0x28, 0x50},                                                          // Down
    {0x22, 0x51},                                                          // Page Down
    {0x2D, 0x52},                                                          // Insert
    {0x2E, 0x53},                                                          // Delete
    {0x70, 0x3B}, {0x71, 0x3C}, {0x72, 0x3D}, {0x73, 0x3E}, {0x74, 0x3F},  // F1-F5
    {0x75, 0x40}, {0x76, 0x41}, {0x77, 0x42}, {0x78, 0x43}, {0x79, 0x44},  // F6-F10
    {0x7A, 0x85}, {0x7B, 0x86},                                            // F11, F12
};

// The keys the PC keyboard gives a scan code of their own when Ctrl is
// held: the same table as the Linux key decoder's.
struct CtrlKey {
    unsigned char plain;
    unsigned char withCtrl;
};
constexpr CtrlKey ctrlKeys[] = {
    {0x4B, 0x73}, {0x4D, 0x74}, {0x4F, 0x75}, {0x51, 0x76},
    {0x47, 0x77}, {0x49, 0x84}, {0x48, 0x8D}, {0x50, 0x91},
};

std::optional<Key> keyWithoutCharacter(const ConsoleKeyEvent& event) {
    for (const auto& key : keysWithoutCharacter) {
        if (key.virtualKey != event.virtualKey) continue;
        if (event.controlKeys & (leftCtrl | rightCtrl))
            for (const auto& ctrl : ctrlKeys)
                if (ctrl.plain == key.scan) return Key{0, ctrl.withCtrl};
        return Key{0, key.scan};
    }
    return std::nullopt;  // a modifier alone, or a key the PC keyboard lacks
}

}  // namespace

std::optional<Key> keyOfEvent(const ConsoleKeyEvent& event) {
    // The console gives Esc no character; the model's Esc has one.
    if (event.virtualKey == virtualEscape) return Key{0x1B, escapeScan};
    if (event.character == 0) return keyWithoutCharacter(event);
    const int byte = cp850::byteOf(event.character);
    // Surrogate halves and signs the code page lacks are dropped, as the
    // Linux decoder drops them.
    if (byte < 0) return std::nullopt;
    return Key{static_cast<unsigned char>(byte), static_cast<unsigned char>(event.scanCode)};
}
