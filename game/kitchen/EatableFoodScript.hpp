#pragma once
// On the food picture of every plate: the player drags the food to the pet's mouth. While it is carried the
// pet's eyes and head follow it and the pet shows whether it wants it; dropped near the mouth, accepted
// food flies in and shrinks, and the shop eats it (KitchenShopScript::EatFood). Anything else slides home.
//
// The picture's object name is the decimal index of its food in KitchenShopScript::ownedFood.
#include <string>

#include "engine/core/component.hpp"
#include "engine/core/math.hpp"
#include "engine/ui/event_data.hpp"
#include "engine/ui/rect_transform.hpp"

namespace petnook {

struct Food;

class EatableFoodScript : public engine::Component,
                          public engine::ui::IBeginDragHandler,
                          public engine::ui::IDragHandler,
                          public engine::ui::IEndDragHandler {
 public:
  EatableFoodScript();

  static inline bool canDrag = true;   // false while a meal is eaten
  static inline bool didReset = false;  // the gaze was let go on deactivation for the current drag

  engine::GameObject* canvas = nullptr;
  engine::ui::RectTransform* thisRectT = nullptr;
  engine::Vector2 startPos{};
  bool eatFood = false;  // flying into the mouth
  bool goHome = false;   // sliding back to the plate
  int counter = 0;       // frames flown in this attempt
  bool eaten = false;    // eaten since last shown

  // World units, as the pet's camera counts them (100 reference pixels each).
  static constexpr float kAcceptDistance = 0.3f;
  static constexpr float kHungerRefused = 0.95f;

  void Start() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

  void OnBeginDrag(engine::ui::PointerEventData& data) override;
  void OnDrag(engine::ui::PointerEventData& data) override;
  void OnEndDrag(engine::ui::PointerEventData& data) override;

  // Clears the pet's "chewing" flag; for the chewing animation to call at its end.
  void SetToStartPos();

  // The ownedFood index a picture's name gives; -1 for any other name.
  static int IndexOf(const std::string& name);
  // This picture's food, or null when the name is no index of an owned food.
  Food* MyFood() const;
  // Whether the pet takes this food now (hunger below 0.95, or a potion other than the hunger potion).
  static bool Accepts(const Food& f);

  static void Reset();

 private:
  void MoveToPointer(engine::Vector2 screen);
  void ReleaseGaze();
  void Started();
  bool started_ = false;
};

}  // namespace petnook
