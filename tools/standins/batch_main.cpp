// Stand-in for an installation batch file this machine does not have (the
// pole display's "RVISOR.BAT" and "MENSAJE.BAT"): it names the batch file,
// does nothing and never reports success.
// Usage: ostrel-standin-batch NAME [ARGS...]. Exit value 1.
#include <cstdio>

int main(int argc, char** argv) {
    std::fprintf(stderr, "%s: sustituto: no se hizo nada\n", argc > 1 ? argv[1] : "?");
    return 1;
}
