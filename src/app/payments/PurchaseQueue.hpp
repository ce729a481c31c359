#pragma once

#include "app/payments/PurchaseGrant.hpp"
#include "platform/core/Signal.hpp"

#include <deque>

namespace glimmerpot
{
/// Grants paid purchases one at a time, in order of arrival, and each exactly once.
///
/// The queue itself is never saved. What makes a purchase safe is the order of two writes: first the profile, with the
/// goods and the transaction id together, and then the store's note that the transaction is finished. Before the first
/// the store delivers it again and it is granted; between the two it comes again and its id is recognised.
class PurchaseQueue : public Object
{
public:
    using Confirmation = std::function<void()>;

    /// `onSaved`, which may be empty, runs once the grant is on the disk. For a repeated delivery that is all: a store
    /// delivers a purchase again when the game died before confirming it, and a second grant would pay it twice.
    void Add(const GameProductVo& product, Confirmation onSaved);
    /// Whether that transaction is waiting here or has been granted.
    bool Knows(const std::string& transactionId) const;
    /// The grant at the head is done once no popup is left open: it leaves the queue and the next one is granted at
    /// once.
    void OnPopupsClosed();

    Signal<> SignalGranted;

private:
    struct Entry
    {
        std::unique_ptr<PurchaseGrant> grant;
        Confirmation onSaved;
    };

    void Update();
    void ProcessNextPurchase();
    void ProcessValidPurchase2(Entry& entry);
    void ConfirmOnceSaved(Confirmation onSaved);
    void SaveAndConfirm();

    /// First in, first out. The head is the purchase being granted, or granted and waiting for its popups to close.
    std::deque<Entry> _purchaseProductsToProcess;
    /// Granted, but the disk has refused the profile so far.
    std::vector<Confirmation> m_unconfirmed;
    double m_nextSaveAttempt = 0;
    /// The head has been granted and its popups are open.
    bool m_isPresenting = false;
    /// A grant is being handed over; what it sets off must not grant again.
    bool m_isGranting = false;
};
} // namespace glimmerpot
