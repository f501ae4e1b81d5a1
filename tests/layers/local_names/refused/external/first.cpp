namespace ostrel::forms {
namespace {

int twice(int x) { return 2 * x; }

}  // namespace
}  // namespace ostrel::forms
