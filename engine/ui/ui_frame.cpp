/*
 * Walks the active objects under each root canvas once per Build, laying out rectangles on the way
 * down and flattening them into lists of nodes, one batch per root or separately sorted canvas.
 * Draw goes through the sorted batches forwards and the raycasts go through them backwards, so
 * what is drawn last is hit first. Both read the result of the latest Build, so they see layout
 * changes after the next one. The state is shared and static, and a Build overwrites the batches
 * handed out before.
 */
#include "engine/ui/ui_frame.hpp"

#include <algorithm>
#include <memory>

#include "engine/core/game_object.hpp"
#include "engine/core/process_reset.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/graphic.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/rect_transform.hpp"

namespace engine::ui {

namespace {
struct State {
  // Held by pointer so that a batch keeps its address when the pool grows: visit holds one while
  // nested canvases add more.
  std::vector<std::unique_ptr<CanvasBatch>> pool;  // reused from frame to frame
  size_t used = 0;
  std::vector<CanvasBatch*> sorted;
};
State& st() {
  static State s;
  return s;
}
ResetOnRestart resetUiFrame("ui.frame", [] { UiFrame::Reset(); });

struct Context {
  Affine2 toScreen{};
  Rect rect{};
  float alpha = 1;
  bool blocks = true;
  bool clipped = false;
  Rect clip{};
};

CanvasBatch* newBatch(Canvas* canvas) {
  auto& s = st();
  if (s.used == s.pool.size()) s.pool.push_back(std::make_unique<CanvasBatch>());
  CanvasBatch* b = s.pool[s.used++].get();
  b->canvas = canvas;
  b->nodes.clear();
  return b;
}

// Layout of one rectangle whose own rectangle is known: size fitter first, then the children's places.
void layoutNode(RectTransform* rt) {
  UiParts& parts = rt->parts();
  if (parts.fitter) parts.fitter->Apply(rt);
  if (parts.layoutGroup) parts.layoutGroup->Arrange(rt, rt->rect());
}

void visit(RectTransform* rt, const Context& parent, CanvasBatch* batch, bool isBatchRoot) {
  GameObject* go = rt->gameObject();
  if (!go->activeSelf()) return;
  UiParts& parts = rt->parts();

  if (!isBatchRoot && parts.canvas && parts.canvas->overrideSorting) {
    CanvasBatch* own = newBatch(parts.canvas);
    // Passing true stops the test above from opening another batch for the same object. The parent
    // context goes along, so the nested canvas keeps the transform, alpha and clip from above.
    visit(rt, parent, own, true);
    return;
  }

  Context ctx;
  if (parts.rootCanvas) {
    parts.rootCanvas->Drive();
    ctx.toScreen = parts.rootCanvas->RootAffine();
    ctx.rect = parts.rootCanvas->RootRect();
  } else {
    // The fitter runs before RectIn reads the size it may change.
    if (parts.fitter) parts.fitter->Apply(rt);
    ctx.rect = rt->RectIn(parent.rect.size());
    rt->SyncLocalPosition(parent.rect);
    ctx.toScreen = parent.toScreen * rt->LocalAffine({rt->localPosition.x, rt->localPosition.y});
  }
  // Children are arranged before they are visited, because each child's rectangle is worked out in
  // its own visit.
  if (parts.layoutGroup) parts.layoutGroup->Arrange(rt, ctx.rect);

  ctx.alpha = parent.alpha;
  ctx.blocks = parent.blocks;
  if (CanvasGroup* g = parts.group) {
    // A group at 0.5 under a parent at 0.5 gives 0.25, or 0.5 when it ignores parent groups.
    ctx.alpha = g->ignoreParentGroups ? g->alpha : ctx.alpha * g->alpha;
    ctx.blocks = g->ignoreParentGroups ? g->blocksRaycasts : ctx.blocks && g->blocksRaycasts;
  }
  ctx.clipped = parent.clipped;
  ctx.clip = parent.clip;

  // An index is kept because visiting children adds nodes, which can leave the reference n
  // dangling.
  const size_t index = batch->nodes.size();
  UiNode& n = batch->nodes.emplace_back();
  n.rt = rt;
  n.graphic = parts.graphic;
  n.toScreen = ctx.toScreen;
  n.rect = ctx.rect;
  n.alpha = ctx.alpha;
  n.blocksRaycasts = ctx.blocks;
  n.clipped = ctx.clipped;
  n.clip = ctx.clip;

  // The node is already recorded, so a mask clips its descendants and not its own graphic. Nested
  // masks narrow the clip to the overlap.
  if (parts.mask) {
    Rect own = BoundsOf(ctx.toScreen, ctx.rect);
    ctx.clip = ctx.clipped ? Intersect(ctx.clip, own) : own;
    ctx.clipped = true;
  }
  for (int i = 0; i < rt->childCount(); ++i)
    if (RectTransform* c = RectTransform::Of(rt->GetChild(i))) visit(c, ctx, batch, false);
  // One past the last descendant: a node at index 2 with three descendants gets 6.
  batch->nodes[index].end = static_cast<int>(batch->nodes.size());
}

bool hits(const UiNode& n, Vector2 p) {
  if (!n.graphic || !n.graphic->raycastTarget || !n.blocksRaycasts) return false;
  if (n.clipped && !n.clip.Contains(p)) return false;
  Affine2 inv;
  // A transform that cannot be inverted, such as one scaled to zero, takes no hits.
  if (!TryInvert(n.toScreen, &inv)) return false;
  return n.graphic->Raycast(inv.Apply(p), n.rect);
}
}  // namespace

void UiFrame::Build() {
  auto& s = st();
  s.used = 0;
  s.sorted.clear();
  // Copy: layout never enables canvases, but a canvas list must not shift under the walk.
  std::vector<Canvas*> canvases = Canvas::allCanvases();
  for (Canvas* c : canvases) {
    // Nested canvases are reached by the walk from their root.
    if (!c->isRootCanvas()) continue;
    RectTransform* rt = c->rectTransform();
    if (!rt) continue;
    visit(rt, Context{}, newBatch(c), true);
  }
  for (size_t i = 0; i < s.used; ++i) s.sorted.push_back(s.pool[i].get());
  // Lower sorting orders come first and are drawn underneath; among equals, the canvas enabled
  // later ends up on top.
  std::stable_sort(s.sorted.begin(), s.sorted.end(), [](const CanvasBatch* a, const CanvasBatch* b) {
    if (a->canvas->sortingOrder != b->canvas->sortingOrder) return a->canvas->sortingOrder < b->canvas->sortingOrder;
    return a->canvas->enableSequence() < b->canvas->enableSequence();
  });
}

const std::vector<CanvasBatch*>& UiFrame::batches() { return st().sorted; }

GameObject* UiFrame::Raycast(Vector2 p) {
  const auto& b = st().sorted;
  for (auto it = b.rbegin(); it != b.rend(); ++it) {
    const auto& nodes = (*it)->nodes;
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n)
      if (hits(*n, p)) return n->rt->gameObject();
  }
  return nullptr;
}

