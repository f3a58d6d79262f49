/*
 * Reads texts aloud through Qt's text-to-speech when built with VELMORA_HAVE_SPEECH; otherwise a
 * stub voice is never made, so starting always fails with a warning. The assistant holds the
 * settings switch by reference, starts a voice only while it is on, and turns it off on any
 * failure.
 */
#include "app/reading_assistant.h"

#include "app/app_messages.h"

#ifdef VELMORA_HAVE_SPEECH
#include <QLocale>
#include <QTextToSpeech>
#endif

namespace velmora {

#ifdef VELMORA_HAVE_SPEECH
// The engine is named, never left to Qt's choice: flite speaks without a
// session service; speech-dispatcher only when it is the one there.
class SpeechVoice {
 public:
  static std::unique_ptr<SpeechVoice> make(Language language) {
    const QStringList engines = QTextToSpeech::availableEngines();
    // Engines are tried in this order, and the first that exists and starts without error is used.
    for (const char* name : {"flite", "speechd"}) {
      if (!engines.contains(name)) continue;
      auto voice = std::make_unique<SpeechVoice>();
      voice->speech_ = std::make_unique<QTextToSpeech>(QString(name));
      // An engine left in the error state is dropped and the next one tried.
      if (voice->speech_->state() == QTextToSpeech::Error) continue;
      const QLocale wanted(language == Language::French ? QLocale::French : QLocale::English);
      // The locale is set only when offered; otherwise the engine keeps its own.
      if (voice->speech_->availableLocales().contains(wanted)) voice->speech_->setLocale(wanted);
      return voice;
    }
    return nullptr;
  }
  bool say(const QString& text) {
    speech_->say(text);
    // Failure is detected only by the error state right after the request.
    return speech_->state() != QTextToSpeech::Error;
  }

 private:
  std::unique_ptr<QTextToSpeech> speech_;
};
#else
class SpeechVoice {
 public:
  static std::unique_ptr<SpeechVoice> make(Language) { return nullptr; }
  bool say(const QString&) { return false; }
};
#endif

ReadingAssistant::ReadingAssistant(ProgramContext& ctx, bool& agent) : ctx_(ctx), agent_(agent) {}
ReadingAssistant::~ReadingAssistant() = default;

// Turning the switch off stops later starts from retrying, and from repeating the warning, until
// it is set again.
void ReadingAssistant::fail(Message message) {
  voice_.reset();
  agent_ = false;
  ctx_.say(message, Buttons::Ok, Icon::Warning);
}

bool ReadingAssistant::start() {
  // An existing voice is reused; with the switch off, start fails without a message.
  if (voice_) return true;
  if (!agent_) return false;
  voice_ = SpeechVoice::make(ctx_.language);
  if (!voice_) {
    fail(AppMsg::AssistantNoEngine);
    return false;
  }
  return true;
}

void ReadingAssistant::speak(const QString& text) {
  // Without a started voice, speaking does nothing.
  if (voice_ && !voice_->say(text)) fail(AppMsg::AssistantFailed);
}

void ReadingAssistant::play(const QString&) {}

// The next start builds a new voice in the current language.
void ReadingAssistant::stop() { voice_.reset(); }

}  // namespace velmora
