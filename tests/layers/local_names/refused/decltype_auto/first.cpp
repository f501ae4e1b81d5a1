namespace {

decltype(auto) twice(const int& x) { return (x); }

}  // namespace
