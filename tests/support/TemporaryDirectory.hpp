#pragma once

#include "tools/drive/TemporaryDirectory.hpp"

#include <filesystem>
