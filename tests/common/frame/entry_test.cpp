#include <gtest/gtest.h>

#include <cmath>

#include "entry.h"
#include "failure.h"
#include "memory_console.h"
#include "platform.h"

namespace {

struct Accepted {
    const char* input;
    long double value;
};

TEST(ParseNumber, AcceptsNumbersInTheirUsualForms) {
    for (Accepted c :
         {Accepted{"12", 12}, Accepted{"12.5", 12.5L}, Accepted{"-0.75", -0.75L}, Accepted{"+3", 3},
          Accepted{".5", 0.5L}, Accepted{"5.", 5}, Accepted{"1e3", 1000}, Accepted{"1.5E-2", 1.5L / 100},
          Accepted{"  7", 7}, Accepted{"", 0}, Accepted{"   ", 0}, Accepted{".", 0},
          Accepted{"1.2.3", 123 / 100.0L}, Accepted{"\t7", 7}, Accepted{"2E+2", 200}}) {
        ParsedNumber parsed = parseNumber(c.input);
        EXPECT_EQ(parsed.code, 0) << c.input;
        EXPECT_EQ(static_cast<long double>(Real48(parsed.value)), static_cast<long double>(Real48(c.value)))
            << c.input;
    }
}

// The decimal exponent is held, not wrapped: beyond the steps of ten that
// take any mantissa past the extended range a value is infinite (no trap is
// on here; a program ends with run error 205), below them 0. Within them
// the steps are those of every other number.
TEST(ParseNumber, AnExponentBeyondAnyNumberIsHeldNotWrapped) {
    const long double infinity = HUGE_VALL;
    for (Accepted c :
         {Accepted{"1e40000", infinity}, Accepted{"3e65536", infinity}, Accepted{"1e4294967296", infinity},
          Accepted{"-1e40000", -infinity}, Accepted{"1e32767", infinity}, Accepted{"1e-40000", 0},
          Accepted{"1e-32768", 0}, Accepted{"1e-4294967295", 0}, Accepted{"1e-99999999999999999999", 0},
          Accepted{"0e40000", 0}, Accepted{"1e65536", infinity}}) {
        ParsedNumber parsed = parseNumber(c.input);
        EXPECT_EQ(parsed.code, 0) << c.input;
        EXPECT_EQ(parsed.value, c.value) << c.input;
    }
    // Still inside the extended range: a number, not cut to 0 or infinity.
    EXPECT_GT(parseNumber("1e-4950").value, 0);
    EXPECT_LT(parseNumber("1e4932").value, infinity);
    // The count of fraction digits and the written exponent add up exactly.
    EXPECT_EQ(parseNumber("0." + std::string(40000, '0') + "1e40001").value, 1);
}

TEST(ParseNumber, GivesThePositionOfTheFirstByteNotConverted) {
    struct Rejected {
        const char* input;
        int code;
    };
    for (Rejected c : {Rejected{"abc", 1}, Rejected{"-", 1}, Rejected{"7 ", 2}, Rejected{"1e", 2},
                       Rejected{"2x", 2}, Rejected{"1E+", 3}, Rejected{"3.5.1,", 6}, Rejected{" +x", 2}})
        EXPECT_EQ(parseNumber(c.input).code, c.code) << c.input;
}

// Typed lines and what readNumber stores.
struct NumberEntry : testing::Test {
    MemoryConsole device;
    Real48 v = 99;

