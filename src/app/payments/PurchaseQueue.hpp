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

    /// `onSaved`, which may be empty, runs once the grant is on the disk. For a repeated delivery that is all.
    void Add(const GameProductVo& product, Confirmation onSaved);
    /// Whether that transaction is waiting here or has been granted.
    bool Knows(const std::string& transactionId) const;
    /// The next grant begins a frame later, so that whoever closed the last popup can still open another.
    void OnPopupsClosed() { m_isPresenting = false; }

    Signal<> SignalGranted;

private:
    struct Entry
    {
        std::unique_ptr<PurchaseGrant> grant;
        Confirmation onSaved;
    };

    void Update();
    void ProcessNextPurchase();
    void ProcessValidPurchase2(Entry entry);
    void ConfirmOnceSaved(Confirmation onSaved);
    void SaveAndConfirm();

    std::deque<Entry> m_waiting;
    /// Granted, but the disk has refused the profile so far.
    std::vector<Confirmation> m_unconfirmed;
    double m_nextSaveAttempt = 0;
    bool m_isPresenting = false;
};
} // namespace glimmerpot
