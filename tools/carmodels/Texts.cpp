#include "carmodels/Texts.h"

#include <vector>

namespace {

enum class Gender { Masculine, Feminine, Neuter };

struct Noun {
  std::string id;
  std::string en;
  std::string ru;
  Gender gender;
};

// "Front left", "Rear right"... agreeing with the Russian noun.
std::pair<std::string, std::string> Position(const std::string& corner, Gender g) {
  bool front = corner[0] == 'F';
  bool left = corner[1] == 'L';
  static const char* ruFront[] = {"Передний", "Передняя", "Переднее"};
  static const char* ruRear[] = {"Задний", "Задняя", "Заднее"};
  static const char* ruLeft[] = {"левый", "левая", "левое"};
  static const char* ruRight[] = {"правый", "правая", "правое"};
  int i = static_cast<int>(g);
  std::string en = std::string(front ? "Front" : "Rear") + (left ? " left" : " right");
  std::string ru =
      std::string(front ? ruFront[i] : ruRear[i]) + " " + (left ? ruLeft[i] : ruRight[i]);
  return {en, ru};
}

}  // namespace

const std::map<std::string, std::pair<std::string, std::string>>& PartTitles() {
  static const auto titles = [] {
    std::map<std::string, std::pair<std::string, std::string>> t = {
        {"shell", {"Body shell", "Кузов"}},
        {"floor", {"Floor pan", "Днище"}},
        {"hood", {"Hood", "Капот"}},
        {"tailgate", {"Tailgate", "Дверь багажника"}},
        {"bootLid", {"Boot lid", "Крышка багажника"}},
        {"mirrorL", {"Left mirror", "Левое зеркало"}},
        {"mirrorR", {"Right mirror", "Правое зеркало"}},
        {"bumperF", {"Front bumper", "Передний бампер"}},
        {"bumperFSport", {"Sport front bumper", "Спортивный передний бампер"}},
        {"bumperFSteel",
         {"Steel front bumper with bull bar", "Силовой передний бампер с кенгурятником"}},
        {"bumperR", {"Rear bumper", "Задний бампер"}},
        {"bumperRSport", {"Sport rear bumper", "Спортивный задний бампер"}},
        {"bumperRSteel", {"Steel rear bumper", "Силовой задний бампер"}},
        {"plateF", {"Front number plate", "Передний номерной знак"}},
        {"plateR", {"Rear number plate", "Задний номерной знак"}},
        {"roof", {"Roof", "Крыша"}},
        {"roofRack", {"Roof rack", "Багажник на крышу"}},
        {"windshield", {"Windscreen", "Лобовое стекло"}},
        {"rearWindow", {"Rear window", "Заднее стекло"}},
        {"headlightL", {"Left headlight", "Левая фара"}},
        {"headlightR", {"Right headlight", "Правая фара"}},
        {"taillightL", {"Left tail light", "Левый задний фонарь"}},
        {"taillightR", {"Right tail light", "Правый задний фонарь"}},
        {"grille", {"Grille", "Решётка радиатора"}},
        {"grilleChrome", {"Chrome grille", "Хромированная решётка радиатора"}},
        {"spoiler", {"Spoiler", "Спойлер"}},
        {"bed", {"Cargo bed", "Грузовая платформа"}},
        {"bedGate", {"Tailgate", "Задний борт"}},
        {"bedLiner", {"Bed liner", "Вкладыш платформы"}},
        {"rollBar", {"Roll bar with lamps", "Дуга с фарами"}},
        {"subframeF", {"Front subframe", "Передний подрамник"}},
        {"steeringRack", {"Steering rack", "Рулевая рейка"}},
        {"axleR", {"Rear axle", "Задний мост"}},
        {"exhaustPipe", {"Exhaust pipe", "Выхлопная труба"}},
        {"muffler", {"Silencer", "Глушитель"}},
        {"mufflerSport", {"Sport silencer", "Спортивный глушитель"}},
        {"fuelTank", {"Fuel tank", "Топливный бак"}},
        {"driveshaft", {"Drive shaft", "Карданный вал"}},
        {"block", {"Engine block", "Блок цилиндров"}},
        {"head", {"Cylinder head", "Головка блока цилиндров"}},
        {"valveCover", {"Valve cover", "Клапанная крышка"}},
        {"ignitionCoil", {"Ignition coil", "Катушка зажигания"}},
        {"intake", {"Intake manifold", "Впускной коллектор"}},
        {"intakeSport", {"Sport intake manifold", "Спортивный впускной коллектор"}},
        {"airFilter", {"Air filter", "Воздушный фильтр"}},
        {"exhaustManifold", {"Exhaust manifold", "Выпускной коллектор"}},
        {"turbo", {"Turbocharger", "Турбокомпрессор"}},
        {"oilPan", {"Oil pan", "Масляный поддон"}},
        {"alternator", {"Alternator", "Генератор"}},
        {"waterPump", {"Water pump", "Водяной насос"}},
        {"belt", {"Drive belt", "Приводной ремень"}},
        {"fan", {"Cooling fan", "Вентилятор"}},
        {"starter", {"Starter motor", "Стартер"}},
        {"radiator", {"Radiator", "Радиатор"}},
        {"battery", {"Battery", "Аккумулятор"}},
        {"gearbox", {"Gearbox", "Коробка передач"}},
    };
    const std::vector<Noun> corners = {
        {"door", "door", "дверь", Gender::Feminine},
        {"window", "door window", "стекло двери", Gender::Neuter},
        {"fender", "fender", "крыло", Gender::Neuter},
        {"arm", "control arm", "рычаг", Gender::Masculine},
        {"hub", "hub", "ступица", Gender::Feminine},
        {"brake", "brake", "тормоз", Gender::Masculine},
        {"wheel", "wheel", "колесо", Gender::Neuter},
        {"shock", "shock absorber", "амортизатор", Gender::Masculine},
        {"leafSpring", "leaf spring", "рессора", Gender::Feminine},
    };
    for (const Noun& noun : corners)
      for (const char* corner : {"FL", "FR", "RL", "RR"}) {
        auto [en, ru] = Position(corner, noun.gender);
        t[noun.id + corner] = {en + " " + noun.en, ru + " " + noun.ru};
        if (noun.id == "wheel")
          t[noun.id + corner + "Alloy"] = {en + " alloy wheel", ru + " литое колесо"};
      }
    return t;
  }();
  return titles;
}
