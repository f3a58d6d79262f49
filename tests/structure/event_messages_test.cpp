// Every message of events and their options, in both languages, as the
// person at the keyboard reads it.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "model/meet.h"
#include "model/meet_codes.h"
#include "structure/combined_selection.h"
#include "structure/entrant_cost_alt.h"
#include "structure/event_choices.h"
#include "structure/event_info_page.h"
#include "support/test_world.h"

namespace velmora {
namespace {

using velmora::testing::cp;
using velmora::testing::TestWorld;
using R = RuleTypeChoice;

// Adds an event of the given discipline and rule type to the test meet and returns the index
// AddEvent gives it, which later steps use to reach that event.
int add(TestWorld& w, Discipline d, RuleTypeChoice r) { return AddEvent(w.ctx, w.meet, d, r); }

// Gives event e one entrant with one scored run at the given mark, so that later edits meet an
// event that already holds scores.
void scoreOne(TestWorld& w, int e, double mark) {
  Entrant& skier = w.addEntrant("SKIER,Sam", 'M', 7);
  skier.entered[e] = true;
  runScore(w.ctx, skier, e, 0).judge = {mark, mark, mark, -1, -1, -1, -1};
  markScored(w.meet, skier, e, 0);
}

// OK on the Info page after an edit; questions take their preselected answer.
void ok(TestWorld& w, int e, const std::function<void(EventInfoValues&)>& edit) {
  // The page is opened as the user would open it, so any message that opening raises is recorded
  // before the edit is made.
  EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
  edit(values);
  ApplyEventInfo(w.ctx, w.meet, e, values);
}

// One case: run drives a fresh world, and english and french hold every message the prompter
// should have recorded, in the order listed; name labels the case in failure output.
struct Scenario {
  const char* name;
  std::function<void(TestWorld&)> run;
  std::vector<const char*> english;
  std::vector<const char*> french;  // UTF-8
};

// The first test below runs each case once per language.
const Scenario kScenarios[] = {
    {"sixteenth event",
     [](TestWorld& w) {
       // Runs kMaxEvents + 1 times, so only the last add goes past the limit and raises the one
       // expected message.
       for (int i = 0; i <= kMaxEvents; ++i) add(w, Discipline::Aerials, R::Aerials);
     },
     {"No more than 15 events per meet"},
     {"Pas plus de 15 épreuves par compétition"}},
    {"100-point duals and bibs per event",
     [](TestWorld& w) {
       // With bibs per event on, adding a 100-point duals event is expected to raise two messages
       // in turn: the scoring change, then the note on filling bibs.
       w.meet.bibsByEvent = true;
       add(w, Discipline::Duals, R::HundredPointDuals);
     },
     {"Dual Moguls may not use 100-point scoring. Changed to 5-point.",
      "Note: To fill bibs from another event, use Register > Change All"},
     {"Les bosses en parallèle ne peuvent pas utiliser la notation sur 100 points. Changé pour 5 "
      "points.",
      "Remarque : pour reprendre les dossards d'une autre épreuve, utilisez Inscription > Tout "
      "changer"}},
    {"rule type of a scored event",
     [](TestWorld& w) {
       const int e = add(w, Discipline::Aerials, R::Aerials);
       // scoreOne leaves a scored run behind, so the type change that follows is expected to be
       // refused.
       scoreOne(w, e, 5);
       ChangeEventType(w.ctx, w.meet, e, Discipline::Moguls, R::StandardMoguls);
     },
     {"Cannot change rule type when scores have been entered!"},
     {"Impossible de changer le type de règles quand des notes ont été saisies !"}},
    {"phases on US moguls",
     [](TestWorld& w) {
       // LastRunWins on a standard moguls event is the edit that the phases rule refuses.
       ok(w, add(w, Discipline::Moguls, R::StandardMoguls),
          [](EventInfoValues& v) { v.elimMode = ElimMode::LastRunWins; });
     },
     {"Phases (super finals) not allowed for USSAS mogul events"},
     {"Les phases (super finales) ne sont pas permises pour les épreuves de bosses USSAS"}},
    {"phases on US aerials",
     [](TestWorld& w) {
       // The same edit on aerials is expected to give a different message from the moguls case
       // above.
       ok(w, add(w, Discipline::Aerials, R::Aerials),
          [](EventInfoValues& v) { v.elimMode = ElimMode::LastRunWins; });
     },
     {"US Competitions cannot use FIS Phases (super finals)"},
     {"Les compétitions américaines ne peuvent pas utiliser les phases FIS (super finales)"}},
    {"10-point panel of 6 judges in a DIV meet",
     [](TestWorld& w) {
       const int e = add(w, Discipline::HalfPipe, R::HundredPointAveraged);
       // Split judges is set on the stored event before the page opens, so the values carry it and
       // the panel of 6 is checked against the 10-point rule.
       w.meet.events[e].splitJudges = true;
       ok(w, e, [](EventInfoValues& v) { v.judgeCount = 6; });
     },
     {"10-point must have 3, 4, or 5 judges!"},
     {"Le barème sur 10 points exige 3, 4 ou 5 juges !"}},
    {"scored halfpipe to 10 points and back",
     [](TestWorld& w) {
       const int e = add(w, Discipline::Other, R::HundredPointAveraged);
       // A mark of 80 gives the event scores, so turning split judges on and then off asks the
       // divide question and then the multiply question, after the scale warning.
       scoreOne(w, e, 80);
       ok(w, e, [](EventInfoValues& v) { v.splitJudges = true; });
       ok(w, e, [](EventInfoValues& v) { v.splitJudges = false; });
     },
     {"Warning: Split judges uses 0-10.0 scale.",
      "Changing to 10-pt HP.  Would you like existing scores divided by 10 (strongly "
      "recommended)?",
      "Changing from 10-pt HP.  Would you like existing scores multipled by 10 (strongly "
      "recommended)?"},
     {"Attention : les juges séparés notent de 0 à 10.0.",
      "Passage au HP sur 10 points.  Voulez-vous diviser les notes existantes par 10 (fortement "
      "recommandé) ?",
      "Abandon du HP sur 10 points.  Voulez-vous multiplier les notes existantes par 10 "
      "(fortement recommandé) ?"}},
    {"10-point slopestyle",
     [](TestWorld& w) {
       // Slopestyle under the NAT code is expected to warn of its own scale, not the 0-10.0 one of
       // the halfpipe case.
       setMeetCode(w.meet, kCodeNAT);
       ok(w, add(w, Discipline::Slopestyle, R::HundredPointAveraged),
          [](EventInfoValues& v) { v.splitJudges = true; });
     },
     {"Warning: Split judges uses 0 to 20.0 or 40.0 scale."},
     {"Attention : les juges séparés notent de 0 à 20.0 ou 40.0."}},
    {"qualifier checks on OK",
     [](TestWorld& w) {
       const int halfpipe = add(w, Discipline::HalfPipe, R::HundredPointAveraged);
       const int duals = add(w, Discipline::Duals, R::FivePointDuals);
       // Each OK is expected to raise one refusal: first the event names itself as its qualifier,
       // then a halfpipe is named for a duals final.
       ok(w, duals, [duals](EventInfoValues& v) { v.qualifierEvent = duals; });
       ok(w, duals, [halfpipe](EventInfoValues& v) { v.qualifierEvent = halfpipe; });
     },
     {"Final and qualifier cannot be the same event",
      "Qualifier for duals must be moguls. Not changed!"},
     {"La finale et la qualification ne peuvent pas être la même épreuve",
      "La qualification des bosses en parallèle doit être une épreuve de bosses. Pas changé !"}},
    {"four mogul judges",
     [](TestWorld& w) {
       // A panel of 4 on moguls is expected to bring one message about how the judges are split.
       ok(w, add(w, Discipline::Moguls, R::StandardMoguls),
          [](EventInfoValues& v) { v.judgeCount = 4; });
     },
     {"Four mogul judges. Please tell judges they need 2 T&L and 2 Air judges"},
     {"Quatre juges de bosses. Dites aux juges qu'il faut 2 juges virages et 2 juges sauts"}},
    {"choosing halfpipe qualifiers",
     [](TestWorld& w) {
       const int first = add(w, Discipline::HalfPipe, R::HundredPointAveraged);
       const int second = add(w, Discipline::HalfPipe, R::HundredPointAveraged);
       // The first halfpipe is stored with SecondRunWins and the second gets it in its values
       // below, so both rounds are set up to draw the SemiFinal/Final question.
       w.meet.events[first].elimMode = ElimMode::SecondRunWins;
       EventInfoValues values = OpenEventInfo(w.ctx, w.meet, second);
       // Choosing the event itself is refused with the first message, before any answer is queued,
       // so that prompt needs none.
       ChooseQualifier(w.ctx, w.meet, second, values, second);
       values.elimMode = ElimMode::SecondRunWins;
       // One answer per prompt in order: Yes to fix the second round, Ok to its notice, then the
       // same pair for the first round; the expected texts list those four prompts in that order.
       for (Answer a : {Answer::Yes, Answer::Ok, Answer::Yes, Answer::Ok}) w.prompter.queue(a);
       ChooseQualifier(w.ctx, w.meet, second, values, first);
     },
     {"Qualifying event must not be the same event",
      "Second round of HP should not be SemiFinal/Final. Fix?", "HalfPipe2 changed!",
      "First round of HP should not be SemiFinal/Final. Fix?", "HalfPipe changed!"},
     {"L'épreuve de qualification ne doit pas être la même épreuve",
      "La deuxième ronde de HP ne devrait pas être Demi-finale/Finale. Corriger ?",
      "Demi-lune2 changée !",
      "La première ronde de HP ne devrait pas être Demi-finale/Finale. Corriger ?",
      "Demi-lune changée !"}},
    {"judges of a scored dual",
     [](TestWorld& w) {
       const int e = add(w, Discipline::Duals, R::FivePointDuals);
       // Marked scored directly, so the third message refuses the change even after both warnings
       // are answered.
       w.meet.events[e].scored = true;
       EventInfoValues values = OpenEventInfo(w.ctx, w.meet, e);
       // Two Yes answers get past the 5-or-7 warning and the odd-number warning that a count of 4
       // triggers.
       w.prompter.queue(Answer::Yes);
       w.prompter.queue(Answer::Yes);
       ChooseJudgeCount(w.ctx, w.meet, e, values, 4);
     },
     {"Dual event does not have 5 or 7 judges.  Other numbers will have incorrect weightings. "
      "Are you sure?",
      "Dual event does not have an odd number of judges. This may cause illegal ties. Are you "
      "sure?",
      "You cannot change the number of judges in a dual event with scores."},
     {"L'épreuve en parallèle n'a pas 5 ou 7 juges.  Un autre nombre donnera des pondérations "
      "incorrectes. Êtes-vous sûr ?",
      "L'épreuve en parallèle n'a pas un nombre impair de juges. Cela peut causer des égalités "
      "illégales. Êtes-vous sûr ?",
      "Vous ne pouvez pas changer le nombre de juges d'une épreuve en parallèle qui a des "
      "notes."}},
    {"aussie moguls",
     [](TestWorld& w) {
       // Only opening the page of an Aussie moguls event is expected to report the judge count
       // change.
       OpenEventInfo(w.ctx, w.meet, add(w, Discipline::Moguls, R::AussieMoguls));
     },
     {"Number of judges changed to 3 in Aussie Moguls"},
     {"Nombre de juges changé à 3 pour les bosses australiennes"}},
    {"select combined",
     [](TestWorld& w) {
       const int moguls = add(w, Discipline::Moguls, R::StandardMoguls);
       const int final = add(w, Discipline::Moguls, R::StandardMoguls);
       // Pointing final at moguls as its qualifier is what makes it a final for the combined
       // check.
       w.meet.events[final].qualifierEvent = moguls;
       CombinedSelection selection;
       // The first call, with nothing ticked, draws the at-least-one message.
       SelectCombined(w.ctx, w.meet, selection);
       selection.counts[final] = true;
       // Cancel answers the question about a final being part of the combined.
       w.prompter.queue(Answer::Cancel);
       SelectCombined(w.ctx, w.meet, selection);
     },
     {"Please select at least 1 event",
      "Finals are not supposed to be part of combined in Moguls2"},
     {"Veuillez choisir au moins 1 épreuve",
      "Les finales ne sont pas censées faire partie du combiné dans Bosses en simple2"}},
    {"a heat changed by hand",
     [](TestWorld& w) {
       w.addEntrant("ONE,Ann", 'F', 1);
       // Changing seed[0] by hand and applying is expected to bring only the instruction on
       // modifying heats.
       CostAltValues values = OpenCostAlt(w.meet, 0);
       values.seed[0] = 1;
       ApplyCostAlt(w.ctx, w.meet, 0, values);
     },
     {"To manually modify heats: change each skier's heat in Enter One Person screen, then set "
      "runorder again using Keep Existing"},
     {"Pour modifier les vagues à la main : changez la vague de chaque concurrent dans l'écran "
      "Entrer une personne, puis refaites l'ordre de départ avec Garder l'existant"}},
};

TEST(EventMessages, EveryMessageReadsAsWrittenInBothLanguages) {
  for (const Scenario& scenario : kScenarios) {
    // Each case runs in both languages against its own TestWorld, so no prompt or state carries
    // from one run to the next.
    for (Language language : {Language::English, Language::French}) {
      const bool french = language == Language::French;
      SCOPED_TRACE(std::string(scenario.name) + (french ? " (French)" : " (English)"));
      TestWorld w;
      // Set before run so that every message is taken in this language.
      w.ctx.language = language;
      scenario.run(w);
      std::vector<std::string> expected;
      for (const char* text : french ? scenario.french : scenario.english) {
        // Expected strings pass through cp before the comparison, as the accented labels in the
        // next test do.
        expected.push_back(cp(text));
      }
      // Whole-vector equality: a missing, extra or reordered message fails the case.
      EXPECT_EQ(w.prompter.texts(), expected);
    }
  }
}

TEST(EventMessages, LabelsOfTheScreensHaveFrenchTwins) {
  EXPECT_EQ(ruleTypeLabel(R::AussieMoguls).text(Language::French),
            cp("Règles de bosses australiennes - 100 points par juge"));
  // Index 2 of the event type choices is checked by its English label, ampersand kept.
  EXPECT_EQ(eventTypeChoices()[2].label.text(Language::English), "&Knockout / Dual Aerials  (K)");
  EXPECT_EQ(runoffLabel(0).text(Language::English), "0 - No runnoft");
  EXPECT_EQ(splitPanelLabel(3).text(Language::English), "(2+1)");
  EXPECT_EQ(splitPanelLabel(7).text(Language::English), "(5+2)");
}

}  // namespace
}  // namespace velmora
