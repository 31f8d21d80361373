// Raw mode of the Linux terminal: the modes it had before start-up, saved
// once and put back on every way out (a normal end, a run error, a signal,
// a program the menu starts), and the raw modes the keys are read in. Safe
// to call from a signal handler.
#pragma once

// Saves the terminal's modes and puts it into raw mode, with the interrupt
// keys left as signals; nothing when `fd` is no terminal.
void enterRawMode(int fd);
// The modes of before, and nothing else.
void restoreModes();
// Plain colours, a visible cursor and the modes of before: what a signal
// handler leaves the terminal in.
void leaveTerminal();
// Raw mode again, after a program the menu started or after a stop.
void resumeRawMode();
