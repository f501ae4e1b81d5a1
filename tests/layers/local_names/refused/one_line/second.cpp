/*
 * Doubles a `long` inside an unnamed namespace, so the name stays local.
 */
namespace {

long twice(long x) { return 2 * x; }

}  // namespace
