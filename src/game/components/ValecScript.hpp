#pragma once

#include "game/components/IValecItemScript.hpp"
#include "platform/core/Signal.hpp"
#include "platform/scene/Component.hpp"

#include <span>
#include <string>
#include <vector>

namespace glimmerpot
{
/// A reel: a column of cells that slide down and wrap to the top, taking their next symbol as they do. The symbols
/// come from a strip while it turns and from the outcome column once it is told to stop.
///
/// Its origin is the middle of the bottom visible row. One hidden cell lies below the visible ones and one above.
class ValecScript : public Component
{
public:
    /// Builds the cells from a template. The strip has to be set first.
    void Init(const std::string& prefabId, int itemHeight, int valecHeight, bool createStaticItems,
              bool createDebugButtons);
    void Clear();

    /// The column to stop on, bottom row first.
    void SetLastItems(std::span<const int> types);
    /// Starts turning at so many cells a second. Ignored while the reel moves.
    void Rotate(int speed);
    /// Runs on until the outcome column is in, settles, and dispatches `SignalRotationFinished`.
    void Stop();
    /// Comes to rest on the outcome column here and now, as a stop would have: no settling, no sound and no
    /// `SignalRotationFinished`. A reel that has stopped keeps its symbols.
    void StopAtOnce();
    /// What visible row `row` will show once a stop at this speed is over. Known from `SetLastItems` on.
    int LaidType(int row, float speed) const;

    /// Shows a pinned copy of a visible cell of this reel and returns it; null for any other cell.
    IValecItemScript* PinItemToStatic(const IValecItemScript& item);
    void ClearStaticItems();

    /// Cells a second, downward. It may be changed while the reel turns.
    float _speed = 1;
    std::vector<int> _rotateItemsTypes;
    /// From the bottom up whenever the reel stands: visible row r is entry r + 1.
    std::vector<IValecItemScript*> _valecItems;
    /// By visible row; empty on a reel that pins nothing.
    std::vector<IValecItemScript*> _staticItems;

    Signal<ValecScript&> SignalRotationFinished;
    /// A tap on a visible cell of a reel with debug buttons.
    Signal<IValecItemScript&> SignalValecItemClick;

private:
    void Awake() override;
    void Update() override;

    IValecItemScript& CreateItem(Node& parent, int row);
    void CreateStaticItem(int row);
    void CreateDebugButton(int row);
    float RowY(int row) const { return static_cast<float>(row * _itemHeight); }

    void Wrap(IValecItemScript& item);
    int GetNextType();
    void Settle();
    /// The entry of the laid column that row `row`, hidden ones included, receives at a stop; out of range for none.
    std::ptrdiff_t LaidEntry(int row, float speed) const;

    Node* StaticItemsHolder = nullptr;
    std::vector<Node*> DebugButtonsList;
    std::string _prefabId;
    int _itemHeight = 0;
    int _valecHeight = 0;
    /// The outcome column, then a symbol of the strip for the hidden cell above it.
    std::vector<int> _lastItemsTypes;
    std::size_t _currentRotateTypeIndex = 0;
    std::size_t _currentLastItemTypeIndex = 0;
    bool _canRotate = false;
    bool _canFinishRotation = false;
};
} // namespace glimmerpot
