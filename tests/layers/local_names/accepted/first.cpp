// The name twice in shapes that are no file-local function.
namespace ostrel::forms {

const char* kText = "static int twice(int x) {";
// static int twice(int x) { return 2 * x; }

namespace {

struct Doubler {
    int twice(int x) const { return 2 * x; }
    static int twice(long x) { return static_cast<int>(2 * x); }
};

const auto twice = [](int x) { return 2 * x; };

void PrintTo(const Doubler&, std::ostream*) {}
bool operator==(const Doubler&, const Doubler&) { return true; }

TEST(Twice, doubles) { EXPECT_EQ(Doubler{}.twice(2), 4); }

}  // namespace

int twice(int x) { return 2 * x; }

}  // namespace ostrel::forms
