#pragma once
// Told by the settings when the sound or the music is switched.
class ISettingsListener {
 public:
  virtual ~ISettingsListener() = default;
  virtual void OnSoundChanged(bool value) = 0;
  virtual void OnMusicChanged(bool value) = 0;
};
