/*
 * Doubles values of types wider than one byte; `char` finds no match.
 */
namespace {

template <class T = int, class = std::enable_if_t<(sizeof(T) > 1)>>
T twice(T x) {
    return 2 * x;
}

}  // namespace
