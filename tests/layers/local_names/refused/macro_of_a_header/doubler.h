#pragma once

#define OSTREL_DOUBLER(name) \
    namespace {              \
    int name(int x) {        \
        return 2 * x;        \
    }                        \
    }
