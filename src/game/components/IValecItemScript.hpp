#pragma once

namespace glimmerpot
{
class Node;

/// A symbol cell, as its reel knows it.
class IValecItemScript
{
public:
    /// The cell's node, which the reel moves.
    virtual Node& Item() const = 0;
    /// Makes the cell that symbol and shows it.
    virtual void SetType(int type) = 0;
    virtual void SetIsStatic(bool isStatic) = 0;

    /// The symbol that counts, whatever picture a win animation shows for the moment.
    int _type = 0;
    /// The cell is a pinned copy that stays while its reel turns.
    bool _isStatic = false;

protected:
    ~IValecItemScript() = default;
};
} // namespace glimmerpot
