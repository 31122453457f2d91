#pragma once
// Told by the settings when the sound, the music or the video offers are switched.
class ISettingsListener {
 public:
  virtual ~ISettingsListener() = default;
  virtual void OnSoundChanged(bool value) = 0;
  virtual void OnMusicChanged(bool value) = 0;
  // Only the screens that show the switch care.
  virtual void OnVideosChanged(bool value) { (void)value; }
};
