/*
 * Steps an engine through counted frames and checks tweened values, the order of callbacks and how
 * tweens end. Callbacks append words to one string, which shows both what ran and when. The counts
 * rely on 60 steps making one second at time scale 1.
 */
#include "platform/scene/Engine.hpp"
#include "platform/scene/Time.hpp"
#include "platform/tween/Curve.hpp"
#include "platform/tween/Tweens.hpp"

#include <gtest/gtest.h>

namespace glimmerpot
{
class TweenTest : public testing::Test
{
protected:
    void Frames(int count)
    {
        while (count-- > 0)
            m_engine.Step();
    }

    std::function<void()> Note(const char* word)
    {
        // Only the pointer is captured, so the word has to outlive the tween; the tests pass
        // literals.
        return [this, word] { m_heard += word; };
    }

    Engine m_engine{1};
    // Has to stay below the engine, as members are initialised in order of declaration.
    Node& m_node = m_engine.GetScene().Root().CreateChild("Node");
    std::string m_heard;
};

TEST_F(TweenTest, DelayLoopsAndTimeScale)
{
    m_node.SetActive(false);
    Tweens::LocalMoveX(m_node, 30, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(2, Loop::Yoyo)
        .OnComplete(Note("x"));
    // Set after the tween was made, yet the move starts from here: the start value is read when
    // the delay is over. 60 frames are 0.5 s of delay and half of the way from 10 to 30, on an
    // inactive node too.
    m_node.SetLocalX(10);
    Frames(60);
    EXPECT_NEAR(m_node.LocalPosition().x, 20, 1e-3);
    Time::SetScale(3);
    Frames(15);
    // At scale 3, 15 frames count 0.75 s. That completes the first pass and goes 0.25 s into the
    // way back: 30 - 5 = 25.
    EXPECT_NEAR(m_node.LocalPosition().x, 25, 1e-3);
    Frames(15);
    EXPECT_EQ(m_node.LocalPosition().x, 10);
    EXPECT_EQ(m_heard, "x");
}

TEST_F(TweenTest, FromJumpsAtOnceAndReturns)
{
    Tweens::Scale(m_node, 3, 0.5f).From();
    EXPECT_EQ(m_node.Scale(), Vec2(3));
    Frames(30);
    EXPECT_EQ(m_node.Scale(), Vec2(1));
}

TEST_F(TweenTest, SequencesRunCallbacksInOrderInEveryPass)
{
    Sequence(m_node).OnComplete(Note("empty "));
    Sequence sequence(m_node);
    sequence.InsertCallback(0.8f, Note("c")).InsertCallback(0, Note("a")).InsertCallback(0, Note("b"));
    // Append begins where the sequence ends so far, at the callback at 0.8, so a pass lasts 0.8 +
    // 0.2 = 1 s and two last 2 s.
    sequence.Append(Tweens::Rotate(m_node, 90, 0.2f).OnComplete(Note("d"))).SetLoops(2).OnComplete(Note("!"));
    EXPECT_FLOAT_EQ(sequence.Duration(), 2);
    // 47 frames are 0.783 s, just short of c at 0.8, which the 48th reaches.
    Frames(47);
    EXPECT_EQ(m_heard, "empty ab");
    Frames(1);
    EXPECT_EQ(m_heard, "empty abc");
    Frames(42);
    EXPECT_NEAR(sequence.Elapsed(), 1.5f, 1e-3);
    Frames(30);
    EXPECT_EQ(m_heard, "empty abcdabcd!");
    EXPECT_FALSE(sequence.IsActive());
}

TEST_F(TweenTest, CallbacksMayKillAndCreate)
{
    Sequence(m_node)
        .SetId("spin")
        .InsertCallback(0.1f,
                        [this] {
                            // Kill ends the very sequence that is calling, so neither its other
                            // callback at 0.1 nor its completion runs, and the sibling due in the
                            // same frame is silent too. The tween made afterwards under the same
                            // id survives.
                            Tweens::Kill("spin");
                            Tweens::Delay(m_node, 0, Note("new")).SetId("spin");
                        })
        .InsertCallback(0.1f, Note("same time"))
        .OnComplete(Note("complete"));
    Tweens::Delay(m_node, 0.1f, Note("sibling")).SetId("spin");
    Frames(30);
    EXPECT_EQ(m_heard, "new");
}

TEST_F(TweenTest, PausedByIdAndEndedByTheOwner)
{
    Node& child = m_node.CreateChild("Child");
    Sequence(m_node)
        .SetId("machine")
        .Insert(0, Tweens::Scale(child, 2, 1).OnComplete(Note("gone")))
        .OnComplete(Note("end"));
    Tweens::TogglePause("machine");
    Frames(120);
    EXPECT_EQ(child.Scale(), Vec2(1));
    Tweens::TogglePause("machine");
    // The inner tween dies with its node and never notes its word, but the sequence belongs to the
    // parent and still completes.
    child.Destroy();
    Frames(60);
    EXPECT_EQ(m_heard, "end");
}

TEST(Ease, EveryCurveIsContinuousAtItsEnds)
{
    // Runs up to OutBounce by number, so a curve placed after it in the enum would not be covered.
    for (int ease = 0; ease <= static_cast<int>(Ease::OutBounce); ++ease)
    {
        // Looks just inside the ends, since a curve that treats 0 and 1 apart could hide a jump
        // there.
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 1e-4f), 0, 0.005f) << ease;
        EXPECT_NEAR(Eased(static_cast<Ease>(ease), 1 - 1e-4f), 1, 0.005f) << ease;
    }
}

TEST(Curve, SmoothCurvesMeetTheirKeysWithoutOvershoot)
{
    const Curve curve({{0, 0}, {0.1f, 9}, {1, 10}, {2, 0}});
    EXPECT_EQ(curve.Evaluate(0.1f), 9);
    // 5 plus or minus 5.0001 is the range of the keys, 0 to 10. The steep rise to 9 before the
    // slow one to 10 invites overshoot, and times beyond the first and last key are held to the
    // range too.
    for (float time = -1; time < 3; time += 0.01f)
        EXPECT_NEAR(curve.Evaluate(time), 5, 5.0001f) << time;
}
} // namespace glimmerpot
