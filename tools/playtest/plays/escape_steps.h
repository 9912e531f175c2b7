#pragma once

#include "content/scenes/escape_run/course.h"
#include "playtest/parkour_pilot.h"

namespace playtest {

// A pilot who knows the escape run's course. Making one closes the instructions.
class Escapee : public ParkourPilot {
 public:
  explicit Escapee(Playtest& play);

  int section() const;  // The furthest reached.
  const std::vector<content::Cue>& cues() const { return course->sections.at(section()).cues; }
  Vec3 spawn() const { return course->sections.at(section()).plaza->position(); }
  bool failed() const { return play.FindControl("Restart").has_value(); }

  void Follow(const content::Cue& cue);
  void RunSection();
  // Follows the cues before the first of that kind, and returns that one.
  content::Cue RunUpTo(content::Cue::Move move);
  void Approach(const content::Cue& cue);

  Ref<content::Course> course;

 private:
  void Jump();
  void Hang(std::initializer_list<KeyCode> keys);
  void AwaitOpening(const content::Cue& cue, const std::function<bool()>& open);
};

// From wherever the loaded scene has put the player, to the victory panel.
void RunEscape(Playtest& play);

}  // namespace playtest
