#pragma once
// The characters in a 256 x 256 design, facing right and seen from above the
// side as the game shows them: a dog with head, ears, snout, body, legs and
// tail, each skin in its own colours with a feature of its own (a crown, a
// traffic cone, bandages ...). Frame 0 stands; frames 1 to 4 are the steps of
// a walk cycle. The gun is drawn over the right of the chest, so the body
// keeps to the left and the head above it.
#include <string_view>

#include "Pen.h"

namespace art {

enum class DogFeature { None, Crown, Plates, Tuft, Cone, Bandages, Flames, Patches, Bow, Zombie, Horn, Samurai, Robe, Demon, Mech };

struct DogLook {
  Colour fur;
  Colour belly;
  Colour ear;
  DogFeature feature;
  bool pointyEars;
};

class DogArt {
 public:
  static constexpr int kWalkFrames = 4;

  // The look of the skin at a resource path ("DogSkin/公主狗").
  static DogLook LookOf(std::string_view path);
  static void Draw(Pen& pen, const DogLook& look, int frame);

 private:
  struct Step {
    float swing;  // degrees the first diagonal pair of legs swings forward
    float liftA;  // how far the first pair's feet are lifted
    float liftB;
    float bob;    // body rise
    float wag;    // tail angle
  };
  static Step StepOf(int frame);
  static void Leg(Pen& pen, float hipX, float hipY, float angle, float lift, Colour colour, float width);
  static void Legs(Pen& pen, const DogLook& look, const Step& step, bool near);
  static void Tail(Pen& pen, const DogLook& look, const Step& step);
  static void Body(Pen& pen, const DogLook& look);
  static void Head(Pen& pen, const DogLook& look, const Step& step);
  static void BodyFeature(Pen& pen, const DogLook& look);
  static void HeadFeature(Pen& pen, const DogLook& look);
  static void Mech(Pen& pen, const Step& step);
};

}  // namespace art
