namespace {

int twice(int x) { return x + x; }

}  // namespace