std::vector<GameObject*> UiFrame::RaycastAll(Vector2 p) {
  std::vector<GameObject*> out;
  const auto& b = st().sorted;
  for (auto it = b.rbegin(); it != b.rend(); ++it) {
    const auto& nodes = (*it)->nodes;
    for (auto n = nodes.rbegin(); n != nodes.rend(); ++n)
      if (hits(*n, p)) out.push_back(n->rt->gameObject());
  }
  return out;
}

void UiFrame::Draw(Renderer& r) {
  for (const CanvasBatch* b : st().sorted) {
    bool clipOn = false;
    Rect current{};
    for (const UiNode& n : b->nodes) {
      if (!n.graphic || n.alpha <= 0) continue;
      // At most one clip is pushed at a time, and neighbouring nodes with an equal clip share it.
      // Nested masks need no stack here, since n.clip is already the intersection.
      if (n.clipped && (!clipOn || !(current == n.clip))) {
        if (clipOn) r.PopClip();
        r.PushClip(n.clip);
        current = n.clip;
        clipOn = true;
      } else if (!n.clipped && clipOn) {
        r.PopClip();
        clipOn = false;
      }
      if (n.clipped && (n.clip.width <= 0 || n.clip.height <= 0)) continue;
      n.graphic->Draw(GraphicDrawContext{r, n.toScreen, n.rect, n.alpha});
    }
    // Closes the batch's last clip so that pushes and pops balance before the next batch.
    if (clipOn) r.PopClip();
  }
}

void UiFrame::LayoutSubtree(RectTransform* rt) {
  if (!rt) return;
  rt->ForceUpdateRectTransforms();
  std::vector<RectTransform*> stack{rt};
  while (!stack.empty()) {
    RectTransform* t = stack.back();
    stack.pop_back();
    layoutNode(t);
    // Pushed in reverse so the first child is popped first. A parent is laid out before its
    // children, whose places depend on it.
    for (int i = t->childCount() - 1; i >= 0; --i)
      if (RectTransform* c = RectTransform::Of(t->GetChild(i)); c && c->gameObject()->activeSelf()) {
        c->SyncLocalPosition(t->rect());
        stack.push_back(c);
      }
  }
}

// Forgets the batches but keeps the pool for reuse; until the next Build nothing is drawn or hit.
void UiFrame::Reset() {
  auto& s = st();
  s.used = 0;
  s.sorted.clear();
}

}  // namespace engine::ui
