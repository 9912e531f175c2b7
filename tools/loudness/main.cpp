// Measures recordings of the game's sound: integrated loudness (EBU R128) and true peak, each file whole.
// It prints one line of JSON a file, and fails a file that is too short, silent, or outside the limits given.
#include <ebur128.h>
#include <sndfile.h>

#include <CLI/CLI.hpp>
#include <cmath>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace {

struct Measure {
  double seconds = 0;
  double lufs = -HUGE_VAL;  // Integrated; minus infinity for silence.
  double truePeakDb = -HUGE_VAL;
};

struct Limits {
  double target = -18, tolerance = 2;  // LUFS, LU.
  double mostPeakDb = -1;              // dBFS, true peak.
  double fewestSeconds = 30;
};

// An amplitude of 1 gives 0 dB, 0.5 about -6, and 0 minus infinity.
double Decibels(double amplitude) { return 20 * std::log10(amplitude); }

std::optional<Measure> MeasureFile(const std::string& path) {
  SF_INFO info{};
  // Opening fills `info`, which the meter and the block size depend on. A unique_ptr skips its
  // deleter on null, so a failed open closes nothing.
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(sf_open(path.c_str(), SFM_READ, &info), sf_close);
  if (!file) return std::nullopt;
  // ebur128_destroy wants the address of the pointer, hence the lambda around it.
  const std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> meter(
      ebur128_init(info.channels, info.samplerate, EBUR128_MODE_I | EBUR128_MODE_TRUE_PEAK),
      [](ebur128_state* state) { ebur128_destroy(&state); });
  // A frame holds one sample for each channel, so a stereo block is 8192 floats.
  std::vector<float> block(4096 * static_cast<size_t>(info.channels));
  // The last block is usually shorter, so the meter gets the count actually read; a count of 0
  // ends the loop.
  for (sf_count_t frames; (frames = sf_readf_float(file.get(), block.data(), 4096)) > 0;)
    ebur128_add_frames_float(meter.get(), block.data(), frames);
  Measure measure{.seconds = static_cast<double>(info.frames) / info.samplerate};
  ebur128_loudness_global(meter.get(), &measure.lufs);
  for (int channel = 0; channel < info.channels; ++channel) {
    double peak = 0;
    ebur128_true_peak(meter.get(), channel, &peak);
    // The loudest channel decides. A silent channel gives minus infinity and so never raises the
    // result.
    measure.truePeakDb = std::max(measure.truePeakDb, Decibels(peak));
  }
  return measure;
}

// Empty when the recording is within the limits.
std::string Fault(const Measure& measure, const Limits& limits) {
  // The first limit broken names the fault, so a short file that is also silent is "too short".
  if (measure.seconds < limits.fewestSeconds) return "too short";
  if (!std::isfinite(measure.lufs)) return "silent";
  // Both ends pass: the defaults accept -20 to -16 LUFS. The peak below is stricter, as exactly -1
  // already fails.
  if (std::abs(measure.lufs - limits.target) > limits.tolerance) return "loudness outside the target";
  if (measure.truePeakDb >= limits.mostPeakDb) return "true peak too high";
  return "";
}

nlohmann::json Report(const std::string& path, const Measure& measure, const std::string& fault) {
  // One decimal, with -999 for infinity, which JSON cannot express. The verdict uses unrounded
  // values, so at the defaults -15.96 LUFS fails yet prints as -16.0.
  const auto rounded = [](double value) {
    return std::isfinite(value) ? std::round(value * 10) / 10 : -999.0;
  };
  return {{"file", path},
          {"ok", fault.empty()},
          {"fault", fault},
          {"seconds", rounded(measure.seconds)},
          {"integrated_lufs", rounded(measure.lufs)},
          {"true_peak_dbfs", rounded(measure.truePeakDb)}};
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app("Measures the loudness of WAV recordings");
  std::vector<std::string> paths;
  Limits limits;
  app.add_option("files", paths, "WAV files")->required()->check(CLI::ExistingFile);
  app.add_option("--target", limits.target, "integrated loudness wanted, LUFS");
  app.add_option("--tolerance", limits.tolerance, "how far from the target a file may be, LU");
  app.add_option("--peak", limits.mostPeakDb, "true peak that a file must stay below, dBFS");
  app.add_option("--seconds", limits.fewestSeconds, "shortest recording accepted");
  CLI11_PARSE(app, argc, argv);

  bool allOk = true;
  for (const std::string& path : paths) {
    const std::optional<Measure> measure = MeasureFile(path);
    const std::string fault = measure ? Fault(*measure, limits) : "not a sound file";
    // A file that could not be read still gets its line, with 0 seconds and -999 for both levels.
    std::cout << Report(path, measure.value_or(Measure{}), fault).dump() << '\n';
    // No early exit: the remaining files are measured and reported even after a failure, which
    // only changes the exit code.
    allOk = allOk && fault.empty();
  }
  return allOk ? 0 : 1;
}
