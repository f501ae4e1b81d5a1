// Reading and writing numeric field bytes (see field.h).
#include "platform/values/field.h"

#include <stdexcept>
#include <string>

#include "platform/log/log.h"

namespace platform::values {
namespace {

constexpr unsigned char kPlusZone = 0x40;
constexpr unsigned char kMinusZone = 0x50;

void checkWidth(std::size_t digits) {
    // 38 digits is the most a 128-bit magnitude holds; fields have at most 18.
    if (digits == 0 || digits > 38)
        throw std::invalid_argument("numeric field of " + std::to_string(digits) + " digits");
}

bool hasMinusZone(char byte) { return (static_cast<unsigned char>(byte) & 0xF0) == kMinusZone; }

// Writes `magnitude` (already below 10^digits) as digits with the sign's zone.
void writeDigits(int128 magnitude, bool negative, std::span<char> bytes, bool isSigned) {
    for (std::size_t i = bytes.size(); i-- > 0;) {
        bytes[i] = static_cast<char>('0' + static_cast<int>(magnitude % 10));
        magnitude /= 10;
    }
    if (isSigned) {
        // A zero is always written with the plus zone.
        const bool minus = negative && std::string_view(bytes.data(), bytes.size()).find_first_not_of('0') !=
                                           std::string_view::npos;
        char& last = bytes.back();
        last = static_cast<char>((minus ? kMinusZone : kPlusZone) | (last - '0'));
    }
}

// The value cut to the field's decimals, as units at that scale.
int128 unitsAt(Decimal value, NumericShape shape) { return truncate(value, shape.decimals).units; }

}  // namespace

int digitOf(char byte) {
    const int low = static_cast<unsigned char>(byte) & 0x0F;
    return low > 9 ? 0 : low;
}

Decimal readNumeric(std::string_view bytes, NumericShape shape) {
    checkWidth(bytes.size());
    int128 units = 0;
    for (char byte : bytes) units = units * 10 + digitOf(byte);
    if (shape.isSigned && hasMinusZone(bytes.back())) units = -units;
    return Decimal{units, shape.decimals};
}

void moveNumeric(Decimal value, std::span<char> bytes, NumericShape shape) {
    checkWidth(bytes.size());
    const int128 units = unitsAt(value, shape);
    const int128 magnitude = (units < 0 ? -units : units) % tenTo(static_cast<int>(bytes.size()));
    writeDigits(magnitude, units < 0, bytes, shape.isSigned);
}

bool storeNumeric(Decimal value, std::span<char> bytes, NumericShape shape, std::string_view fieldName) {
    checkWidth(bytes.size());
    const int128 units = unitsAt(value, shape);
    const int128 magnitude = units < 0 ? -units : units;
    if (magnitude >= tenTo(static_cast<int>(bytes.size()))) {
        platform::log::warning("resultado " + toString(value) + " no cabe en el campo " + std::string(fieldName) +
                               " (" + std::to_string(bytes.size()) + " dígitos, " + std::to_string(shape.decimals) +
                               " decimales); el campo conserva su valor");
        return false;
    }
    writeDigits(magnitude, units < 0, bytes, shape.isSigned);
    return true;
}

void addOneToCounter(std::span<char> bytes) {
    checkWidth(bytes.size());
    const int128 next = readNumeric({bytes.data(), bytes.size()}, NumericShape{0, true}).units + 1;
    writeDigits((next < 0 ? -next : next) % tenTo(static_cast<int>(bytes.size())), false, bytes, false);
}

BoundaryNumber toBoundary(Decimal value) {
    BoundaryNumber number;
    moveNumeric(value, number, kBoundaryShape);
    return number;
}

Decimal fromBoundary(std::string_view number) {
    if (number.size() != kBoundaryDigits)
        throw std::invalid_argument("boundary number of " + std::to_string(number.size()) + " bytes");
    return readNumeric(number, kBoundaryShape);
}

}  // namespace platform::values
