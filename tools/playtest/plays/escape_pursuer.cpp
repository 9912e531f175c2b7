/*
 * Runs the first three sections with ads off and checks when the pursuer moves: he keeps his post
 * for the first second, catches up with the waiting runner twice, and stays behind once the moat
 * is crossed. Both meetings happen at a standstill, so the runner's lead cannot decide them.
 */
#include "game/parkour_ai/ai_controller.h"
#include "playtest/plays/escape_steps.h"

namespace playtest {
namespace {

void PlayEscapePursuer(Playtest& play) {
  play.Launch({.scene = "EscapeRun", .ads = false});
  Escapee pilot(play);
  const auto guard = FindObject("Pursuer")->Get<Kelvo_ParkourAI::AIController>();
  const Vec3 post = guard->position();
  const auto awaitGuard = [&](const std::string& where) {
    pilot.Stop();
    pilot.Look(guard->position() - pilot.position());
    play.Shot(where);
    play.Until(
        "the pursuer reaches " + where, [&] { return Distance(guard->position(), pilot.position()) < 3; },
        15);
  };
  play.Wait(1);
  play.Expect(Distance(guard->position(), post) < 0.3f, "the pursuer keeps his post at first");
  pilot.RunSection();
  play.Shot("post");
  pilot.RunSection();
  awaitGuard("the foot of the stairs");
  const auto cues = pilot.cues();
  // Follows every cue but the last, then halts 5.5 m short of that one: with four cues it follows
  // three.
  for (size_t i = 0; i + 1 < cues.size(); ++i) pilot.Follow(cues[i]);
  pilot.GoTo(cues.back().at - cues.back().direction * 5.5f);
  awaitGuard("the far side of the moat");

  pilot.GoTo(cues.back().at);
  play.Wait(1);
  const Vec3 stopped = guard->position();
  pilot.RunSection();
  play.Expect(Distance(guard->position(), stopped) < 0.3f, "the pursuer gives up after the moat");
}

const Play kEscapePursuer("escape-pursuer", PlayEscapePursuer);

}  // namespace

}  // namespace playtest
