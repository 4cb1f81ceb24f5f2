/*
 * Numbers objects, writes time-stamped lines to an optional log file and copies text into fixed
 * buffers, converting between UTF-8 and UTF-16 as needed. The log file and its started flag are
 * shared by the whole process and guarded by one mutex. The log opens on the first line written,
 * or again whenever initLog is called.
 */
#include "keelbase/object.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <mutex>

#include "keelbase/text.h"

namespace KELOLUMAREX {
namespace {

// These have no destructors to run, so objects may still log while the process exits.
std::atomic<int> g_lastId;
std::mutex g_logMutex;
std::FILE* g_logFile;
bool g_logStarted;

// The caller must hold g_logMutex.
void OpenLog() {
    if (g_logFile) std::fclose(g_logFile);
    const char* path = secure_getenv("LUMAREX_LOG");
    // Appends to an existing log, and closes the file in programs this process starts.
    g_logFile = path && *path ? std::fopen(path, "ae") : nullptr;
    // Set even when opening failed, so Log does not try again for each line.
    g_logStarted = true;
}

template <class Char>
std::basic_string_view<Char> OrEmpty(const Char* text) {
    return text ? std::basic_string_view<Char>(text) : std::basic_string_view<Char>();
}

template <class Char>
void CopyCut(Char* destination, std::type_identity_t<std::basic_string_view<Char>> text, int capacity) {
    // Without room for the terminator nothing is written.
    if (!destination || capacity < 1) return;
    // Capacity counts units of the destination, not bytes, and includes the terminator: 8 leaves
    // room for 7.
    text = CutToUnits(text, capacity - 1);
    *std::copy(text.begin(), text.end(), destination) = Char{};
}

}  // namespace

// The counter starts at zero, so the first object gets 1; being atomic, it gives objects made on
// different threads different numbers.
CKeloObject::CKeloObject() : m_id(++g_lastId) {}

void CKeloObject::initLog() {
    const std::lock_guard lock(g_logMutex);
    OpenLog();
}

void CKeloObject::Log(std::string_view line) {
    const std::lock_guard lock(g_logMutex);
    if (!g_logStarted) OpenLog();
    if (!g_logFile) return;

    timespec now{};
    std::timespec_get(&now, TIME_UTC);
    std::tm local{};
    localtime_r(&now.tv_sec, &local);
    // Drops line breaks at the end; for a line of nothing else, npos + 1 wraps to 0 and leaves it
    // empty.
    const std::string text(line.substr(0, line.find_last_not_of("\r\n") + 1));
    std::fprintf(g_logFile, "%02d:%02d:%02d.%03ld %s\n", local.tm_hour, local.tm_min, local.tm_sec,
                 now.tv_nsec / 1'000'000, text.c_str());
    std::fflush(g_logFile);
}

void CKeloObject::ConvertStr(char* destination, const char* source, int capacity) {
    CopyCut(destination, OrEmpty(source), capacity);
}

void CKeloObject::ConvertStr(char* destination, const char16_t* source, int capacity) {
    CopyCut(destination, ToUtf8(OrEmpty(source)), capacity);
}

void CKeloObject::ConvertStr(char16_t* destination, const char* source, int capacity) {
    CopyCut(destination, ToUtf16(OrEmpty(source)), capacity);
}

void CKeloObject::ConvertStr(char16_t* destination, const char16_t* source, int capacity) {
    CopyCut(destination, OrEmpty(source), capacity);
}

}  // namespace KELOLUMAREX
