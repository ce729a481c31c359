#pragma once

namespace glimmerpot
{
/// The store's own review dialog. The rate-us popup does not use it: that opens the store page.
class RateUsInApp
{
public:
    RateUsInApp() = delete;

    /// The store may decline, and then nothing happens.
    static void RequestReview();
    /// The second store has no such flow here: logs an error and returns false.
    static bool RequestReviewiOS();
};
} // namespace glimmerpot
