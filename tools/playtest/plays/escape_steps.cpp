/*
 * Plays the escape run by the cues that its course lists for each section. `RunEscape` makes an
 * `Escapee`, then calls `RunSection` until the game's own level index reaches its total.
 * `RunSection` hands the cues in order to `Follow`, which turns each into runs, jumps, hangs or
 * waits. Nothing here counts sections: `section()` asks the game, so a checkpoint that doesn't
 * count shows up as a failure.
 */
#include "playtest/plays/escape_steps.h"

#include "game/modes/escape_run/progress/enemy_ball.h"
#include "game/modes/escape_run/progress/prison_game_manager.h"
#include "playtest/plays/menu_steps.h"

namespace playtest {

using content::Cue;
using enum KeyCode;

namespace {

// A ball has passed once it is over 1.8 beyond the place, measured along the line from pointA to
// pointB. If it rolls from z = 0 to z = 10 and the place is at z = 4, that is from z = 5.8 on.
bool HasGoneBy(const SceneObject& ball, Vec3 place) {
  const EnemyBall& rolling = *ball.Get<EnemyBall>();
  const Vec3 way = Normalized(rolling.pointB->position() - rolling.pointA->position());
  return !ball.activeSelf() || Dot(ball.position() - place, way) > 1.8f;
}

}  // namespace

// The comma expression waits out the ads before the base class is given `play`.
Escapee::Escapee(Playtest& play) : ParkourPilot((WaitOutAds(play), play)), course(Find<content::Course>()) {
  play.Wait(0.4f);
  play.Shot("instructions");
  play.Click("Go");
}

int Escapee::section() const { return PrisonGameManager::Instance()->currentLevelIndex; }

void Escapee::Approach(const Cue& cue) {
  // Only a cue more than 3.4 ahead needs a run-up, which goes through a point 1.8 short of it.
  if (Dot(cue.at - position(), cue.direction) > 3.4f) Pass(cue.at - cue.direction * 1.8f, 0.6f);
}

void Escapee::Jump() {
  Begin({Space});
  Finish();
}

void Escapee::Hang(std::initializer_list<KeyCode> keys) {
  play.Expect(hanging(), "a hang, not {}", Whereabouts());
  const Vec3 from = hold();
  Begin(keys);
  play.Release(*keys.begin());  // A far hold is caught only while Jump stays down.
  if (keys.size() > 1)
    play.Until(
        "the next hold", [&] { return hanging() && Distance(hold(), from) > 0.5f; }, 3);
  Finish();
}

void Escapee::AwaitOpening(const Cue& cue, const std::function<bool()>& open) {
  GoTo(cue.at, 0.3f);
  Look(cue.direction);
  // The opening must first be seen closed, so that the move starts with a fresh opening and not in
  // the last moments of one.
  play.Until(
      "the hazard comes round", [&] { return !open(); }, 15);
  play.Until("the hazard goes by", open, 15);
}

void Escapee::Follow(const Cue& cue) {
  switch (cue.move) {
    case Cue::Move::Pass: return Pass(cue.at, 0.6f);
    case Cue::Move::Stand: return GoTo(cue.at, 0.15f);
    case Cue::Move::Vault:
      Approach(cue);
      RunToFace(cue.direction);
      return Jump();
    case Cue::Move::Leap:
      Approach(cue);
      RunToEdge(cue.direction);
      return Jump();
    case Cue::Move::Swing: Approach(cue); return Swing(cue.direction);
    case Cue::Move::ReachUp:
    case Cue::Move::ClimbOut: return Hang({W});
    case Cue::Move::JumpUp: return Hang({W, Space});
    case Cue::Move::JumpRight: return Hang({D, Space});
    // The cross product points to the right of the cue's direction, so the hands go right until
    // 0.2 or less is left.
    case Cue::Move::Shimmy:
      while (Dot(cue.at - hold(), Cross(kUp, cue.direction)) > 0.2f) Hang({D});
      return;
    case Cue::Move::AwaitBall: return AwaitOpening(cue, [&] { return HasGoneBy(*cue.hazard, cue.at); });
    case Cue::Move::AwaitSweeper:
      return AwaitOpening(cue, [&] { return SignedAngle(cue.direction, cue.hazard->forward(), kUp) < 0; });
  }
}

Cue Escapee::RunUpTo(Cue::Move move) {
  for (const Cue& cue : cues()) {
    if (cue.move == move) return cue;
    Follow(cue);
  }
  throw Failure("the section has no such move");
}

void Escapee::RunSection() {
  // Both are taken before the run, because the checkpoint at the end changes what `section()` and
  // `cues()` return.
  const int index = section();
  const std::vector<Cue>& way = cues();
  for (size_t i = 0; i < way.size(); ++i) {
    if (i == way.size() / 2) play.Shot(Format("section-{}", index + 1));
    try {
      Follow(way[i]);
    } catch (const Failure& failure) {
      throw Failure(Format("at cue {} of section {}, {}", i, index + 1, failure.what()));
    }
  }
  WaitOutAds(play);
  play.Expect(section() == index + 1, "the checkpoint after section {} counts", index + 1);
}

void RunEscape(Playtest& play) {
  Escapee escapee(play);
  while (escapee.section() < PrisonGameManager::Instance()->totalLevels) {
    escapee.Look(escapee.course->sections[escapee.section()].plaza->forward());
    play.Shot(Format("checkpoint-{}", escapee.section()));
    escapee.RunSection();
  }
  play.Expect(PrisonGameManager::Instance()->progressText->text == "100%",
              "the last checkpoint fills the bar");
  play.Shot("helipad");
  // The run ends when the player's body is switched off, not when a point is reached.
  escapee.RunAt(escapee.course->helipad->position(), "the helicopter",
                [&] { return !escapee.body->activeSelf(); });
  play.ReleaseAll();
  for (const float seconds : {1.0f, 3.5f, 3.5f}) {
    play.Wait(seconds);
    play.Shot("cutscene");
  }
  play.Until(
      "the victory panel", [&] { return play.FindControl("Start afresh").has_value(); }, 3);
  play.Wait(0.3f);
  play.Shot("victory");
  play.Frames();
}

}  // namespace playtest
