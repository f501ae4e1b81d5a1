// The body of a link check (cmake/OstrelLayers.cmake): the executable exists
// only to prove that the library linked into it needs nothing it does not link.
int main() { return 0; }
