/*
 * Doubles an `int`, at compile time when the argument is constant.
 */
namespace {

constexpr int twice(int x) noexcept { return 2 * x; }

}  // namespace
