/*
 * Puts a tinted picture of the display behind a view and keeps it fitted to the window.
 * CreateBehind adds the node, Capture takes and shows the picture, and Release drops it. In
 * between, Update compares the window's size with that of the last picture and takes a new one
 * when they differ.
 */
#include "app/components/BlurredBackdrop.hpp"

#include "External_Assets/QVFX/core/SharedMST.hpp"
#include "External_Assets/Utils/screenshot/ScreenshotHelper.hpp"
#include "platform/scene/Application.hpp"
#include "platform/scene/ComponentRegistry.hpp"
#include "platform/scene/Node.hpp"
#include "platform/ui/Collider.hpp"
#include "platform/ui/Image.hpp"

namespace glimmerpot
{
REGISTER_COMPONENT(BlurredBackdrop);

namespace
{
constexpr int PICTURE_WIDTH = 300;
constexpr int BLUR_RADIUS = 2;
constexpr int BLUR_ITERATIONS = 2;
/// Behind whatever orders the view uses.
constexpr int SORTING_ORDER = -1000;
} // namespace

BlurredBackdrop& BlurredBackdrop::CreateBehind(Node& view)
{
    view.SetLayer(true);
    Node& node = view.CreateChild("~DynamicBackground");
    node.SetAsFirstSibling();
    node.SetSortingOrder(SORTING_ORDER);
    return node.AddComponent<BlurredBackdrop>();
}

void BlurredBackdrop::Awake()
{
    m_image = GetNode().GetOrAddComponent<Image>();
    // Hidden until Capture has given it a picture to show.
    m_image->SetEnabled(false);
    GetNode().GetOrAddComponent<Collider>();
}

void BlurredBackdrop::Capture(float brightness, Focus focus)
{
    // Remembered so that a retake after a resize is as sharp or blurred as the first picture.
    m_focus = focus;
    TakePicture();
    m_image->SetMaterial(SharedMST::Instance().MATERIAL_BASIC_TINT);
    m_image->SetColor({brightness, brightness, brightness, 1});
    m_image->SetEnabled(true);
    CoverWindow();
}

void BlurredBackdrop::Release()
{
    m_image->SetSprite(Sprite());
    m_image->SetEnabled(false);
}

void BlurredBackdrop::Update()
{
    // A picture of the old size would show its layout stretched, with its black bands.
    if (m_image->IsEnabled() && Application::ScreenSize() != m_pictureSize)
        Retake();
    CoverWindow();
}

void BlurredBackdrop::Retake()
{
    // What lies behind must be visible while the picture is taken, and hidden again afterwards.
    // The tint needs no renewal, since only the sprite changes.
    if (m_revealBehind)
        m_revealBehind(true);
    TakePicture();
    if (m_revealBehind)
        m_revealBehind(false);
}

/// Once shown, the backdrop is itself on the display: the picture is of what lies behind it.
void BlurredBackdrop::TakePicture()
{
    const Node* behind = &GetNode();
    m_image->SetSprite(m_focus == Focus::Sharp
                           ? ScreenshotHelper::TakeScreenshotFullScreen(behind)
                           : ScreenshotHelper::TakeScreenshot(PICTURE_WIDTH, BLUR_RADIUS, BLUR_ITERATIONS, behind));
    // Noted with every picture; otherwise Update would see a difference and retake it each frame.
    m_pictureSize = Application::ScreenSize();
}

void BlurredBackdrop::CoverWindow()
{
    Node& node = GetNode();
    node.SetShape(Shape::Fill);
    const Vec2 scale = glm::abs(node.WorldScale());
    // The size is local, so the parents' scale is divided out: a window 1280 wide at scale 0.5
    // needs 2560. A scale of zero, which cannot be divided by, leaves the size alone.
    if (scale.x > 0 && scale.y > 0)
        node.SetSize(Application::ScreenSize() / scale);
    node.SetWorldPosition({0, 0});
}
} // namespace glimmerpot
