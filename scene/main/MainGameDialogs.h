// The dialog service of the main scene: its three layers (default, BG with its
// dimmer, top with its dimmer), each a parent rectangle over the whole screen,
// and the dialog templates it copies, registered with the engine by name.
#pragma once

namespace pf {
class Engine;
class Transform;
} // namespace pf

class ModalTopCanvas;

namespace scene {

inline constexpr const char* kDefaultMessageBoxTemplate = "DefaultMessageBox";
inline constexpr const char* kBGMessageBoxTemplate = "BGModalMessageBox";
inline constexpr const char* kTopMessageBoxTemplate = "TopModalMessageBox";
inline constexpr const char* kLoadingBoxTemplate = "LoadingModalBox";

// Under `canvas`, above every panel made before it.
ModalTopCanvas& BuildDialogService(pf::Engine& engine, pf::Transform& canvas);

} // namespace scene
