#pragma once

#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "support/temp_folder.h"

namespace support {

/// While it lives, the C library prints and parses numbers with a decimal comma, as in a German host.
class DecimalComma {
public:
    DecimalComma() {
        const TempFolder folder;
        const std::string source = folder.Write(
            "source", "LC_NUMERIC\ndecimal_point \",\"\nthousands_sep \".\"\ngrouping 3\nEND LC_NUMERIC\n");
        // localedef complains of the categories left out, so only the outcome counts.
        std::ignore =
            std::system(("localedef -c -i " + source + " " + folder / "comma" + " 2>/dev/null").c_str());
        setenv("LOCPATH", folder.c_str(), 1);
        const bool isSet = std::setlocale(LC_NUMERIC, "comma");
        unsetenv("LOCPATH");
        if (!isSet) throw std::runtime_error("cannot build a locale with a decimal comma");
    }
    DecimalComma(const DecimalComma&) = delete;
    DecimalComma& operator=(const DecimalComma&) = delete;
    ~DecimalComma() { std::setlocale(LC_NUMERIC, "C"); }
};

}  // namespace support
