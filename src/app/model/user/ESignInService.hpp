#pragma once

namespace glimmerpot
{
/// The numbers are stored, on the device and in the cloud.
enum class ESignInService
{
    None = 0,
    Device = 1,
    Facebook = 2,
    Apple = 3
};
} // namespace glimmerpot
