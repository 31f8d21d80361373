/* The yardstick: the least a C program does to show Rectsec's first screen
   on a terminal and wait for a key there. The benchmark checks that both
   screens match cell for cell. */
#include <termios.h>
#include <unistd.h>

static const char screen[] =
    "\x1b[2J"
    "\x1b[2;4H\x1b[1mHolzbau-Statik: Nadelholz nach zul\xc3\xa4ssigen Spannungen"
    "\x1b[4;4HStatische Werte von Rechteckquerschnitten"
    "\x1b[6;4H\xc3\xbd=Spezifisches Gewicht, f\xc3\xbcr Nadelholz z.B. 6.0 kN/m\xc2\xb3"
    "\x1b[8;4HH\xc3\xb6he       [cm] h= ";

int main(void) {
    struct termios saved, raw;
    char key;
    tcgetattr(0, &saved);
    raw = saved;
    cfmakeraw(&raw);
    tcsetattr(0, TCSANOW, &raw);
    write(1, screen, sizeof screen - 1);
    read(0, &key, 1);
    write(1, "\x1b[m", 3);
    tcsetattr(0, TCSANOW, &saved);
    return 0;
}
