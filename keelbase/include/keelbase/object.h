#pragma once

#include <string_view>

#include "keelbase/api.h"

namespace KELOLUMAREX {

/// The base of the viewer's classes: an identity, the log and text conversion. It has no virtual destructor.
class KIT_API CKeloObject {
public:
    CKeloObject();
    /// A copy is another object, with an id of its own; assignment leaves the id alone.
    CKeloObject(const CKeloObject&) : CKeloObject() {}
    CKeloObject& operator=(const CKeloObject&) { return *this; }

    /// Positive, stable, and distinct for every object of the process.
    int GetID() const { return m_id; }

    /// Starts the log: lines are appended to the file that the environment variable LUMAREX_LOG names.
    /// Without it nothing is written anywhere. The first `Log` does the same if this was never called.
    static void initLog();

    /// Writes one line, with the time of day; line breaks at its end are dropped.
    static void Log(std::string_view line);

    /// Copies `source` into a buffer of `capacity` elements, converting between UTF-8 and UTF-16 as the types
    /// say. The terminator counts and is always written; the text is cut between characters. A null source
    /// gives an empty text. Bytes that are not UTF-8 are taken as Latin-1.
    static void ConvertStr(char* destination, const char* source, int capacity);
    static void ConvertStr(char* destination, const char16_t* source, int capacity);
    static void ConvertStr(char16_t* destination, const char* source, int capacity);
    static void ConvertStr(char16_t* destination, const char16_t* source, int capacity);

private:
    int m_id;
};

}  // namespace KELOLUMAREX
