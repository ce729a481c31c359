#pragma once

#include "platform/host/render/PictureCodec.hpp"
#include "platform/render/IPictureDecoder.hpp"

namespace glimmerpot
{
class PictureDecoder final : public IPictureDecoder
{
public:
    std::optional<Pixels> Decode(std::string_view file) const override { return PictureCodec::Decode(file); }
};
} // namespace glimmerpot
