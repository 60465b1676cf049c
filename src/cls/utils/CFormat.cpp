/*
 * Fills a C-style format in one pass over its characters, so "%.2d/%d" with 7 and 30 gives "7/30";
 * a lone '%' at the end is kept as text.
 */
#include "cls/utils/CFormat.hpp"

namespace cls::utils {

std::string fillConversions(std::string_view format, std::span<const int64_t> values) {
    constexpr std::string_view kFlagsAndWidth = "-+ #0123456789.l";
    std::string out;
    std::size_t next = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%' || i + 1 >= format.size()) {
            out += format[i];
            continue;
        }
        if (format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        std::size_t end = i + 1;
        while (end < format.size() && kFlagsAndWidth.find(format[end]) != std::string_view::npos) ++end;
        // A conversion cut off by the end of the text, such as "%5", writes nothing and uses up no
        // value.
        if (end < format.size() && next < values.size()) out += std::to_string(values[next++]);
        i = end;
    }
    return out;
}

}  // namespace cls::utils
