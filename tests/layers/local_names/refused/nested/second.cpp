namespace ostrel::forms {
namespace {

template <class F>
void each(F f) { f(); }

}  // namespace

namespace {
void twice() {}
}  // namespace

}  // namespace ostrel::forms
