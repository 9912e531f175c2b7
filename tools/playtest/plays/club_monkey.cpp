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
}

// Random keys alone seldom find a guest, so now and then the monkey is led to an item and to someone to use
// it on. Nothing depends on its getting there.
void SeekMischief(MonkeyPlayer& monkey, Bouncer& door) {
  CloseOpenPanels(monkey.play);
  try {
    if (FindObject("Key")) door.OpenCage();
    if (const char* item = monkey.random.Pick(kItems); FindObject(item)) door.Take(item);
    const auto guests = door.hub().crowdManager->aiCharacters;
    const Bouncer::Guest guest =
        door.inspected() || guests.empty() ? door.inspected() : monkey.random.Pick(guests);
    if (guest) door.GoTo(guest->position() + Vec3{0.6f, 0, -1});
    if (guest) door.LookAt(door.Chest(guest) + kUp * monkey.random.Range(-0.6f, 0.45f));
  } catch (const std::exception&) {
    monkey.play.ReleaseAll();
  }
  for (const KeyCode key : {C, G, F, H, C, V}) {
    if (monkey.random.Chance(0.7f)) monkey.play.Press(key);
    monkey.play.Wait(monkey.random.Range(0.05f, 0.7f));
  }
}

void CountMischief(Playtest& play) {
  play.eachFrame.push_back([&play, riders = std::set<uint64_t>()]() mutable {
    for (const Bouncer::Guest& guest : Bouncer::hub().crowdManager->aiCharacters) {
      if (guest->m_missile || !guest->Hips->IsWithin(guest->object())) riders.insert(guest.id());
    }
    play.Figure("launches", riders.size());
    play.WorstFigure("most_customers", Bouncer::hub().crowdManager->aiCharacters.size());
    play.WorstFigure("most_objects", LiveObjectCount());
  });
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
  play.Launch({"ClubDoor"});
  Bouncer door(play);
  door.SkipIntro();
  play.Wait(10);
  const int objects = LiveObjectCount();
  CountMischief(play);
  door.WatchTheFallen();
  monkey.keys = {W, A, S, D, F, G, G, H, C, C, V, B, T, Space, LeftControl, Escape};
  monkey.avoided = {"Home", "Restart"};
  while (monkey.timeLeft()) {
    SeekMischief(monkey, door);
    for (int acts = monkey.random.Range(2, 14); acts > 0; --acts) monkey.Act();
  }
  ExpectTheQueueToGoOn(door);
  play.Figure("hits", play.CountLogged("Is Movnig"));
  play.Figure("throws", play.CountLogged("Throw Pressed"));
  for (const char* mischief : {"hits", "throws", "launches"}) {
    play.Expect(play.figure(mischief) > 0 || play.seconds() < 600, "ten minutes bring some {}", mischief);
  }
  play.Expect(play.figure("most_customers") <= 8 && LiveObjectCount() < objects + 400,
              "nothing has piled up");
  for (const char* mischief : {"hits", "throws", "launches"})
    play.Limit(mischief, {.least = play.seconds() < 600 ? 0.0 : 1.0});
  play.Limit("most_customers", {.most = 8});
  play.Limit("most_objects", {.most = objects + 400.0});
}

const Monkey kClubDoor("ClubDoor", MonkeyAtClubDoor);

}  // namespace
}  // namespace playtest
