/*
 * Builds one table from part id to its English, Russian and German title, which PartTitles hands
 * out by reference. Parts that exist once are listed in full, while parts that repeat at the four
 * corners of a car are listed as nouns and expanded by Corner, which joins the noun with its
 * position in each language. The table is built on the first call and shared by later ones.
 */
#include "carmodels/Texts.h"

#include <vector>

namespace {

// The order is used as an index: Corner casts the value to 0, 1 or 2 to pick the adjective ending.
// Reordering or inserting values here means reordering the four Russian arrays in Corner too.
enum class Gender { Masculine, Feminine, Neuter };

// A part found at each corner, before its position is added. The id is the stem of the table keys:
// "door" becomes "doorFL", "doorFR", "doorRL" and "doorRR". The English and Russian nouns are in
// lower case because they end the title, while the German one opens it.
struct Noun {
  std::string id;
  std::string en;
  std::string ru;
  Gender ruGender;
  std::string de;
};

// "Front left door" and "Передняя левая дверь" agreeing with the Russian noun; German parts
// lists name the corner after the noun ("Tür vorne links"), so it needs no agreement.
Titles Corner(const std::string& corner, const Noun& noun) {
  // The corner code needs two letters: the first picks front for 'F' and rear for anything else,
  // the second left for 'L' and right for anything else. An unknown letter is therefore not
  // reported but read as rear or right.
  const bool front = corner[0] == 'F';
  const bool left = corner[1] == 'L';
  // Each array holds the masculine, feminine and neuter form, in the order of Gender. The first
  // word carries the capital, the side word stays in lower case.
  static const char* ruFront[] = {"Передний", "Передняя", "Переднее"};
  static const char* ruRear[] = {"Задний", "Задняя", "Заднее"};
  static const char* ruLeft[] = {"левый", "левая", "левое"};
  static const char* ruRight[] = {"правый", "правая", "правое"};
  const int i = static_cast<int>(noun.ruGender);
  Titles t;
  // For "RR" and the leaf spring, which is feminine, this gives "Rear right leaf spring", "Задняя
  // правая рессора" and "Blattfeder hinten rechts".
  t.en = std::string(front ? "Front" : "Rear") + (left ? " left " : " right ") + noun.en;
  t.ru = std::string(front ? ruFront[i] : ruRear[i]) + " " + (left ? ruLeft[i] : ruRight[i]) + " " +
         noun.ru;
  t.de = noun.de + (front ? " vorne" : " hinten") + (left ? " links" : " rechts");
  return t;
}

}  // namespace

