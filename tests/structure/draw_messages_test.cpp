// Every check and question of a draw and of the wizard pages that feed it,
// through the scripted prompter, in English and in French.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "draw_world.h"
#include "model/meet.h"
#include "structure/draw.h"
#include "structure/draw_checks.h"

namespace velmora {
namespace {

using testing::cp;
using testing::DrawWorld;

// One row of the table: the step builds its situation on a fresh world of six skiers and returns
// its own verdict, succeeds is what that verdict must be, and the two texts are what the prompter
// must have shown in each language.
struct MessageCase {
  const char* name;
  // Builds the situation and runs the step; returns what the step returned.
  std::function<bool(DrawWorld&)> step;
  bool succeeds;
  const char* english;
  // Unlike the English text, this one passes through cp before it is compared with what the
  // prompter showed.
  const char* french;  // UTF-8
};

// A finals event fed by the world's event, made current.
int addFinal(DrawWorld& world) {
  // The event current on entry becomes the qualifier, so it is saved before world.e moves to the
  // new finals event; every later world.event() and request() refer to the final, and calling this
  // again chains a further final onto it.
  const int q = world.e;
  world.e = addEvent(world.w.meet, RuleSet::Moguls);
  world.event().qualifierEvent = q;
  return q;
}

std::vector<MessageCase> cases() {
  return {
      {"dual event with scores",
       [](DrawWorld& world) {
         // A duals event with one judge score recorded for FOX on the first run counts as scored,
         // so a dual draw from the event is refused.
         world.event().ruleSet = RuleSet::Duals;
         runScore(world.w.ctx, world.find("FOX,Finn"), world.e, 0).judge[0] = 3;
         return checkOrderType(world.w.ctx, world.w.meet,
                               world.request(OrderType::DualFromEvent, 1));
       },
       false, "Even a wizard cannot set the runorder for a dual mogul event with scores!",
       "Même un magicien ne peut pas établir l'ordre de départ d'une épreuve de bosses en "
       "parallèle qui a des pointages!"},
      {"copy on the first run",
       [](DrawWorld& world) {
         // The 1 is the seed; no run is given, so the request is for the first run, where copy is
         // refused.
         return checkOrderType(world.w.ctx, world.w.meet, world.request(OrderType::ByCopy, 1));
       },
       false, "You can only use copy for run 2", "La copie n'est possible que pour la descente 2"},
      {"copy on the first run, drawn directly",
       [](DrawWorld& world) { return world.draw(world.request(OrderType::ByCopy, 1)); }, false,
       "You can only use copy for run 2", "La copie n'est possible que pour la descente 2"},
      {"results order on the first run of an event without qualifier",
       [](DrawWorld& world) {
         // The fresh world's event has no qualifier, so it is no finals and results cannot order
         // its first run.
         return checkOrderType(world.w.ctx, world.w.meet, world.request(OrderType::ByResults, 1));
       },
       false, "You can only use eliminations for (a) run 2 or (b) run 1 of a finals",
       "Les éliminations ne sont possibles que pour (a) la descente 2 ou (b) la descente 1 "
       "d'une finale"},
      {"add/delete declined",
       [](DrawWorld& world) {
         // The question is answered No, so the check fails; the unused-answer check in the test
         // proves the question was really asked.
         world.w.prompter.queue(Answer::No);
         return checkOrderType(world.w.ctx, world.w.meet, world.request(OrderType::AddDelete, 1));
       },
       false, "Do you want to add new registers & remove unregistered?",
       "Voulez-vous ajouter les nouveaux inscrits et retirer les non-inscrits?"},
      {"bib copy declined by default",
       [](DrawWorld& world) {
         // No answer is queued for the warning about bibs, so it goes unanswered from the script
         // and, as the row expects, the check fails.
         RunOrderRequest request = world.request(OrderType::BySex, 1);
         request.copyToBibs = true;
         return checkOrderType(world.w.ctx, world.w.meet, request);
       },
       false, "This is going to destroy all previous bib settings. Are you really sure?",
       "Cela va détruire tous les paramètres de dossard précédents. Êtes-vous vraiment sûr?"},
      {"first-run results order drawn without a qualifier",
       [](DrawWorld& world) { return world.draw(world.request(OrderType::ByResults, 1)); }, false,
       "Error 17 in non-dual, run 1, finals event",
       "Erreur 17 dans une finale non parallèle, descente 1"},
      {"no other event",
       [](DrawWorld& world) {
         // The world holds only its own event, so there is no other mogul event to take results
         // from.
         return acceptSourceEvent(world.w.ctx, world.w.meet,
                                  world.request(OrderType::ByResults, 1));
       },
       false, "You don't have any mogul events to use.",
       "Vous n'avez aucune épreuve de bosses à utiliser."},
      {"source is the event itself",
       [](DrawWorld& world) {
         // The current event is now a final whose chosen source is that same final.
         addFinal(world);
         RunOrderRequest request = world.request(OrderType::ByResults, 1);
         request.sourceEvent = world.e;
         return acceptSourceEvent(world.w.ctx, world.w.meet, request);
       },
       false, "Final and qualifier cannot be the same event",
       "La finale et la qualification ne peuvent pas être la même épreuve"},
      {"a source that is not the qualifier",
       [](DrawWorld& world) {
         // other is the first, Moguls event; the new current event is an Aerials event with no
         // qualifier, so taking other as its source raises the finals question.
         const int other = world.e;
         world.e = addEvent(world.w.meet, RuleSet::Aerials);
         RunOrderRequest request = world.request(OrderType::ByResults, 1);
         request.sourceEvent = other;
         // Answering Yes must also record other as the qualifier, which the step checks beside the
         // acceptance.
         world.w.prompter.queue(Answer::Yes);
         return acceptSourceEvent(world.w.ctx, world.w.meet, request) &&
                world.event().qualifierEvent == other;
       },
       true, "Is this a finals for Moguls?", "Est-ce une finale pour Moguls?"},
      {"copy the source's bibs",
       [](DrawWorld& world) {
         // Bibs kept per event are what make a source from another event raise the bib-copy
         // question.
         world.w.meet.bibsByEvent = true;
         const int q = addFinal(world);
         // Every skier gets an event bib in the qualifier equal to the meet bib while the final
         // has none, so only the copy question comes up; it is left unanswered and the source is
         // still accepted.
         for (auto& entrant : world.w.meet.entrants) entrant->eventBib[q] = entrant->bib;
         // This title is what the question names as the target.
         world.event().title = "Final";
         RunOrderRequest request = world.request(OrderType::ByResults, 1);
         request.sourceEvent = q;
         return acceptSourceEvent(world.w.ctx, world.w.meet, request);
       },
       true,
       "Warning. Doing a runorder from another event and bibs differ by event.\n Do you want to "
       "copy the bibs from 'Moguls' to 'Final'?",
       "Attention. Ordre de départ établi à partir d'une autre épreuve et les dossards diffèrent "
       "selon l'épreuve.\n Voulez-vous copier les dossards de 'Moguls' vers 'Final'?"},
      {"the final already has bibs",
       [](DrawWorld& world) {
         world.w.meet.bibsByEvent = true;
         const int q = addFinal(world);
         // FOX already holds a bib in the final, which brings the second question.
         world.find("FOX,Finn").eventBib[world.e] = 40;
         // Both answers must be used; with Cancel on the second question the source is still
         // accepted and FOX keeps bib 40 in the final.
         world.w.prompter.queue(Answer::Yes);
         world.w.prompter.queue(Answer::Cancel);
         RunOrderRequest request = world.request(OrderType::ByResults, 1);
         request.sourceEvent = q;
         return acceptSourceEvent(world.w.ctx, world.w.meet, request) &&
                world.find("FOX,Finn").eventBib[world.e] == 40;
       },
       true, "New event has bib numbers. Are you sure?!?",
       "La nouvelle épreuve a des dossards. Êtes-vous sûr?!?"},
      {"bibs copied",
       [](DrawWorld& world) {
         world.w.meet.bibsByEvent = true;
         const int q = addFinal(world);
         // Only FOX and ADAMS have bibs in the qualifier, matching the count of two in the message
         // shown after Yes.
         world.find("FOX,Finn").eventBib[q] = 11;
         world.find("ADAMS,Ann").eventBib[q] = 12;
         world.w.prompter.queue(Answer::Yes);
         RunOrderRequest request = world.request(OrderType::ByResults, 1);
         request.sourceEvent = q;
         return acceptSourceEvent(world.w.ctx, world.w.meet, request) &&
                world.find("ADAMS,Ann").eventBib[world.e] == 12;
       },
       true, "2 people changed", "2 personnes modifiées"},
      {"male cutoff above the men there are",
       [](DrawWorld& world) {
         // Run 1 here is the second run. The world has three men, and the expected false needs
         // both that the check fails and that it lowers the cutoff from 4 to 3, the number of men.
         RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
         request.cutoffMale = 4;
         return acceptCutoffs(world.w.ctx, world.w.meet, request) || request.cutoffMale != 3;
       },
       false, "Male cutoff is more than the number of males",
       "La sélection des hommes dépasse le nombre d'hommes"},
      {"female cutoff above the women there are",
       [](DrawWorld& world) {
         RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
         // Nine is above the three women in the world.
         request.cutoffFemale = 9;
         return acceptCutoffs(world.w.ctx, world.w.meet, request);
       },
       false, "Female cutoff is more than the number of females",
       "La sélection des femmes dépasse le nombre de femmes"},
      {"a cut second run of a plain event",
       [](DrawWorld& world) {
         RunOrderRequest request = world.request(OrderType::ByResults, 1, 1);
         // Two of three women going on is a cut; Yes turns the plain event into an elimination
         // where the second run decides, which the step also checks.
         request.cutoffFemale = 2;
         world.w.prompter.queue(Answer::Yes);
         return acceptCutoffs(world.w.ctx, world.w.meet, request) &&
                world.event().elimMode == ElimMode::SecondRunWins;
       },
       true, "Not an elimination event. Would you like to make it one?",
       "Ce n'est pas une épreuve à élimination. Voulez-vous en faire une?"},
      {"age-group heat outside the heats",
       [](DrawWorld& world) {
         RunOrderRequest request = world.request(OrderType::ByHeat, 1);
         // With two men's heats, heat 3 for the age group at index 1 is out of range, and that
         // group is named in the message.
         request.heatsMale = 2;
         request.ageGroupHeatsMale[1] = 3;
         return checkAgeGroupHeats(world.w.ctx, world.w.meet, request);
       },
       false, "Heat for M09 less than 1 or greater than 2",
       "Vague pour M09 inférieure à 1 ou supérieure à 2"},
      {"too many qualifier levels",
       [](DrawWorld& world) {
         // Each call chains a new final onto the current one, leaving eight qualifier levels above
         // the event drawn, more than the draw accepts.
         for (int level = 0; level < 8; ++level) addFinal(world);
         return world.draw(world.request(OrderType::ByResults, 1));
       },
       false, "Too many qualifier levels", "Trop de niveaux de qualification"},
  };
}

TEST(DrawMessages, EveryCheckAndQuestionInBothLanguages) {
  // Every row runs once per language, each time on a new world, so no answer, text or bib carries
  // over between runs.
  for (const MessageCase& row : cases()) {
    for (const Language language : {Language::English, Language::French}) {
      SCOPED_TRACE(std::string(row.name) +
                   (language == Language::English ? " (English)" : " (French)"));
      DrawWorld world;
      // The language is set before the skiers are added and the step runs, so every message comes
      // out in it.
      world.w.ctx.language = language;
      world.addSix();
      const bool result = row.step(world);
      EXPECT_EQ(result, row.succeeds);
      // The expected text need only be among those shown; other messages may come before or after
      // it.
      const auto texts = world.w.prompter.texts();
      const std::string expected = language == Language::English ? row.english : cp(row.french);
      EXPECT_NE(std::find(texts.begin(), texts.end(), expected), texts.end())
          << "shown: " << ::testing::PrintToString(texts);
      // Every queued answer must be used, so a row whose question never came up fails here even
      // when its verdict matches.
      EXPECT_EQ(world.w.prompter.unusedAnswers(), 0u);
    }
  }
}

}  // namespace
}  // namespace velmora
