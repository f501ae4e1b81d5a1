// A transfer run once with the sync of its commit failing (the embedded
// engine's log; status 96): whether it is on disk is unknown, so the
// operation claims nothing of its own, while the data layer raises its
// notice and the station stops taking writes. The station takes writes
// again afterwards, as after a restart.
#pragma once

#include <gtest/gtest.h>

#include <functional>

#include "platform/data/fault_seams.h"
#include "platform/data/unit_of_work.h"
#include "platform/operation/operation.h"
#include "tests/support/armed_faults.h"
#include "tests/support/data_context.h"
#include "tests/support/temp_workdir.h"

namespace transferstest {

// `run` answers whether the operation told anything of its own.
inline void expectNothingClaimedWhenUnsure(const std::function<void(const platform::data::DataContext&)>& prepare,
                                           const std::function<bool(const platform::data::DataContext&)>& run) {
    if (!ostrel::testing::testServer().empty()) GTEST_SKIP() << "the embedded engine's log";
    ostrel::testing::TempWorkdir folder;
    const auto data = ostrel::testing::dataContext(folder);
    prepare(data);
    platform::operation::Scope operation;
    ostrel::testing::ArmedSyncFault syncFault(1);
    const bool told = run(data);
    syncFault.disarm();
    const bool stopped = platform::data::writesStopped();
    platform::data::resumeWrites();
    EXPECT_TRUE(stopped) << "the commit's sync did not fail";
    EXPECT_FALSE(told) << "the operation claimed an outcome the disk cannot tell";
    EXPECT_EQ(operation.takeNotices().size(), 1u);
}

}  // namespace transferstest
