// The three doubles' programs (test_doubles.h says what each answers).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/forms/program.h"

namespace ostrel::testing::doubles {

// The first line of an answer file of the working folder, nullopt without one.
std::optional<std::string> answer(platform::forms::Context& context, std::string_view name);

class PaymentDouble : public platform::forms::Program {
public:
    // As the forms they stand in for.
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    static const platform::forms::EventTable<PaymentDouble> events;
    void frmCancelacion_Opened();
};

class FiscalStatusDouble : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::None; }
    static const platform::forms::EventTable<FiscalStatusDouble> events;
    void frmStatusFiscal_Opened();
};

class CustomerDouble : public platform::forms::Program {
public:
    platform::forms::SharedWrites sharedWrites() const override { return platform::forms::SharedWrites::Form; }
    static const platform::forms::EventTable<CustomerDouble> events;
    void frmDatosCliente_Opened();
};

}  // namespace ostrel::testing::doubles
