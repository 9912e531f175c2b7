#pragma once

#include "content/scenes/escape_run/course.h"
#include "content/templates/obstacles.h"

namespace content {

// Lays the course piece by piece. It stands on the middle line of the floor, and each piece moves it on.
class Track {
 public:
  static constexpr float kWidth = 5;

  Track(Course& course, Vec3 start) : course_(course), pose_{start} {}

  void BeginSection(Section section, float turn, Color walls);
  const Pose& pose() const { return pose_; }

  // Floors.
  Track& Deck(float length, float width = kWidth);
  Track& Corner(float turn);
  Track& Ramp(float rise);
  Track& Cells(float length);  // Lines the next metres with cells, and does not move on.
  Track& Helipad();

  // Moves.
  Track& Hurdle();
  Track& Up(Obstacle kind);
  Track& Gap(float length, float rise = 0);
  Track& Pillar(float length = 3);
  Track& Beam(float length, float sideways = 0);
  Track& Swing(int bars);
  Track& Ledge();
  Track& LeapToLedge();
  Track& Tower();
  Track& Traverse();

  // Hazards and switches.
  Track& RottenBoards(float seconds);
  Track& CrossingBall(float side, float speed);
  Track& BoulderRun();
  Track& Sweeper(float degreesPerSecond);
  Track& Gate(float side);
  Track& Drawbridge(float side);

 private:
  SceneObject& Piece(const char* name);  // A frame where the track stands.
  void Advance(Vec3 local) { pose_.position = pose_.TransformPoint(local); }
  void Note(Cue::Move move, Vec3 at = kZero, Vec3 landing = kZero, Ref<SceneObject> hazard = nullptr);
  // Between two corners of its top, standing in the sea.
  void AddPier(SceneObject& piece, Vec2 low, Vec2 high, float top = 0);
  void AddWall(SceneObject& piece, Vec3 low, Vec3 high);
  void MarkEdge();
  Track& LedgeWall(float height, std::initializer_list<float> holds);
  SceneObject& AddSwitch(SceneObject& piece, float side, float z);

  Course& course_;
  Pose pose_;
  Color walls_;
  float lastWidth_ = 0;  // Of the floor just laid; 0 when it cannot be painted on.
};

}  // namespace content
