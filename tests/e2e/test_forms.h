// The test station's module: a few small test forms and their programs.
#pragma once

#include "platform/forms/catalog.h"
#include "platform/forms/program.h"

namespace e2e {

struct TestModule {
    TestModule();
    platform::forms::Catalog catalog;
    platform::forms::ProgramRegistry programs;
};

}  // namespace e2e
