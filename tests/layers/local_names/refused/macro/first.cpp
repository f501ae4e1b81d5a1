#define OSTREL_LOCAL_DOUBLER(name, type) \
    static type name(type x) { return 2 * x; }

OSTREL_LOCAL_DOUBLER(twice, int)
