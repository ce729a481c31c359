/*
 * Checks Base64 in both directions and the unpacking of zlib streams; a refused input gives an
 * empty result, not an exception.
 */
#include "platform/storage/Encoding.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
TEST(Encoding, Base64PadsAndRefusesOtherTexts)
{
    for (const auto& [bytes, text] :
         {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"\xFB\xFF", "+/8="}})
    {
        EXPECT_EQ(Encoding::ToBase64(bytes), text);
        EXPECT_EQ(Encoding::FromBase64(text), bytes);
    }
    for (const char* text : {"Zg=", "Z*9v", "="})
        EXPECT_FALSE(Encoding::FromBase64(text)) << text;
}

TEST(Encoding, InflatingIsBoundedAndNeedsAWholeStream)
{
    const std::string text(100'000, 'x');
    const std::string stream = Encoding::Deflate(text);
    EXPECT_TRUE(stream.starts_with("\x78\xDA")) << "the zlib header of the best compression";
    EXPECT_EQ(Encoding::Inflate(stream, text.size()), text);
    // The limit is inclusive: 100,000 bytes pass at 100,000, and at one less the result is
    // refused, not cut.
    EXPECT_FALSE(Encoding::Inflate(stream, text.size() - 1));
    // The missing byte belongs to zlib's closing checksum, so a stream is refused even when its
    // text is complete.
    EXPECT_FALSE(Encoding::Inflate(stream.substr(0, stream.size() - 1), text.size()));
    EXPECT_FALSE(Encoding::Inflate("", text.size()));
}
} // namespace glimmerpot
