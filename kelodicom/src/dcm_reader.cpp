#include "kelodicom/dcm_reader.h"

#include <dcmtk/dcmdata/dcfilefo.h>
#include <dcmtk/dcmdata/dcistrmf.h>
#include <dcmtk/dcmdata/dcmetinf.h>
#include <dcmtk/dcmjpeg/djdecode.h>
#include <dcmtk/dcmjpls/djdecode.h>

#include <chrono>
#include <mutex>

#include "keelbase/number_text.h"
#include "keelbase/object.h"

namespace dcmSDK {
namespace {

using namespace KELOLUMAREX;

/// Longer values, the pixels above all, stay in the file until they are asked for.
constexpr Uint32 kMaxReadLength = 4096;
constexpr std::chrono::milliseconds kSlowLoad{100};

/// DCMTK's process-wide state: set up by the first reader and given back by the last.
std::mutex g_setupMutex;
int g_readerCount;
dcmtk::log4cplus::LogLevel g_hostLogLevel;

/// DCMTK parses sequences recursively and without a limit, so a small file of nested sequences overflows the
/// stack. This stream runs dry once the parser has gone deeper than any real file takes it.
class DepthLimitedStream : public DcmInputFileStream {
public:
    using DcmInputFileStream::DcmInputFileStream;

    offile_off_t avail() override {
        m_tooDeep = m_tooDeep || m_stackStart - StackPosition() > kMaxStackBytes;
        return m_tooDeep ? 0 : DcmInputFileStream::avail();
    }

private:
    static constexpr intptr_t kMaxStackBytes = 128 << 10;  // Some hundred levels.

    static intptr_t StackPosition() { return reinterpret_cast<intptr_t>(__builtin_frame_address(0)); }

    intptr_t m_stackStart = StackPosition();
    bool m_tooDeep = false;
};

OFCondition Parse(DcmObject& object, DcmInputStream& stream) {
    object.transferInit();
    const OFCondition result = object.read(stream, EXS_Unknown, EGL_noChange, kMaxReadLength);
    object.transferEnd();
    return result;
}

/// A meta header starts with a 128-byte preamble and "DICM". The stream stays at its start.
bool HasMetaHeader(DcmInputStream& stream) {
    char start[DCM_PreambleLen + DCM_MagicLen] = {};
    stream.mark();
    stream.read(start, sizeof start);
    stream.putback();
    return std::string_view(start + DCM_PreambleLen, DCM_MagicLen) == DCM_Magic;
}

/// Private elements of an implicit-VR file have no known VR, but are usually strings.
std::optional<std::string> PrintableBytes(DcmElement& element) {
    Uint8* bytes = nullptr;
    if (DcmVR(element.getVR()).getValidEVR() != EVR_UN || element.getUint8Array(bytes).bad() || !bytes) {
        return std::nullopt;
    }
    std::string text(bytes, bytes + element.getLength());
    if (text.ends_with('\0')) text.pop_back();
    text.erase(text.find_last_not_of(' ') + 1);
    const bool isPrintable = std::ranges::all_of(text, [](char c) { return c >= ' ' && c <= '~'; });
    return isPrintable && !text.empty() ? std::optional(text) : std::nullopt;
}

/// The element's text: a string's up to its first NUL, unless `isWhole`.
std::optional<std::string> TextOf(DcmElement& element, bool isWhole) {
    char* text = nullptr;
    if (Uint32 length = 0; isWhole && element.getString(text, length).good() && text) return {{text, length}};
    if (element.getString(text).good() && text) return text;
    if (auto bytes = PrintableBytes(element)) return bytes;
    if (Uint16 number; element.getUint16(number).good()) return std::to_string(number);
    if (Sint16 number; element.getSint16(number).good()) return std::to_string(number);
    if (Uint32 number; element.getUint32(number).good()) return std::to_string(number);
    if (Sint32 number; element.getSint32(number).good()) return std::to_string(number);
    if (Float32 number; element.getFloat32(number).good()) return FormatFixed(number, 5);
    if (Uint8 number; element.getUint8(number).good()) return std::to_string(number);
    return std::nullopt;
}

}  // namespace

dcmReader::dcmReader() {
    const std::lock_guard lock(g_setupMutex);
    if (g_readerCount++ > 0) return;
    auto logger = dcmtk::log4cplus::Logger::getInstance("dcmtk");
    g_hostLogLevel = logger.getLogLevel();
    logger.setLogLevel(dcmtk::log4cplus::OFF_LOG_LEVEL);
    DJLSDecoderRegistration::registerCodecs();
    DJDecoderRegistration::registerCodecs();
}

dcmReader::~dcmReader() {
    const std::lock_guard lock(g_setupMutex);
    if (--g_readerCount > 0) return;
    DJLSDecoderRegistration::cleanup();
    DJDecoderRegistration::cleanup();
    dcmtk::log4cplus::Logger::getInstance("dcmtk").setLogLevel(g_hostLogLevel);
}

bool dcmReader::setFile(const char* path) {
    const auto start = std::chrono::steady_clock::now();
    DepthLimitedStream stream(path ? path : "");
    if (stream.good() && !HasMetaHeader(stream)) return false;

    m_pixels = {};
    m_j2kBuffer = {};
    m_file.reset();
    try {
        auto file = std::make_unique<DcmFileFormat>();
        if (!stream.good() || Parse(*file, stream).bad()) return false;
        m_file = std::move(file);
        if (std::chrono::steady_clock::now() - start >= kSlowLoad) {
            CKeloObject::Log("MOSSLIB log later:dcmReader  DcmFileFormat Load wrong time");
        }
        m_pixels = findPixels();
    } catch (const std::bad_alloc&) {
        return false;
    }
    return m_pixels.samples != nullptr;
}

bool dcmReader::readDicomTagString(uint16_t group, uint16_t element, std::string& value, bool isWhole) {
    if (!m_file) return false;
    for (const bool insideSequences : {false, true}) {
        DcmElement* found = nullptr;
        if (m_file->getDataset()->findAndGetElement({group, element}, found, insideSequences).bad()) continue;
        const auto text = TextOf(*found, isWhole);
        if (text) value = *text;
        return text.has_value();
    }
    return false;
}

const char* dcmReader::readDicomTagString(uint16_t group, uint16_t element) {
    thread_local std::string text;
    if (!readDicomTagString(group, element, text)) text.clear();
    return text.c_str();
}

std::string dcmReader::readDicomTagValue(uint16_t group, uint16_t element) {
    std::string text;
    if (!readDicomTagString(group, element, text, true)) return {};
    const std::size_t padding = text.find('\0');
    if (padding != text.npos && text.find_first_not_of(std::string_view(" \0", 2), padding) == text.npos)
        text.erase(padding);
    return text;
}

int dcmReader::readNumber(const DcmTagKey& tag) {
    std::string text;
    return readDicomTagString(tag.getGroup(), tag.getElement(), text) ? ToInt(text) : 0;
}

}  // namespace dcmSDK
