/*
 * Assembles the interface shared around the rooms: the sound and music players, the HUD, the
 * dialogs, the settings and the turn-device screen. Each builder adds its parts to the same Shell,
 * which is returned by value at the end.
 */
#include "rooms/ui/Shell.h"

#include "engine/scene/Scene.h"
#include "rooms/services/MusicBox.h"
#include "rooms/services/SoundBox.h"
#include "rooms/ui/SettingsScreen.h"
#include "rooms/ui/TurnDeviceScreen.h"

Shell BuildShell(engine::Scene& scene, const ShellOptions& options) {
  Shell shell;
  engine::Node* audio = scene.CreateNode("Audio");
  shell.soundBox = audio->AddComponent<SoundBox>();
  shell.soundBox->audio = options.audio;
  shell.soundBox->audioSource = engine::AudioSource(options.audio);
  shell.musicBox = audio->AddComponent<MusicBox>();
  shell.musicBox->source = engine::AudioSource(options.audio);
  shell.musicBox->source.music = true;
  shell.musicBox->source.SetVolume(0.7f);
  if (options.loadClips) {
    shell.soundBox->LoadDefaultClips();
    shell.musicBox->LoadDefaultClips(options.audio);
  }

  BuildShellHud(scene, shell);
  BuildShellDialogs(scene, shell);
  BuildShellSettings(scene, shell);
  shell.turnDeviceScreen = TurnDeviceScreen::Build(scene);
  // Comes after the builders, which fill in the button and the screen.
  if (shell.settingsButton) {
    // The handler captures the screen's pointer, since the local shell is gone once this returns.
    SettingsScreen* settings = shell.settingsScreen;
    shell.settingsButton->onClick.Add([settings] {
      SoundBox::PlayButtonSound();
      settings->Show();
    });
  }
  return shell;
}