// The reference stays valid for the rest of the run, so callers may keep iterators into the map.
const std::map<std::string, Titles>& PartTitles() {
  // The lambda is called on the spot, which lets the map be filled in steps and still end up
  // const. A function-local static is initialised once, even when several threads call at the same
  // time.
  static const auto titles = [] {
    // Keys must equal the part ids used in the car models, letter for letter, since the lookup is
    // exact. If a key stands twice in this list, the map keeps the first entry and silently
    // ignores the second.
    std::map<std::string, Titles> t = {
        {"shell", {"Body shell", "Кузов", "Karosserie"}},
        {"floor", {"Floor pan", "Днище", "Bodenblech"}},
        {"hood", {"Hood", "Капот", "Motorhaube"}},
        {"tailgate", {"Tailgate", "Дверь багажника", "Heckklappe"}},
        {"bootLid", {"Boot lid", "Крышка багажника", "Kofferraumdeckel"}},
        {"mirrorL", {"Left mirror", "Левое зеркало", "Außenspiegel links"}},
        {"mirrorR", {"Right mirror", "Правое зеркало", "Außenspiegel rechts"}},
        {"bumperF", {"Front bumper", "Передний бампер", "Stoßstange vorne"}},
        {"bumperFSport",
         {"Sport front bumper", "Спортивный передний бампер", "Sportstoßstange vorne"}},
        {"bumperFSteel",
         {"Steel front bumper with bull bar", "Силовой бампер с кенгурятником",
          "Stahlstoßstange vorne mit Kuhfänger"}},
        {"bumperR", {"Rear bumper", "Задний бампер", "Stoßstange hinten"}},
        {"bumperRSport",
         {"Sport rear bumper", "Спортивный задний бампер", "Sportstoßstange hinten"}},
        {"bumperRSteel", {"Steel rear bumper", "Силовой задний бампер", "Stahlstoßstange hinten"}},
        {"plateF", {"Front number plate", "Передний номерной знак", "Kennzeichen vorne"}},
        {"plateR", {"Rear number plate", "Задний номерной знак", "Kennzeichen hinten"}},
        {"roof", {"Roof", "Крыша", "Dach"}},
        {"roofRack", {"Roof rack", "Багажник на крышу", "Dachgepäckträger"}},
        {"windshield", {"Windscreen", "Лобовое стекло", "Windschutzscheibe"}},
        {"rearWindow", {"Rear window", "Заднее стекло", "Heckscheibe"}},
        {"headlightL", {"Left headlight", "Левая фара", "Scheinwerfer links"}},
        {"headlightR", {"Right headlight", "Правая фара", "Scheinwerfer rechts"}},
        {"taillightL", {"Left tail light", "Левый задний фонарь", "Rückleuchte links"}},
        {"taillightR", {"Right tail light", "Правый задний фонарь", "Rückleuchte rechts"}},
        {"grille", {"Grille", "Решётка радиатора", "Kühlergrill"}},
        {"grilleChrome", {"Chrome grille", "Хромированная решётка радиатора", "Chrom-Kühlergrill"}},
        {"spoiler", {"Spoiler", "Спойлер", "Spoiler"}},
        {"bed", {"Cargo bed", "Грузовая платформа", "Ladefläche"}},
        {"bedGate", {"Tailgate", "Задний борт", "Ladeklappe"}},
        {"bedLiner", {"Bed liner", "Вкладыш платформы", "Laderaumwanne"}},
        {"rollBar", {"Roll bar with lamps", "Дуга с фарами", "Überrollbügel mit Scheinwerfern"}},
        {"subframeF", {"Front subframe", "Передний подрамник", "Hilfsrahmen vorne"}},
        {"steeringRack", {"Steering rack", "Рулевая рейка", "Lenkgetriebe"}},
        {"axleR", {"Rear axle", "Задний мост", "Hinterachse"}},
        {"exhaustPipe", {"Exhaust pipe", "Выхлопная труба", "Auspuffrohr"}},
        {"muffler", {"Silencer", "Глушитель", "Schalldämpfer"}},
        {"mufflerSport", {"Sport silencer", "Спортивный глушитель", "Sport-Schalldämpfer"}},
        {"fuelTank", {"Fuel tank", "Топливный бак", "Kraftstofftank"}},
        {"driveshaft", {"Drive shaft", "Карданный вал", "Kardanwelle"}},
        {"block", {"Engine block", "Блок цилиндров", "Motorblock"}},
        {"head", {"Cylinder head", "Головка блока цилиндров", "Zylinderkopf"}},
        {"valveCover", {"Valve cover", "Клапанная крышка", "Ventildeckel"}},
        {"ignitionCoil", {"Ignition coil", "Катушка зажигания", "Zündspule"}},
        {"intake", {"Intake manifold", "Впускной коллектор", "Ansaugkrümmer"}},
        {"intakeSport",
         {"Sport intake manifold", "Спортивный впускной коллектор", "Sport-Ansaugkrümmer"}},
        {"airFilter", {"Air filter", "Воздушный фильтр", "Luftfilter"}},
        {"exhaustManifold", {"Exhaust manifold", "Выпускной коллектор", "Abgaskrümmer"}},
        {"turbo", {"Turbocharger", "Турбокомпрессор", "Turbolader"}},
        {"oilPan", {"Oil pan", "Масляный поддон", "Ölwanne"}},
        {"alternator", {"Alternator", "Генератор", "Lichtmaschine"}},
        {"waterPump", {"Water pump", "Водяной насос", "Wasserpumpe"}},
        {"belt", {"Drive belt", "Приводной ремень", "Keilriemen"}},
        {"fan", {"Cooling fan", "Вентилятор", "Kühlerlüfter"}},
        {"starter", {"Starter motor", "Стартер", "Anlasser"}},
        {"radiator", {"Radiator", "Радиатор", "Kühler"}},
        {"battery", {"Battery", "Аккумулятор", "Batterie"}},
        {"gearbox", {"Gearbox", "Коробка передач", "Getriebe"}},
    };
    // Nine nouns at four corners give 36 entries, and the alloy wheels below add four more. The
    // gender must fit the Russian head noun: "стекло двери" is neuter because of "стекло", not
    // feminine like "дверь".
    const std::vector<Noun> corners = {
        {"door", "door", "дверь", Gender::Feminine, "Tür"},
        {"window", "door window", "стекло двери", Gender::Neuter, "Türscheibe"},
        {"fender", "fender", "крыло", Gender::Neuter, "Kotflügel"},
        {"arm", "control arm", "рычаг", Gender::Masculine, "Querlenker"},
        {"hub", "hub", "ступица", Gender::Feminine, "Radnabe"},
        {"brake", "brake", "тормоз", Gender::Masculine, "Bremse"},
        {"wheel", "wheel", "колесо", Gender::Neuter, "Rad"},
        {"shock", "shock absorber", "амортизатор", Gender::Masculine, "Stoßdämpfer"},
        {"leafSpring", "leaf spring", "рессора", Gender::Feminine, "Blattfeder"},
    };
    for (const Noun& noun : corners)
      for (const char* corner : {"FL", "FR", "RL", "RR"}) {
        // Assignment replaces an entry of the same key, so a corner part also listed above would
        // lose its hand-written title.
        t[noun.id + corner] = Corner(corner, noun);
        // The alloy wheel is a variant of the same part, so its key extends the wheel's: "wheelFL"
        // gives "wheelFLAlloy". A row of its own in the list could not do this, because there the
        // corner code comes last.
        if (noun.id == "wheel") {
          // The id is left empty because Corner reads only the nouns and the gender, and the key
          // is put together from the outer noun.
          Noun alloy{"", "alloy wheel", "литое колесо", Gender::Neuter, "Alurad"};
          t[noun.id + corner + "Alloy"] = Corner(corner, alloy);
        }
      }
    return t;
  }();
  return titles;
}
