// Doubles a `long` in a function local to its translation unit.
static long twice(long x) { return 2 * x; }
