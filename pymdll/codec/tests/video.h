/// Watches the two ends of the codec from the inside.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "codec/common/macroblock.h"
#include "codec/tests/clip.h"

namespace PYM::Codec::Testing {

/// What the encoder did with a picture.
struct CodedPicture {
    char type;  ///< I, P or B, and D for an IDR picture.
    int qp;
    int64_t bytes;
    int cabac_init_idc;
    std::vector<MacroblockInfo> macroblocks;
};

struct Encoding {
    /// The pictures' types as one word.
    std::string types() const;

    Data stream;
    Data reconstruction;                 ///< In display order.
    std::vector<CodedPicture> pictures;  ///< In coding order.
};

/// Through `Encoder`, watching it work.
Encoding watch_encoding(const Clip& clip, const Settings& settings);

struct Decoding {
    Clip clip;
    std::string fault;  ///< Empty if the whole stream was decoded.
};

/// Through `decode_stream`, which is safe whatever the stream.
Decoding decode(const Data& stream);

/// On failure names the first sample that differs.
testing::AssertionResult same_frames(const Clip& actual, const Data& expected);

}  // namespace PYM::Codec::Testing
