/// The words of one command, read from left to right.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>

/// What is wrong with a command.
class CommandError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Every call throws CommandError when the words are not what it asks for.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    /// The next word as a std::string, an int, a finite float, or a bool (0, 1, false or true).
    template <class T>
    T next();

    /// All the remaining words, one for each type. Nothing may follow them.
    template <class... T>
    std::tuple<T...> read() {
        std::tuple<T...> values{next<T>()...};
        expectEnd();
        return values;
    }

    /// The rest of the line, which may hold blanks but not be empty.
    std::string remainder();

    void expectEnd();

private:
    void trim();

    std::string_view rest_;
};

template <>
std::string Arguments::next();
template <>
int Arguments::next();
template <>
float Arguments::next();
template <>
bool Arguments::next();

/// Reads a function's arguments, and returns the call that is yet to be made with them.
using ParsedCall = std::function<std::function<void()>(Arguments&)>;

/// Wraps a function so that it takes its parameters from a command's remaining words.
template <class... Parameters>
ParsedCall parsedCall(void (*function)(Parameters...)) {
    return [function](Arguments& words) {
        return [function, values = words.read<Parameters...>()] { std::apply(function, values); };
    };
}
