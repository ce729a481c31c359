/*
 * Turns a column of pooled cells and brings it to rest on a given outcome. Update moves the cells,
 * Wrap sends one that has left the column to its other end, and GetNextType gives it a symbol,
 * from the strip or, once Stop is called, from the outcome column. When that column is used up,
 * Settle eases the cells into their rows and then signals. SetLastItems therefore has to come
 * before Stop, and the strip has to be filled before Init.
 */
#include "game/components/ValecScript.hpp"

#include "External_Assets/Utils/input/SaveMouseDown.hpp"
#include "External_Assets/Utils/pool/ObjectFactoryGO.hpp"
#include "External_Assets/Utils/pool/PoolableItemGO.hpp"
#include "app/model/SoundModel.hpp"
#include "game/LevelEngine.hpp"
#include "platform/core/Resources.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/scene/Time.hpp"
#include "platform/tween/Tweens.hpp"

#include <algorithm>

namespace glimmerpot
{
REGISTER_COMPONENT(ValecScript);

namespace
{
/// Less than any cell's height, so that cells wrap one at a time at every game speed.
constexpr float LONGEST_STEP = 70;
constexpr float SETTLE_TIME = 0.3f;
constexpr float SETTLE_OVERSHOOT = 5;
constexpr int DEBUG_BUTTON_ORDER = 91;

void ReturnToPool(std::vector<IValecItemScript*>& items)
{
    for (; !items.empty(); items.pop_back())
        items.back()->Item().RequireComponent<PoolableItemGO>()._destroy();
}
} // namespace

void ValecScript::Awake()
{
    StaticItemsHolder = &GetNode().CreateChild("StaticItemsHolder");
}

void ValecScript::Init(const std::string& prefabId, int itemHeight, int valecHeight, bool createStaticItems,
                       bool createDebugButtons)
{
    _prefabId = prefabId;
    _itemHeight = itemHeight;
    _valecHeight = valecHeight;
    // Lets Init be called again without doubling the cells.
    Clear();

    // The hidden rows are -1 and valecHeight: three visible rows make five cells.
    for (int row = -1; row <= valecHeight; ++row)
    {
        IValecItemScript& item = *_valecItems.emplace_back(&CreateItem(GetNode(), row));
        item.SetType(GetNextType());
        item.SetIsStatic(false);
    }
    for (int row = 0; createStaticItems && row < valecHeight; ++row)
        CreateStaticItem(row);
    for (int row = 0; createDebugButtons && row < valecHeight; ++row)
        CreateDebugButton(row);
    ClearStaticItems();
}

IValecItemScript& ValecScript::CreateItem(Node& parent, int row)
{
    const PoolableItemGO* item = ObjectFactoryGO::_getNewObject(_prefabId);
    if (!item)
        throw ResourceError("there is no cell template " + _prefabId);

    // A pooled cell may still bear the parent, place and scale of its last use.
    Node& node = item->GetNode();
    node.SetParent(parent);
    node.SetLocalPosition({0, RowY(row)});
    node.SetScale(1);
    return node.RequireComponent<IValecItemScript>();
}

void ValecScript::CreateStaticItem(int row)
{
    _staticItems.emplace_back(&CreateItem(*StaticItemsHolder, row))->SetIsStatic(true);
}

void ValecScript::CreateDebugButton(int row)
{
    Node& button = *DebugButtonsList.emplace_back(&StaticItemsHolder->CreateChild("Button " + std::to_string(row)));
    button.SetLocalPosition({0, RowY(row)});
    button.SetSize(Vec2(static_cast<float>(_itemHeight)));
    button.SetSortingOrder(DEBUG_BUTTON_ORDER);
    // The cell is looked up at the tap, because stopping sorts _valecItems and other cells come to
    // stand in this row.
    button.AddComponent<SaveMouseDown>().CLICK.AddListener(
        this, [this, row] { SignalValecItemClick.Dispatch(*_valecItems[row + 1]); });
}

void ValecScript::Clear()
{
    ReturnToPool(_valecItems);
    ReturnToPool(_staticItems);
    for (Node* button : std::exchange(DebugButtonsList, {}))
        button->Destroy();
}

void ValecScript::SetLastItems(std::span<const int> types)
{
    _lastItemsTypes.assign(types.begin(), types.end());
    // One more symbol than there are visible rows, for the last cell that wraps during the stop.
    _lastItemsTypes.push_back(GetNextType());
}

void ValecScript::Rotate(int speed)
{
    if (_canRotate || _canFinishRotation)
        return;
    _speed = static_cast<float>(speed);
    _canRotate = true;
}

void ValecScript::Stop()
{
    // The reel moves on under the second flag, which switches GetNextType to the outcome column.
    _canRotate = false;
    _canFinishRotation = true;
}

void ValecScript::StopAtOnce()
{
    // Ends a settling that is under way, and with it the signal that would follow. The flags are
    // already down by then, so the symbols, which are all in, stay as they are.
    Tweens::Kill(*this);
    const bool wasMoving = _canRotate || _canFinishRotation;
    _canRotate = _canFinishRotation = false;
    _currentLastItemTypeIndex = 0;
    std::ranges::sort(_valecItems, {}, [](const IValecItemScript* item) { return item->Item().LocalPosition().y; });
    for (int row = -1; IValecItemScript * item : _valecItems)
        item->Item().SetLocalY(RowY(row++));
    if (!wasMoving)
        return;

    // Gives the cells what the remaining wraps would have brought. It needs the sort above, since
    // entry row + 1 is the cell of a row only in a sorted list.
    for (int row = -1; row <= _valecHeight; ++row)
        if (const std::ptrdiff_t entry = LaidEntry(row, _speed); entry >= 0 && entry < std::ssize(_lastItemsTypes))
            _valecItems[row + 1]->SetType(_lastItemsTypes[entry]);
}

int ValecScript::LaidType(int row, float speed) const
{
    // A visible row gives an entry from 0 up, so only the upper end is checked. While no column
    // has been set, the cell's own symbol is the answer.
    const std::ptrdiff_t entry = LaidEntry(row, speed);
    return entry < std::ssize(_lastItemsTypes) ? _lastItemsTypes[entry] : _valecItems[row + 1]->_type;
}

/// The cells that wrap during a stop take the column in turn; the one that never wraps is the hidden cell on the side
/// that the reel turns away from.
std::ptrdiff_t ValecScript::LaidEntry(int row, float speed) const
{
    // With three visible rows turning down, row 0 takes entry 0, row 3 entry 3 and row -1 none.
    // Turning up, row 2 takes entry 0, row -1 entry 3 and row 3 none.
    return speed > 0 ? row : _valecHeight - 1 - row;
}

void ValecScript::Update()
{
    if (!_canRotate && !_canFinishRotation)
        return;

    // At 20 cells a second, with cells 129 high, a frame of 1/30 second would move them by 86 and
    // is cut to 70. The reel then turns more slowly, but its symbols keep their order.
    const float step =
        std::clamp(_speed * Time::Delta() * static_cast<float>(_itemHeight), -LONGEST_STEP, LONGEST_STEP);
    for (IValecItemScript* item : _valecItems)
    {
        item->Item().SetLocalY(item->Item().LocalPosition().y - step);
        Wrap(*item);
    }
    if (_canFinishRotation && _currentLastItemTypeIndex >= _lastItemsTypes.size())
        Settle();
}

void ValecScript::Wrap(IValecItemScript& item)
{
    const float y = item.Item().LocalPosition().y;
    const bool movesDown = _speed > 0;
    if (movesDown ? y >= RowY(-1) : y <= RowY(_valecHeight))
        return;

    // The height of all the cells together, so the overshoot survives and the spacing stays even.
    // With three visible rows of 129 the lap is 645: a cell at -139 goes to 506, just 129 above
    // the next one at 377.
    const float lap = RowY(_valecHeight + 2);
    item.Item().SetLocalY(movesDown ? y + lap : y - lap);
    item.SetType(GetNextType());
}

int ValecScript::GetNextType()
{
    if (_canFinishRotation && _currentLastItemTypeIndex < _lastItemsTypes.size())
        return _lastItemsTypes[_currentLastItemTypeIndex++];

    // The place in the strip is kept from spin to spin. Checking it before the read also covers a
    // strip that was exchanged for a shorter one; an empty strip makes at() throw.
    if (_currentRotateTypeIndex >= _rotateItemsTypes.size())
        _currentRotateTypeIndex = 0;
    return _rotateItemsTypes.at(_currentRotateTypeIndex++);
}

void ValecScript::Settle()
{
    _canFinishRotation = false;
    // The next stop has to read its column from the start.
    _currentLastItemTypeIndex = 0;
    std::ranges::sort(_valecItems, {}, [](const IValecItemScript* item) { return item->Item().LocalPosition().y; });

    // The cells run on in the direction of travel, by up to one cell: after the wrap from -139 to
    // 506 the lowest stands at -10 and goes down to -129, its hidden row.
    Sequence settle(*this);
    for (int row = -1; IValecItemScript * item : _valecItems)
        settle.Insert(
            0, Tweens::LocalMoveY(item->Item(), RowY(row++), SETTLE_TIME).SetEase(Ease::OutBack, SETTLE_OVERSHOOT));
    // Listeners are called with the cells sorted and at rest, so they can read visible row r at
    // entry r + 1.
    settle.SetId(LevelEngine::TweensId).OnComplete([this] { SignalRotationFinished.Dispatch(*this); });

    StopSoundsOn(GetNode());
    PlaySound(&SoundModel::ValecStop);
}

IValecItemScript* ValecScript::PinItemToStatic(const IValecItemScript& item)
{
    // The lower hidden cell gives -1, the upper one the number of visible rows, and a cell of
    // another reel one more than that. The check below turns them all away, and every cell on a
    // reel without pins. The reel must stand, or the index is no row.
    const auto row = std::ranges::find(_valecItems, &item) - _valecItems.begin() - 1;
    if (row < 0 || row >= std::ssize(_staticItems))
        return nullptr;

    IValecItemScript* pinned = _staticItems[row];
    pinned->SetType(item._type);
    pinned->Item().SetActive(true);
    return pinned;
}

void ValecScript::ClearStaticItems()
{
    for (IValecItemScript* pinned : _staticItems)
    {
        pinned->SetType(0);
        pinned->Item().SetActive(false);
    }
}
} // namespace glimmerpot
