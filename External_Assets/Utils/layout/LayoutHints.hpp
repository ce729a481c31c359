#pragma once

#include "platform/scene/Component.hpp"

namespace glimmerpot
{
/// On an item of an `AlignFormater`: room to keep beside it.
class MarginFormater : public Component
{
public:
    float _Left = 0;
    float _Right = 0;

private:
    void Configure(const Attributes& attributes) override;
};

/// On an item of an `AlignFormaterVertical`: room to keep above and below it.
class MarginVertical : public Component
{
public:
    float _Top = 0;
    float _Bottom = 0;

private:
    void Configure(const Attributes& attributes) override;
};

/// On a text in an `AlignFormater`: whether the size that it has shrunk to becomes its font size.
class DynamicTextFormater : public Component
{
public:
    bool _DynamicTextSize = true;

private:
    void Configure(const Attributes& attributes) override;
};
} // namespace glimmerpot
