/*
 * Holds the contact sets in a constant table and hands out references into it, valid for the whole
 * run.
 */
#include "forms/access/distributor_texts.h"

#include <array>

namespace forms::access {

namespace {

const std::array<DistributorContact, kDistributorSets> kContacts{{
    {"www.dist-a.example", "", ""},
    {"www.dist-b.example", "ventas@dist-b.example", "(0000) 000-00-00"},
    {"www.dist-c.example", "soporte@dist-c.example", "(0000) 000-00-01"},
}};

}  // namespace

const DistributorContact& distributorContact(int number) {
    // Any number outside 1 to 3, such as 0, falls back to set 1.
    if (number < 1 || number > kDistributorSets) number = 1;
    return kContacts[static_cast<std::size_t>(number - 1)];
}

}  // namespace forms::access
