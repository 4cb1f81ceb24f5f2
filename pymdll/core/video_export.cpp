#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/file_bytes.h"
#include "pymdll/files.h"

namespace {

/// Creates an empty file under a name that nothing else in `folder` has. Returns its path, or "".
std::string CreateRawFile(const std::filesystem::path& folder) {
    const std::string suffix = ".raw";
    std::string path = folder / ("rawexample-XXXXXX" + suffix);
    const int file = mkostemps(path.data(), static_cast<int>(suffix.size()), O_CLOEXEC);
    if (file < 0) return "";
    close(file);
    return path;
}

/// Starts a program from the search path, without a shell, and waits for it. True when it exits with 0.
bool Run(std::vector<std::string> arguments) {
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    pid_t child = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return false;
    int status = 0;
    while (waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

bool pymImageConvertortoAvi(const char* rgb, const char* folder, int width, int height, const char* output) {
    if (!rgb || !folder || !output || width < 1 || height < 1) return false;
    // The encoder cannot take an absolute path for an option.
    std::error_code error;
    const std::filesystem::path rawFolder = std::filesystem::absolute(folder, error);
    const std::filesystem::path video = std::filesystem::absolute(output, error);
    if (rawFolder.empty() || video.empty()) return false;

    const std::string raw = CreateRawFile(rawFolder);
    if (raw.empty()) return false;
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const bool encoded =
        PYM::WriteFileBytes(raw.c_str(), {rgb, size_t{3} * width * height}) &&
        Run({"x264", "--preset", "placebo", "--tune", "stillimage", "--output", video, "--muxer", "mkv",
             "--demuxer", "raw", "--input-csp", "rgb", "--input-res", size, raw});
    std::filesystem::remove(raw, error);
    return encoded;
}
