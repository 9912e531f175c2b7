#include "engine/input/input.h"
#include "engine/scene/scenes.h"
#include "playtest/bouncer.h"
#include "playtest/monkey.h"

namespace playtest {
namespace {

using enum KeyCode;

constexpr const char* kItems[] = {"Let in",        "Send off",    "Scanner",     "X-ray",      "Water gun",
                                  "Trumpet",       "Bat",         "Spring fist", "Sling shot", "Vase",
                                  "Bomb",          "Dynamite",    "Tomatoes",    "Jetpacks",   "Jetpacks",
                                  "Blue missiles", "Red missiles"};

void CloseOpenPanels(Playtest& play) {
  play.ReleaseAll();
  play.WaitFor([] { return !World::Current().suspended(); }, 8);
  for (const char* button : {"Resume", "Close", "Restart", "Skip"}) {
    if (!play.FindControl(button)) continue;
    play.Click(button);
    play.Wait(std::string_view(button) == "Restart" ? 8 : 3);
  }
  // The errands look round with the mouse, which turns nothing in touch mode. A click leaves that mode, and
  // on the status plate it only shows a warning; on the look area, nothing.
  for (const char* harmless : {"Status", "Look area"}) {
    if (const auto place = play.FindControl(harmless); place && Input::touchMode())
      play.ClickWithMouse(*place);
  }
}

constexpr float kFullRun = 600;             // In which it presses every control and uses every item.
constexpr float kLongestWithoutGuest = 60;  // Seconds with nobody at the door and no panel saying why.
constexpr int kMostNewObjects = 400;        // Since the scene was loaded.
constexpr int kMostCustomers = 8;

// Opens a panel again while some control on it has not been pressed yet, and presses those.
void Revisit(MonkeyPlayer& monkey, const char* opener, const char* panel) {
  for (int visit = 0; visit < 2 && !monkey.AllPressed(panel) && monkey.PressNamed(opener); ++visit) {
    monkey.play.Wait(0.3f);
    for (int presses = 0; presses < 2 && monkey.PressSomethingNew(); ++presses) monkey.play.Wait(0.3f);
  }
}

// One not used yet, most often, and the sling shot while its bullet panel has something to press.
const char* PickItem(MonkeyPlayer& monkey, const std::set<std::string>& used) {
  std::vector<const char*> fresh;
  std::ranges::copy_if(kItems, std::back_inserter(fresh),
                       [&](const char* item) { return !used.contains(item); });
  if (!fresh.empty() && monkey.random.Chance(0.95f)) return monkey.random.Pick(fresh);
  if (!monkey.AllPressed("Bullet panel") && monkey.random.Chance(0.3f)) return "Sling shot";  // It opens one.
  return monkey.random.Pick(kItems);
}

// Random keys alone seldom find a guest, so now and then the monkey is led to an item and to someone to use
// it on, an item that it has not used yet more often than others. Nothing depends on its getting there.
void SeekMischief(MonkeyPlayer& monkey, Bouncer& door, std::set<std::string>& used) {
  for (int presses = 0; presses < 3 && monkey.PressSomethingNew(); ++presses) monkey.play.Wait(0.3f);
  Revisit(monkey, "Pause", "Pause panel");
  CloseOpenPanels(monkey.play);
  try {
    if (FindObject("Key")) door.OpenCage();
    const char* item = PickItem(monkey, used);
    if (FindObject(item)) door.Take(item);
    const auto guests = door.hub().crowdManager->aiCharacters;
    const Bouncer::Guest guest =
        door.inspected() || guests.empty() ? door.inspected() : monkey.random.Pick(guests);
    if (guest) door.GoTo(guest->position() + Vec3{0.6f, 0, -1});
    if (guest) door.LookAt(door.Chest(guest) + kUp * monkey.random.Range(-0.6f, 0.45f));
    if (const auto held = Bouncer::player().equipedIntrectableItem) {
      if (guest && (held->isMissile || held->isJetpack)) monkey.play.Press(C);  // Before anything throws it.
      const std::string& name = held->object().name;
      used.insert(name.substr(0, name.find("(Clone)")));  // The booths hand out copies.
      for (int presses = 0; presses < 3 && monkey.PressSomethingNew(); ++presses)  // What holding it offers.
        monkey.play.Wait(0.3f);
      Revisit(monkey, "Bullets", "Bullet panel");
    }
  } catch (const std::exception&) {
    monkey.play.ReleaseAll();
  }
  for (const KeyCode key : {C, G, F, H, C, V}) {
    if (monkey.random.Chance(0.7f)) monkey.play.Press(key);
    monkey.play.Wait(monkey.random.Range(0.05f, 0.7f));
  }
}

// Three blows start a fight, and two punches back open the fail panel, whose buttons are seen no other way.
void PickAFight(MonkeyPlayer& monkey, Bouncer& door) {
  Playtest& play = monkey.play;
  CloseOpenPanels(play);
  try {
    if (FindObject("Key")) door.OpenCage();
    door.Take("Let in");
    door.Meet(1.1f);
    for (const KeyCode blow : {H, G, G}) {
      play.Press(blow, 0.1f);
      play.Wait(1.6f);
    }
    play.WaitFor([] { return GameManager::instance && Bouncer::hud().levelFailedPanel->activeSelf(); }, 20);
  } catch (const std::exception&) {
    play.ReleaseAll();
  }
  monkey.PressSomethingNew();
}

// A launcher in hand, facing the guest at the door: the ride that random errands seldom line up.
void GiveARide(MonkeyPlayer& monkey, Bouncer& door) {
  constexpr const char* kLaunchers[] = {"Jetpacks", "Blue missiles", "Red missiles"};
  CloseOpenPanels(monkey.play);
  try {
    if (FindObject("Key")) door.OpenCage();
    door.Take(monkey.random.Pick(kLaunchers));
    door.Meet(1.1f);
    monkey.play.Press(C);
    monkey.play.Wait(6);
  } catch (const std::exception&) {
    monkey.play.ReleaseAll();
  }
}

// A panel that says why nobody is at the door: knocked out, paused, reloading, or the intro or an ad.
bool SaysWhyNot() {
  const UIManager& hud = Bouncer::hud();
  return hud.levelFailedPanel->activeSelf() || hud.pausePanel->activeSelf() ||
         hud.loadingPanel->activeSelf() || !Bouncer::hub().playerTransform->activeSelf() ||
         World::Current().suspended();
}

void CountMischief(Playtest& play) {
  play.eachFrame.push_back([&play, riders = std::set<uint64_t>(), before = play.figure("launches"),
                            lastGuest = play.seconds(), objects = 0, hub = Ref<GameManager>()]() mutable {
    if (Scenes::currentName() != "ClubDoor" || !GameManager::instance) return;
    if (std::exchange(hub, GameManager::instance) != GameManager::instance) objects = LiveObjectCount();
    for (const Bouncer::Guest& guest : Bouncer::hub().crowdManager->aiCharacters) {
      if (guest->m_missile || !guest->Hips->IsWithin(guest->object())) riders.insert(guest.id());
    }
    play.Figure("launches", before + static_cast<double>(riders.size()));  // Over every load.
    play.WorstFigure("most_customers", Bouncer::hub().crowdManager->aiCharacters.size());
    play.WorstFigure("most_new_objects", LiveObjectCount() - objects);
    if (Bouncer::inspected() || SaysWhyNot()) lastGuest = play.seconds();
    play.WorstFigure("longest_without_guest_s", play.seconds() - lastGuest);
    play.Expect(play.seconds() - lastGuest < kLongestWithoutGuest,
                "a guest to inspect, or a panel saying why not, within {} s", kLongestWithoutGuest);
  });
}

// The game's log of each launch: a punch that lands, and a throw.
void TallyMischief(Playtest& play) {
  play.Figure("hits", play.figure("hits") + play.CountLogged("Is Movnig"));
  play.Figure("throws", play.figure("throws") + play.CountLogged("Throw Pressed"));
}

// The ways out lead to the menu, or load the door afresh with its intro, which it skips.
void ComeBack(MonkeyPlayer& monkey, Bouncer& door) {
  Playtest& play = monkey.play;
  if (Scenes::currentName() == "Menu") {
    TallyMischief(play);
    play.Launch({"ClubDoor"});
    CountMischief(play);
    door.WatchTheFallen();
    monkey.PounceOnNewControls();
  }
  const auto playing = [] {
    return GameManager::instance && Bouncer::hub().playerTransform->activeSelf() &&
           !World::Current().suspended();
  };
  for (int tries = 0; tries < 4 && !playing(); ++tries) {
    play.WaitFor([&] { return playing() || play.FindControl("Skip") || play.FindControl("Resume"); }, 5);
    if (!monkey.PressNamed("Skip")) monkey.PressNamed("Resume");  // Escape pauses the intro too.
    play.WaitFor(playing, 5);
  }
  play.Expect(playing(), "the intro ends, and the player's turn comes");
}

// A guest who still wants a fight can open the fail panel on the way, so this takes a few tries.
void StampWhoeverIsThere(Bouncer& door) {
  for (int tries = 1;; ++tries) {
    try {
      for (int i = 0; i < 2; ++i) CloseOpenPanels(door.play);
      if (FindObject("Key")) door.OpenCage();
      door.Take("Let in");
      if (door.inspected()) door.Stamp(door.Meet());
      return;
    } catch (const std::exception&) {  // The guest may also have flown off meanwhile.
      if (tries == 4) throw;
    }
  }
}

void ExpectTheQueueToGoOn(Bouncer& door) {
  Playtest& play = door.play;
  for (int round = 0; round < 3; ++round) {
    StampWhoeverIsThere(door);
    const double since = play.seconds();
    play.Until(
        "a guest comes to be inspected", [&] { return static_cast<bool>(door.inspected()); }, 60);
    play.WorstFigure("longest_wait_for_guest_s", play.seconds() - since);
    play.Limit("longest_wait_for_guest_s", {.most = 60});
  }
}

void MonkeyAtClubDoor(MonkeyPlayer& monkey) {
  Playtest& play = monkey.play;
  monkey.scene = "ClubDoor";
  play.Launch({"ClubDoor"});
  Bouncer door(play);
  ComeBack(monkey, door);
  const Vec3 start = Bouncer::hub().playerTransform->position();
  play.Wait(10);
  CountMischief(play);
  door.WatchTheFallen();
  monkey.PounceOnNewControls();
  monkey.keys = {W, A, S, D, F, G, G, H, C, C, V, B, T, Space, LeftControl, Escape};
  monkey.touchShare = 0.4f;
  monkey.seeksNew = true;
  monkey.wheelShare = 0.04f;
  std::set<std::string> used;
  while (monkey.timeLeft()) {
    ComeBack(monkey, door);
    if (monkey.random.Chance(monkey.AllPressed("Fail panel") ? 0.03f : 0.3f)) {
      PickAFight(monkey, door);
    } else if (play.figure("launches") == 0 && monkey.random.Chance(0.2f)) {
      GiveARide(monkey, door);
    } else {
      SeekMischief(monkey, door, used);
    }
    for (int acts = monkey.random.Range(2, 14); acts > 0 && Scenes::currentName() == "ClubDoor"; --acts)
      monkey.Act();
  }
  ComeBack(monkey, door);
  monkey.pouncing = false;
  CloseOpenPanels(play);  // Which may load the scene again.
  ComeBack(monkey, door);
  if (FindObject("Key")) door.GoTo(start);  // The cage is opened from where the intro leaves the player.
  ExpectTheQueueToGoOn(door);
  TallyMischief(play);
  play.Figure("items_used", used.size());
  monkey.ExpectEveryControlPressed(
      kFullRun, {"Pause",        "Cash",   "Status", "Resume",  "Restart", "Home",  "Music", "Clicks",
                 "Music switch", "Slower", "Faster", "Bullets", "Close",   "Stick", "Grab",  "Use",
                 "Throw",        "Punch",  "Slap",   "Up",      "Down",    "Skip"});
  for (const char* item : kItems)
    play.Expect(used.contains(item) || play.seconds() < kFullRun, "ten minutes put \"{}\" in hand", item);
  const double kinds =
      static_cast<double>(std::set<std::string_view>(std::begin(kItems), std::end(kItems)).size());
  play.Limit("items_used", {.least = play.seconds() < kFullRun ? 0.0 : kinds, .most = kinds});
  for (const char* mischief : {"hits", "throws", "launches"})
    play.Limit(mischief, {.least = play.seconds() < kFullRun ? 0.0 : 1.0});
  play.Limit("most_customers", {.most = kMostCustomers});
  play.Limit("most_new_objects", {.most = kMostNewObjects});
  play.Limit("longest_without_guest_s", {.most = kLongestWithoutGuest});
}

const Monkey kClubDoor("ClubDoor", MonkeyAtClubDoor);

}  // namespace
}  // namespace playtest
