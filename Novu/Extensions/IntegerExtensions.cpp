#include "Novu/Extensions/IntegerExtensions.h"

namespace Novu::Extensions::IntegerExtensions {

bool IsBetween(int value, int lower, int upper, bool inclusive) {
    return inclusive ? lower <= value && value <= upper : lower < value && value < upper;
}

int DigitCount(int value) {
    if (value == 0)
        return 1;
    long long magnitude = value < 0 ? -static_cast<long long>(value) : value;
    int digits = 0;
    for (; magnitude > 0; magnitude /= 10)
        ++digits;
    return digits;
}

bool IsEven(int i) {
    return (i & 1) == 0;
}
bool IsOdd(int i) {
    return (i & 1) != 0;
}

std::string WithSuffix(int value) {
    const int lastTwo = value % 100;
    const char* suffix = "th";
    if (lastTwo != 11 && lastTwo != 12 && lastTwo != 13) {
        switch (lastTwo % 10) {
        case 1:
            suffix = "st";
            break;
        case 2:
            suffix = "nd";
            break;
        case 3:
            suffix = "rd";
            break;
        default:
            break;
        }
    }
    return std::to_string(value) + suffix;
}

} // namespace Novu::Extensions::IntegerExtensions
