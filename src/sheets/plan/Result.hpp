/*
 * Carries a value or an error text out of a reading or planning step; ok() has to be checked
 * before value(), which reads the optional without a test of its own.
 */
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace sheets::plan {

// A value, or the reason there is none.
template <class T>
class Result {
  public:
    // Implicit, so that a function can end with a plain `return positions;`.
    Result(T value) : value_(std::move(value)) {}
    static Result failure(std::string error) {
        Result r;
        r.error_ = std::move(error);
        return r;
    }

    bool ok() const { return value_.has_value(); }
    const T& value() const { return *value_; }
    T& value() { return *value_; }
    const std::string& error() const { return error_; }

  private:
    Result() = default;

    std::optional<T> value_;
    std::string error_;
};

}  // namespace sheets::plan
