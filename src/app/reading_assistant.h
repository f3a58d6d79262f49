#pragma once
// The reading assistant: texts spoken aloud through Qt TextToSpeech. The
// speech object is made only when the assistant is switched on, so a machine
// without speech never touches the speech service; without an engine the
// assistant says so once and switches itself off.

#include <QString>
#include <memory>

#include "core/context.h"

namespace velmora {

class SpeechVoice;

class ReadingAssistant {
 public:
  // `agent` is the "Agent" setting, switched off here when the assistant fails.
  ReadingAssistant(ProgramContext& ctx, bool& agent);
  ~ReadingAssistant();

  // assistantStart: true when running; false when the setting is off or no
  // engine could be started.
  bool start();
  bool running() const { return voice_ != nullptr; }
  // assistantSpeak.
  void speak(const QString& text);
  // assistantPlay: speech has no animations; only starting the assistant is kept.
  void play(const QString& animation);
  // assistantStop.
  void stop();

 private:
  void fail(Message message);

  ProgramContext& ctx_;
  bool& agent_;
  std::unique_ptr<SpeechVoice> voice_;
};

}  // namespace velmora
