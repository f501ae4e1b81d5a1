namespace ostrel::forms {

int Doubler::twice(int x) const { return 2 * x; }

namespace {

int twice(int x);

class Tripler {
public:
    static int twice(int x) { return 2 * x; }
};

void PrintTo(const Tripler&, std::ostream*) {}
bool operator==(const Tripler&, const Tripler&) { return true; }

TEST(Twice, triples) { EXPECT_EQ(Tripler::twice(2), 4); }

}  // namespace

}  // namespace ostrel::forms
