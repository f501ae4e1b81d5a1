namespace {

static decltype(auto)
twice(long x) {
    return 2 * x;
}

}  // namespace
