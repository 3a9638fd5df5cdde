// Failures of number reading and arithmetic. Each kind is its own type so that a
// handler can catch exactly the kinds it is meant to swallow; what() is the Czech
// text the platform's error box shows for an uncaught one.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace optics {

class MathError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A text that is not a number (or not a whole number where one is required).
class ConversionError : public MathError {
public:
    explicit ConversionError(std::string_view text);
    static ConversionError NotAnInteger(std::string_view text);

private:
    struct Message {};
    ConversionError(Message, std::string message);
};

// A non-zero value divided by zero.
class ZeroDivideError : public MathError {
public:
    ZeroDivideError();
};

// 0/0, a logarithm or root outside its domain, a value that cannot be rounded or cut.
class InvalidOpError : public MathError {
public:
    InvalidOpError();
};

// A result too large for a double (or for the extended format inside a formula).
class OverflowError : public MathError {
public:
    OverflowError();
};

// A guarded step: runs fn and swallows a conversion error, a zero division or an
// invalid operation, returning false for them; an overflow goes on to the caller.
template <class Fn>
bool GuardedPassingOverflow(Fn&& fn)
{
    try {
        fn();
        return true;
    } catch (const ConversionError&) {
    } catch (const ZeroDivideError&) {
    } catch (const InvalidOpError&) {}
    return false;
}

// A step that swallows every failure of this module, overflow included.
template <class Fn>
bool GuardedPassingNoMathError(Fn&& fn)
{
    try {
        fn();
        return true;
    } catch (const MathError&) {}
    return false;
}

} // namespace optics
