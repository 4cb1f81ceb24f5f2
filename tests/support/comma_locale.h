#pragma once

#include <clocale>
#include <cstdlib>
#include <stdexcept>

#include "support/temp_folder.h"

namespace support {

/// While one lives, the C library prints and reads numbers with a decimal comma, as in a German host.
class CommaLocale {
public:
    CommaLocale() {
        // Compiled here, since a machine need not have any locale installed.
        const std::string command = "localedef -i de_DE -f ISO-8859-1 '" + m_folder / "de_DE" + "'";
        setenv("LOCPATH", m_folder.c_str(), 1);
        if (std::system(command.c_str()) != 0 || !std::setlocale(LC_NUMERIC, "de_DE")) {
            throw std::runtime_error("the German locale could not be made");
        }
    }
    ~CommaLocale() {
        std::setlocale(LC_NUMERIC, "C");
        unsetenv("LOCPATH");
    }

private:
    TempFolder m_folder;
};

}  // namespace support
