// A file-local function after texts, characters and comments that hold
// braces, and after a class: none of them may hide it.
namespace ostrel::forms {

const char* kOpen = "{ \"{";
const char kBrace = '{';
const long kMany = 100'000;
/* } { */
const char* kRaw = R"x(
  }{ )" still inside
)x";

struct Holder {
    int value{};
    int get() const { return value; }
};

namespace {

Q_DECLARE_METATYPE(Holder)

auto twice(int x) -> int { return 2 * x; }

}  // namespace

}  // namespace ostrel::forms
