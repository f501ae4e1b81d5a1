/*
 * Doubles a `double`; `static` keeps the function local to its translation unit.
 */
namespace ostrel {

[[nodiscard]] static inline double twice(double x) {
    return 2 * x;
}

}  // namespace ostrel
