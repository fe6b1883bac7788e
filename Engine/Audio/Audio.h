#pragma once

/// Sound output. Without an open device, sources keep their time and state but nothing is heard.
namespace Engine::Audio {

void Register();

/// Logs one line when there is no device.
void OpenDevice();
void CloseDevice();

/// Scales everything that is heard; 0 is silence.
void SetListenerVolume(float volume);

} // namespace Engine::Audio