    long double read(std::string_view typed) {
        device.type(typed);
        readNumber(v);
        return v;
    }
};

TEST_F(NumberEntry, TakesTheFirstCommaAsDecimalPoint) {
    EXPECT_EQ(read("3,5\r"), 3.5L);
    EXPECT_EQ(read("0,5\r"), 0.5L);
    EXPECT_EQ(read("1.000,5\r"), static_cast<long double>(Real48(1.0005L)));
    EXPECT_EQ(read("\r"), 0);  // Enter alone stores 0
    EXPECT_EQ(read("12345678901234567890\r"), static_cast<long double>(Real48(123456789012345.0L)))
        << "cut to 15 bytes";
}

TEST_F(NumberEntry, StoresTheValueInItsVariableForm) {
    EXPECT_EQ(read("0.1\r"), static_cast<long double>(Real48(0.1L)));
    EXPECT_EQ(read("1.5E-2\r"), static_cast<long double>(Real48(1.5L / 100)));
    EXPECT_EQ(read("1e-40000\r"), 0) << "below the range";
}

TEST_F(NumberEntry, AsksAgainOnTheRowBelowUntilALineConverts) {
    moveTo(4, 8);
    writeText("h= ");
    EXPECT_EQ(read("3,5,1\r7 \r 7\r"), 7);
    EXPECT_EQ(device.row(8), "   h= 3,5,1");
    EXPECT_EQ(device.row(9), "Fehlerhafte Eingabe! Bitte verbessern: 7");
    EXPECT_EQ(device.row(10), "Fehlerhafte Eingabe! Bitte verbessern:  7");
    EXPECT_EQ(device.row(11), "");
}

TEST_F(NumberEntry, AskingAgainOnTheBottomRowScrolls) {
    moveTo(1, 1);
    writeText("first row");
    moveTo(4, 25);
    writeText("h= ");
    EXPECT_EQ(read("x\r5\r"), 5);
    EXPECT_EQ(device.row(1), "");
    EXPECT_EQ(device.row(23), "   h= x");
    EXPECT_EQ(device.row(24), "Fehlerhafte Eingabe! Bitte verbessern: 5");
}

TEST(LineEditor, EditsOnlyAtTheEndOfTheLine) {
    MemoryConsole device;
    Real48 v;
    device.type(
        "12\b\b\b9\x1b"
        "45\b6,25\r");  // BS on an empty line does nothing
    readNumber(v);
    EXPECT_EQ(static_cast<long double>(v), 46.25L);
    EXPECT_EQ(device.row(1), "46,25");
}

TEST(LineEditor, EscClearsTheTypedLine) {
    MemoryConsole device;
    Real48 v;
    moveTo(5, 3);
    device.type(
        "123456\x1b"
        "8\r");
    readNumber(v);
    EXPECT_EQ(static_cast<long double>(v), 8);
    EXPECT_EQ(device.row(3), "    8");
}

TEST(LineEditor, KeysWithoutACharacterGoThroughTheirScanCode) {
    MemoryConsole device;
    std::string name;
    device.press(0x4B);        // cursor left inserts "K"
    device.press(0x3B);        // F1 inserts ";"
    device.press(0x4B, 0xE0);  // the separate cursor block sends 0xE0 first
    device.press(0x00, 0xE0);  // any other 0xE0 is the character itself
    device.type("\x1a\x01");   // Ctrl+Z and other control bytes are ignored
    device.press(0x0E);        // a scan code below 0x20 is handled as that byte: ignored
    device.type("\r");
    readFileName(name);
    EXPECT_EQ(name, "K;K\xE0");
}

TEST(LineEditor, TakesAtMost253BytesButStillEditsAndEnds) {
    MemoryConsole device;
    std::string name;
    device.type(std::string(260, 'a') +
                "\b\b"
                "b\x1b"
                "xyz\r");
    readFileName(name);
    EXPECT_EQ(name, "xyz");
    // The echo of BS stops at the left edge: the rows above keep their bytes.
    EXPECT_EQ(device.row(1), std::string(80, 'a'));
    EXPECT_EQ(device.row(4), "xyz");
}

TEST(LineEditor, StopsEchoingAt253Bytes) {
    MemoryConsole device;
    device.type(std::string(260, 'a') + "\r");
    waitForEnter();
    EXPECT_EQ(device.row(4), std::string(13, 'a'));  // 3 × 80 + 13 = 253
    EXPECT_EQ(console().screen.cursorRow + 1, 5);
}

TEST(FileName, KeepsTheFirst12BytesOfTheLine) {
    MemoryConsole device;
    std::string name = "old";
    device.type("abcdefghijklmno\r\r  a b\r");
    readFileName(name);
    EXPECT_EQ(name, "abcdefghijkl");
    readFileName(name);
    EXPECT_EQ(name, "");
    readFileName(name);
    EXPECT_EQ(name, "  a b");
}

TEST(Choice, ReadsLenientlyAndNeverAsksAgain) {
    struct Case {
        const char* typed;
        long double value;
    };
    for (Case c : {Case{"1", 1}, Case{"1.0", 1}, Case{"+1", 1}, Case{"1e0", 1}, Case{"2,5", 2}, Case{"x", 0},
                   Case{"abc", 0}, Case{"1abc", 1}, Case{"2.", 2}, Case{"1,0", 1}, Case{"  -3", -3},
                   Case{"1.5", 1.5L}, Case{"1e-5000", 0}, Case{"2E1", 20}}) {
        MemoryConsole device;
        Real48 v = 99;
        device.type(std::string(c.typed) + "\rnext\r");
        readChoice(v);
        EXPECT_EQ(static_cast<long double>(v), static_cast<long double>(Real48(c.value))) << c.typed;
        std::string rest;
        readFileName(rest);
        EXPECT_EQ(rest, "next") << "the rest of the line is dropped: " << c.typed;
    }
}

TEST(Choice, WaitsThroughEmptyLines) {
    MemoryConsole device;
    Real48 v;
    moveTo(4, 22);
    device.type("\r  \r5\r");
    readChoice(v);
    EXPECT_EQ(static_cast<long double>(v), 5);
    EXPECT_EQ(device.row(24), "5");
    EXPECT_EQ(console().screen.cursorRow + 1, 25);
}

TEST(ChoiceDeathTest, AnExponentBeyondRangeIsRunError215) {
    for (const char* typed : {"1e9999999999\r", "1e4932\r", "0e99999\r"}) {
        EXPECT_EXIT(
            {
                MemoryConsole device;
                Real48 v;
                device.type(typed);
                readChoice(v);
            },
            testing::ExitedWithCode(4), "RunError #215 at [0-9A-F]{8}")
            << typed;
    }
}

// The overflow of the store must end the program inside readNumber: left
// pending, it would fault only at some later floating-point instruction,
// after the program had gone on (here: to a normal end). An exponent beyond
// any number overflows already in the conversion.
TEST(NumberEntryDeathTest, AValueBeyondTheDoubleRangeFaultsAtItsStore) {
    for (const char* typed : {"1e400\r", "-1e400\r", "1,8e308\r", "1e40000\r", "3e65536\r"}) {
        EXPECT_EXIT(
            {
                MemoryConsole device;
                installFaultHandlers();
                Real48 v;
                device.type(typed);
                readNumber(v);
                writeText("next prompt");
                endProgram(0);
            },
            testing::ExitedWithCode(4), "RunError #205 at [0-9A-F]{8}")
            << typed;
    }
}

TEST(WaitForEnter, DropsOneWholeLine) {
    MemoryConsole device;
    Real48 v;
    device.type("typed and dropped\r7\r");
    waitForEnter();
    readNumber(v);
    EXPECT_EQ(static_cast<long double>(v), 7);
    EXPECT_EQ(device.row(1), "typed and dropped");
}

}  // namespace
