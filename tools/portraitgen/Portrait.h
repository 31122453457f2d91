#pragma once
// The clients' portraits: a friendly flat-style bust in a round frame. Traits are chosen per
// client number so that every client looks different, and painted with Painter.
#include "paint/Painter.h"

namespace portraitgen {

// The painter's shapes and images are used unqualified throughout the portraits.
using namespace paint;

constexpr int kPortraitSize = 256;

enum class HairStyle {
  Bald,
  Buzz,
  Short,
  SidePart,
  Quiff,
  Curly,
  Long,
  Bob,
  Ponytail,
  Bun,
  Afro,
  Count
};
enum class Clothing { Overalls, WorkShirt, TShirt, Hoodie, Coverall, Count };
enum class Beard { None, Stubble, Full, Goatee, Moustache, Count };
enum class Headwear { None, Cap, Beanie };
enum class Glasses { None, Round, Square };
enum class Mouth { Smile, Grin, Open };

struct Traits {
  Color background, skin, hair, iris, clothes, accent;
  HairStyle hairStyle = HairStyle::Short;
  Clothing clothing = Clothing::TShirt;
  Beard beard = Beard::None;
  Headwear headwear = Headwear::None;
  Glasses glasses = Glasses::None;
  Mouth mouth = Mouth::Smile;
  double faceRx = 40, faceRy = 48;  // half width and height of the face
  double squareness = 2.2;          // super-ellipse exponent
  double taper = 0.25;              // chin narrowing
  double eyeSpacing = 16, eyeSize = 1.0;
  double browTilt = 0.0, browThickness = 4.0;
  double noseSize = 1.0, mouthWidth = 1.0;
  bool blush = false, freckles = false, earring = false, older = false;
};

// Traits of client `number` (1 to 36; other numbers also work and repeat the patterns).
Traits MakeTraits(int number);
Image PaintPortrait(const Traits& traits);

}  // namespace portraitgen
