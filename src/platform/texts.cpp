// Filling a translated text's placeholders.
#include <cstddef>

#include "platform/platform.h"

namespace platform {

// Replaces %1 to %9 by the values in one pass, so a placeholder inside a value stays plain text.
std::string Fill(std::string_view text, std::initializer_list<std::string_view> values) {
    std::string filled;
    filled.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        const size_t number = i + 1 < text.size() && text[i] == '%' ? static_cast<size_t>(text[i + 1] - '0') : 0;
        // Without a matching value the percent sign is copied as it is: given two values, "%3"
        // stays "%3".
        if (number >= 1 && number <= 9 && number <= values.size()) {
            filled += values.begin()[number - 1];
            ++i;
        } else {
            filled += text[i];
        }
    }
    return filled;
}

}  // namespace platform
