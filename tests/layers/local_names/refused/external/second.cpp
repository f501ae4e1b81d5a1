namespace ostrel::forms {

// Compiled after first.cpp, twice(3) here reaches the file-local int one.
long twice(long x) { return 2 * x; }

}  // namespace ostrel::forms
