// A benchmark station's kitchen send: the kitchen job's hooks with the order
// screen's settings (a fixed date and time, the printer's name on the
// ticket), every command answered 0 and recorded, or run through a runner
// given (the PRINT stand-in).
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "forms/common/kitchen/kitchen_job.h"
#include "forms/common/kitchen/kitchen_print.h"
#include "forms/common/kitchen/kitchen_values.h"
#include "forms/common/printing/print_values.h"
#include "platform/data/data_context.h"
#include "platform/run/spawn_runner.h"
#include "records/impresoras.h"

namespace bench {

class KitchenHooks final : public forms::common::KitchenJobHooks {
public:
    bool fillHeader(forms::common::ValueTable& values, const Printer& printer) override {
        forms::common::KitchenHeaderFacts facts;
        facts.regUsrPar = user_;
        facts.regEmpPar = company_;
        facts.date = "20261214";
        facts.time = "12000000";
        facts.tableCode = tableCode;
        values.set(80, printer.text(records::Impresoras::printerName));
        return forms::common::fillKitchenHeader(*data, facts, {&forms::common::kitchenAmount, false}, values);
    }
    forms::common::KitchenItemRules itemRules(const Printer&) override { return {}; }
    void fillNumber(forms::common::ValueTable& values, std::string_view number) override {
        values.set(48, number.substr(6));
    }
    void storeCommandLengths(int, int) override {}
    void notice(const forms::common::Words& words, int) override { std::fprintf(stderr, "%s\n", words.text.c_str()); }
    int runAndWait(std::string_view line) override {
        commands.emplace_back(line);
        return runner ? runner->runAndWait(line) : 0;
    }
    std::string timeOfDay() override { return "12000000"; }

    const platform::data::DataContext* data = nullptr;
    std::string tableCode;
    std::vector<std::string> commands;
    platform::run::SpawnRunner* runner = nullptr;  // the PRINT stand-in, or none: every command answers 0

private:
    std::string user_ = std::string(643, ' ');
    std::string company_ = std::string(3422, ' ');
};

}  // namespace bench
