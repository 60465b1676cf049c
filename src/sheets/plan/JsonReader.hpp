#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "sheets/plan/SheetPlan.hpp"

namespace sheets::plan {

using Json = nlohmann::json;

// Strict reads of a sheet data file's fields. The first field that is missing or of the wrong form is kept
// as the error, named by its path ("animations[2].source"); reads after it give zero values.
class JsonReader {
  public:
    explicit JsonReader(std::string fileName) : fileName_(std::move(fileName)) {}

    // `where` is the path of `record`; the error names where + "." + key.
    // The field itself, or null when it is missing.
    const Json& value(const Json& record, std::string_view key, const std::string& where);
    const Json& object(const Json& record, std::string_view key, const std::string& where);
    const Json& array(const Json& record, std::string_view key, const std::string& where);
    std::string text(const Json& record, std::string_view key, const std::string& where);
    // A file name without folders ("m1.png").
    std::string fileName(const Json& record, std::string_view key, const std::string& where);
    int whole(const Json& record, std::string_view key, const std::string& where);
    double number(const Json& record, std::string_view key, const std::string& where);
    bool flag(const Json& record, std::string_view key, bool fallback, const std::string& where);
    PixelSize size(const Json& value, const std::string& where);    // [width, height], positive
    PixelRect rect(const Json& value, const std::string& where);    // [x, y, width, height]
    PixelPoint point(const Json& value, const std::string& where);  // [x, y], not negative
    PixelSize amount(const Json& value, const std::string& where);  // [width, height], not negative

    // Records an error of the caller's own; the first one stays.
    void fail(const std::string& where, const std::string& problem);
    bool failed() const { return !error_.empty(); }
    const std::string& error() const { return error_; }

  private:
    const Json* field(const Json& record, std::string_view key, const std::string& where);
    static bool wholeNumber(const Json& value, int& out);
    bool wholeNumbers(const Json& value, std::size_t count, int* out, const std::string& where,
                      const char* form);

    std::string fileName_;
    std::string error_;
};

}  // namespace sheets::plan
