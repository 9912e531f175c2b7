/*
 * Draws contact sheets offscreen and saves them as PNG files, one for each animation clip and one
 * for each named preset. DrawClipSheets opens the picture and passes one Album through both
 * passes; each pass builds its own world and sheet, sets the sheet up for a matching name and has
 * the Album draw and save it. The Album carries the failure flag from pass to pass, so the first
 * picture that can't be saved ends the drawing.
 */
#include "playtest/clip_sheets.h"

#include <filesystem>

#include "content/art/figure/figure.h"
#include "content/art/figure/looks.h"
#include "content/art/palette.h"
#include "content/art/props.h"
#include "content/controllers/catalogue.h"
#include "content/templates/outfits/wardrobe.h"
#include "engine/animation/rig.h"
#include "engine/host/offscreen.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "playtest/preset_sheet.h"

namespace playtest {
namespace {

constexpr int kColumns = 10;
constexpr Vec2 kCell{1.5f, 2.7f};  // Metres.
constexpr float kPixelsPerMetre = 110;
constexpr float kRootHeight = 0.4f;      // Above the bottom of a cell.
constexpr float kRowYaws[] = {180, 90};  // From the bottom: the front, then the side.
// 15 by 5.4 m, which at 110 pixels a metre makes a picture of 1650 by 594.
constexpr Vec2 kSheet{kCell.x * kColumns, kCell.y* std::size(kRowYaws)};

// Rows of figures before a flat camera. Each keeps its root in its cell; a line shows where the floor is.
class Sheet {
 public:
  Sheet() {
    SceneObject& stage = SceneObject::Create("Sheet");
    Camera& camera = stage.AddChild("Camera", Vec3(kSheet / 2.0f, -10)).Add<Camera>();
    // The orthographic size is half the height in view, so the sheet fills the picture from top to
    // bottom.
    camera.orthographicSize = kSheet.y / 2;
    camera.background = Camera::Background::Color;
    camera.backgroundColor = content::palette::kPlaster;
    camera.shadows = false;
    title_ = stage.AddChild("Title", {kSheet.x / 2, kSheet.y - 0.14f, -2})
                 .Add<WorldText>(Lettering{.fontSize = 0.2f, .color = content::palette::kInk});
    // Counts along the rows: with ten columns, cell 13 is column 3 of row 1.
    for (int i = 0; i < kColumns * static_cast<int>(std::size(kRowYaws)); ++i)
      AddCell(stage, i % kColumns, i / kColumns);
  }

  void Show(const AnimationClip& clip) {
    title_->text = Format("{}, {:.2f} s", clip.name, clip.length);
    for (const Cell& cell : cells_) {
      // A loop ends where it starts, so its columns stop at 0.9 of the clip and don't show the
      // first pose twice. Other clips divide by 9, and their last column shows the very end.
      const BodyFrame frame = clip.BodyAt(cell.column / (kColumns - (clip.loop ? 0.0f : 1)));
      cell.rig.Write(frame.pose);
      cell.figure->SetRotation(Yaw(cell.yaw) * frame.root.rotation);
      cell.floor->SetPosition(cell.figure->position() + Vec3{0, -frame.root.position.y, 2});
      // From 0.4 m on, the line would leave the bottom of its cell, so it is hidden.
      cell.floor->SetActive(std::abs(frame.root.position.y) < kRootHeight);
    }
  }

 private:
  struct Cell {
    int column;
    float yaw;
    Ref<SceneObject> figure, floor;
    Rig rig;
  };

  void AddCell(SceneObject& stage, int column, int row) {
    SceneObject& figure = content::AddFigure(stage, "Figure", content::BoyLook());
    figure.SetPosition({(column + 0.5f) * kCell.x, row * kCell.y + kRootHeight, 0});
    // The box is centred half its thickness down, so that its upper face marks the floor.
    const MeshPtr line = content::MeshBuilder()
                             .Box(kDown * 0.01f, {kCell.x * 0.9f, 0.02f, 0.02f}, content::palette::kSlate)
                             .Build();
    cells_.push_back({column, kRowYaws[row], figure, content::AddModel(stage, "Floor", line)});
    cells_.back().rig.Bind(figure, nullptr);
  }

  Ref<WorldText> title_;
  std::vector<Cell> cells_;
};

// The folder of pictures that is being filled.
struct Album {
  // An empty filter is found in every name and so lets everything through.
  bool Wants(const std::string& name) const { return !failed && name.find(filter) != std::string::npos; }

  void Add(const std::string& name, Vec2 pixels) {
    // A step of no time draws the new poses without moving the world's clock on.
    World::Current().Step(0, [&] { picture.Draw(RoundToInt(pixels.x), RoundToInt(pixels.y)); });
    failed = !picture.ReadPixels().SavePng(Format("{}/{}.png", folder, name));
    // Counts a picture that failed to save as well, which is why the final result looks at
    // `failed` too.
    ++count;
  }

  Offscreen& picture;
  std::string folder, filter;
  int count = 0;
  bool failed = false;
};

void DrawClips(Album& album) {
  // Has to exist before the sheet, which creates its objects in the current world.
  World world;
  Sheet sheet;
  for (const ClipPtr& clip : content::AllHumanClips()) {
    if (!album.Wants(clip->name)) continue;
    sheet.Show(*clip);
    album.Add(clip->name, kSheet * kPixelsPerMetre);
  }
}

void DrawPresets(Album& album) {
  World world;
  content::RegisterWardrobe();
  PresetSheet sheet;
  for (const content::NamedPreset& preset : content::NamedPresets()) {
    const std::string name = "Preset " + preset.name;
    if (!album.Wants(name)) continue;
    sheet.Show(preset);
    album.Add(name, PresetSheet::kSize * (2 * kPixelsPerMetre));
  }
}

}  // namespace

bool DrawClipSheets(const std::string& folder, const std::string& filter) {
  std::string problem;
  const std::unique_ptr<Offscreen> picture = Offscreen::Open(problem);
  if (!picture) {
    LogError("{}", problem);
    return false;
  }
  std::error_code ignored;  // Saving reports a folder that is not there.
  std::filesystem::create_directories(folder, ignored);

  Album album{*picture, folder, filter};
  DrawClips(album);
  DrawPresets(album);
  if (album.count == 0) LogError("No clip's or preset's name contains '{}'", filter);
  return album.count > 0 && !album.failed;
}

}  // namespace playtest
