/*
 * Reads the command line and does one of four things: lists the playtests, plays one, lets a
 * monkey loose in a scene, or draws contact sheets. Parsing fills the local variables, and the
 * subcommand that was given then picks the branch. The exit code is 0 on success and 1 when a play
 * or a drawing fails.
 */
#include <CLI/CLI.hpp>

#include "playtest/clip_sheets.h"
#include "playtest/monkey.h"

using namespace playtest;

namespace {

void AddPlayOptions(CLI::App& command, Settings& settings) {
  command.add_option("--seed", settings.seed, "Seed of the game's randomness");
  command.add_option("--fps", settings.fps, "Simulated frames a second")->check(CLI::Range(4.0f, 1000.0f));
  command.add_flag("--render", settings.render, "Draw every frame, and report what it cost");
  command.add_option("--shots", settings.shotFolder, "Save pictures here")->type_name("DIR");
  command.add_flag("--log", settings.verbose, "Print the game's log");
}

}  // namespace

int main(int argc, char** argv) {
  Settings settings;
  // `name` serves as playtest, scene or filter; these can't clash, since exactly one subcommand is
  // allowed.
  std::string name, folder;
  float seconds = 300;

  CLI::App app("Plays the shipped scenes through the player's inputs", "playtest");
  app.require_subcommand(1);
  CLI::App& list = *app.add_subcommand("list", "Name the playtests");
  CLI::App& run = *app.add_subcommand("run", "Play one playtest");
  // Checks against the map's keys, so the at(name) further down finds its entry.
  run.add_option("name", name)->required()->check(CLI::IsMember(Play::All()));
  AddPlayOptions(run, settings);
  CLI::App& monkey = *app.add_subcommand("monkey", "Press things at random in a scene");
  monkey.add_option("scene", name)->required()->check(CLI::IsMember(Monkey::All()));
  monkey.add_option("--seconds", seconds, "How long to play");
  AddPlayOptions(monkey, settings);
  CLI::App& clips = *app.add_subcommand("clips", "Draw one contact sheet per clip");
  clips.add_option("folder", folder)->required();
  clips.add_option("filter", name, "Only clips whose name contains this");
  // Returns from main by itself after a help request or a parsing error.
  CLI11_PARSE(app, argc, argv);

  if (list) {
    for (const auto& [playName, script] : Play::All()) fmt::print("{}\n", playName);
    return 0;
  }
  if (clips) return DrawClipSheets(folder, name) ? 0 : 1;
  if (run) return Playtest(settings).Run(name, Play::All().at(name)) ? 0 : 1;
  const auto letLoose = [&](Playtest& play) {
    // Made inside the play, because its deadline counts from the play's clock.
    MonkeyPlayer player(play, seconds);
    Monkey::All().at(name)(player);
  };
  return Playtest(settings).Run("monkey " + name, letLoose) ? 0 : 1;
}
