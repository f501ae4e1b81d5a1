// Shared named items and shared files: one storage per name per station run.
#include <gtest/gtest.h>

#include <string>

#include "platform/items/registry.h"

namespace {

using platform::items::Item;
using platform::items::ItemKind;
using platform::items::ItemDecl;
using platform::items::Registry;

constexpr ItemDecl kMesaLectura{"MESA-LECTURA", 20};
constexpr ItemDecl kAmbienteTrabajo{"AMBIENTE-TRABAJO", 4, ItemKind::Binary};

TEST(SharedItems, TwoBindersSeeTheSameBytesAtOnce) {
    Registry station;
    Item caller = station.bind(kMesaLectura);
    Item callee = station.bind("MESA-LECTURA", 20);
    EXPECT_EQ(caller.text(), std::string(20, ' '));  // text items start blank

    caller.set("M01");
    EXPECT_EQ(callee.text(), "M01                 ");
    callee.write(4, "S2");  // a write in part of the item
    EXPECT_EQ(caller.read(0, 6), "M01 S2");
    EXPECT_EQ(caller.data(), callee.data());
}

TEST(SharedItems, ValueStaysUntilTheNextWriter) {
    Registry station;
    station.bind("ORIGEN-CANCELACION", 20).set("ESCOGER MESA");
    // Forms open and close in between; a later binder still finds the tag.
    for (int i = 0; i < 3; ++i) station.bind("AUTORIZACION", 2).set(i % 2 ? "SI" : "NO");
    EXPECT_EQ(station.bind("ORIGEN-CANCELACION", 20).text(), "ESCOGER MESA        ");
}

TEST(SharedItems, BinaryItemsStartAtZeroAndHoldAnInteger) {
    Registry station;
    Item area = station.bind(kAmbienteTrabajo);
    EXPECT_EQ(area.text(), std::string(4, '\0'));
    EXPECT_EQ(area.int32(), 0);
    area.setInt32(3);
    EXPECT_EQ(area.text(), std::string("\x03\0\0\0", 4));  // little-endian, as the stations store it
    area.setInt32(-2);
    EXPECT_EQ(station.bind(kAmbienteTrabajo).int32(), -2);
    EXPECT_THROW(area.int32(1), std::out_of_range);
}

TEST(SharedItems, WritesNeverPassTheEnd) {
    Registry station;
    Item item = station.bind("VARIABLE", 12);
    item.set("ABCDEFGHIJKLMNOP");
    EXPECT_EQ(item.text(), "ABCDEFGHIJKL");
    item.write(10, "XYZ");
    EXPECT_EQ(item.text(), "ABCDEFGHIJXY");
    item.write(12, "Q");
    item.setField(8, 10, "12");  // blank-padded to the item's end only
    EXPECT_EQ(item.text(), "ABCDEFGH12  ");
    EXPECT_EQ(item.read(10, 50), "  ");
    EXPECT_EQ(item.read(20, 1), "");
    EXPECT_EQ(item.size(), 12u);
}

TEST(SharedItems, AnotherLengthOrKindIsAProgrammingError) {
    Registry station;
    station.bind(kMesaLectura);
    try {
        station.bind("MESA-LECTURA", 10);
        FAIL() << "no exception";
    } catch (const std::logic_error& e) {
        const std::string what = e.what();
        EXPECT_NE(what.find("MESA-LECTURA"), std::string::npos) << what;
        EXPECT_NE(what.find("10"), std::string::npos) << what;
        EXPECT_NE(what.find("20"), std::string::npos) << what;
    }
    EXPECT_THROW(station.bind("MESA-LECTURA", 20, ItemKind::Binary), std::logic_error);
    // The first binding stands.
    EXPECT_EQ(station.bind(kMesaLectura).size(), 20u);
}

TEST(SharedItems, LengthsAndNamesAreChecked) {
    Registry station;
    EXPECT_THROW(station.bind("CAMPO", 0), std::logic_error);
    EXPECT_THROW(station.bind("CAMPO", 10101), std::logic_error);
    EXPECT_EQ(station.bind("ARREGLO", 10100).size(), 10100u);
    EXPECT_THROW(station.bind("", 2), std::logic_error);
    EXPECT_THROW(station.bind("mesa-lectura", 20), std::logic_error);
    EXPECT_FALSE(station.isBound("CAMPO"));
    Item unbound;  // a program member before its first call
    EXPECT_FALSE(unbound.isBound());
    EXPECT_THROW(unbound.set("X"), std::logic_error);
    EXPECT_TRUE(station.isBound("ARREGLO"));
}

TEST(SharedItems, StationsDoNotShare) {
    Registry a, b;
    a.bind(kMesaLectura).set("M01");
    b.bind(kMesaLectura).set("M02");
    EXPECT_EQ(a.bind(kMesaLectura).read(0, 3), "M01");
    EXPECT_EQ(b.bind(kMesaLectura).read(0, 3), "M02");
}

// Stand-in for a data-file block: what the data layer binds for CLIENTES.
struct FileBlock {
    std::string name;
    std::string record;
};

TEST(SharedFiles, OneObjectPerNamePerRun) {
    Registry station;
    int made = 0;
    auto factory = [&] {
        ++made;
        return std::make_shared<FileBlock>(FileBlock{"CLIENTES", std::string(1056, ' ')});
    };
    FileBlock& first = station.bindShared<FileBlock>("CLIENTES", factory);
    first.record.replace(1, 3, "V12");  // a record read by one form...
    FileBlock& second = station.bindShared<FileBlock>("CLIENTES", factory);
    EXPECT_EQ(&first, &second);  // ...is in the area the next form finds
    EXPECT_EQ(second.record.substr(1, 3), "V12");
    EXPECT_EQ(made, 1);

    EXPECT_THROW(station.bindShared<std::string>("CLIENTES", [] { return std::make_shared<std::string>(); }),
                 std::logic_error);

    Registry other;
    EXPECT_NE(&other.bindShared<FileBlock>("CLIENTES", factory), &first);
    EXPECT_EQ(made, 2);
}

}  // namespace
