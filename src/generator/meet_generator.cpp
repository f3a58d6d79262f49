/*
 * Builds a complete made-up meet from GeneratorOptions, with every draw taken from one
 * SeededRandom built from the option seed. The meet header comes first, then the events from a
 * fixed plan table, then the entrants with their names, places, ages, entries and fees. Each event
 * is then scored in index order, and a final first takes its finalists from its qualifier's
 * recomputed scores, so qualifiers must be scored before their finals. Since all draws share one
 * stream in a fixed order, adding or moving any draw shifts every result after it.
 */
#include "generator/meet_generator.h"

#include <algorithm>
#include <array>

#include "core/clock.h"
#include "core/context.h"
#include "core/cp1252.h"
#include "core/text_clean.h"
#include "generator/generator_internal.h"
#include "generator/generator_pools.h"
#include "generator/number_pool.h"
#include "model/age_classes.h"
#include "model/meet.h"
#include "model/names.h"
#include "scoring/moguls.h"
#include "scoring/run_score.h"

namespace velmora {
namespace {

using generator::EventPlan;
using generator::NumberPool;
using generator::Skier;
using generator::Specialty;

// Event e uses plan e, so a smaller event count cuts plans from the end. Each qualifier index
// points to an earlier plan (10 to 0, 11 to 1, 12 to 2), so any prefix of the table keeps its
// qualifiers.
constexpr std::array<EventPlan, kMaxGeneratedEvents> kPlans = {{
    {RuleSet::Moguls, Discipline::Moguls, 5, true, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Moguls, "Bosses"},
    {RuleSet::Aerials, Discipline::Aerials, 5, false, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Aerials, "Sauts"},
    {RuleSet::Halfpipe, Discipline::HalfPipe, 5, false, ElimMode::GreatestRunWins, 3, 1, -1,
     Specialty::Park, "Demi-lune"},
    {RuleSet::BigAir, Discipline::BigAir, 3, false, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Park, "Big Air"},
    {RuleSet::Features, Discipline::Slopestyle, 3, false, ElimMode::GreatestRunWins, 2, 3, -1,
     Specialty::Park, "Slopestyle — Modules"},
    {RuleSet::AcroSki, Discipline::Other, 5, true, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Aerials, "Acro"},
    {RuleSet::Halfpipe, Discipline::Slopestyle, 5, true, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Park, "Slopestyle"},
    {RuleSet::Moguls, Discipline::Moguls, 7, true, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Moguls, "Bosses — Élite"},
    {RuleSet::Aerials, Discipline::TableTop, 3, true, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Aerials, "Sauts sur table"},
    {RuleSet::Aerials, Discipline::Aerials, 5, false, ElimMode::BestTwoJumps, 3, 1, -1,
     Specialty::Aerials, "Sauts — Deux meilleurs"},
    {RuleSet::Moguls, Discipline::Moguls, 5, true, ElimMode::GreatestRunWins, 1, 1, 0,
     Specialty::Moguls, "Bosses — Finale"},
    {RuleSet::Aerials, Discipline::Aerials, 5, false, ElimMode::GreatestRunWins, 2, 1, 1,
     Specialty::Aerials, "Sauts — Finale"},
    {RuleSet::Halfpipe, Discipline::HalfPipe, 5, false, ElimMode::GreatestRunWins, 3, 1, 2,
     Specialty::Park, "Demi-lune — Finale"},
    {RuleSet::BigAir, Discipline::BigAir, 5, false, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Park, "Big Air — Relève"},
    {RuleSet::Moguls, Discipline::Moguls, 4, true, ElimMode::GreatestRunWins, 2, 1, -1,
     Specialty::Moguls, "Bosses — Relève"},
}};

// A short helper that converts the pools' UTF-8 text with utf8ToCp1252.
std::string cp(std::string_view utf8) { return utf8ToCp1252(utf8); }

// Full names not yet given, per sex, in a drawn order.
class NamePool {
 public:
  // The order is a shuffled list of every surname and given-name pair, 3200 of them with the pools
  // as they stand.
  NamePool(SeededRandom& random, std::span<const std::string_view> given) : given_(given) {
    const int count = static_cast<int>(generator::surnames().size() * given.size());
    order_.resize(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) order_[static_cast<std::size_t>(i)] = i;
    random.shuffle(order_);
  }

  std::string next() {
    // Indices are handed out in order and wrap once all are used. An index of 123 with 40 given
    // names gives surname 3 and given name 3.
    const int pick = order_[next_++ % order_.size()];
    const auto surnames = generator::surnames();
    const auto surname = surnames[static_cast<std::size_t>(pick) / given_.size()];
    const auto given = given_[static_cast<std::size_t>(pick) % given_.size()];
    // The name is built as "surname,given" and then normalized.
    return normalizeName(cp(surname) + "," + cp(given));
  }

 private:
  std::span<const std::string_view> given_;
  std::vector<int> order_;
  std::size_t next_ = 0;
};

// Most skiers are teenagers; some are young adults, a few are masters.
int drawAge(SeededRandom& random) {
  // The bands hold about 70%, 22% and 8% of skiers.
  const double band = random.unit();
  if (band < 0.7) return random.between(8, 18);
  if (band < 0.92) return random.between(19, 30);
  return random.between(31, 56);
}

Specialty drawSpecialty(SeededRandom& random) {
  // The specialties come out at 40% moguls, 25% aerials and 35% park.
  const double band = random.unit();
  if (band < 0.4) return Specialty::Moguls;
  if (band < 0.65) return Specialty::Aerials;
  return Specialty::Park;
}

void setUpMeet(Meet& meet, const GeneratorOptions& options, SeededRandom& random) {
  // An empty title after line breaks are removed gets a drawn title followed by the season plus
  // one.
  setMeetCode(meet, options.meetCode);
  meet.title = withoutLineBreaks(options.title);
  if (meet.title.empty()) {
    meet.title =
        cp(random.pick(generator::meetTitles())) + " " + std::to_string(options.season + 1);
  }
  meet.location = withoutLineBreaks(options.location);
  if (meet.location.empty()) {
    meet.location = cp(random.pick(generator::hostResorts()));
  }
  // The meet's own seed is drawn from 1 to 32000.
  meet.randSeed = random.between(1, 32000);
  // Fees by the number of events entered.
  for (int k = 0; k < options.events; ++k) meet.eventCost[k] = 45 + 30 * k;
}

void addEvents(ProgramContext& ctx, Meet& meet, const GeneratorOptions& options,
               SeededRandom& random) {
  const auto officials = generator::officials();
  // The index wraps modulo the list size, so any start plus an offset still lands on an official.
  auto official = [&](int i) {
    return normalizeOfficialName(ctx,
                                 cp(officials[static_cast<std::size_t>(i) % officials.size()]));
  };
  // The meet runs over three days in the heart of the winter.
  const int month = random.between(1, 3);
  // The first day is at most 24, so a final held two days later still falls within the month.
  const int firstDay = random.between(5, 24);
  const int year = options.season + 1;

  for (int e = 0; e < options.events; ++e) {
    const EventPlan& plan = kPlans[static_cast<std::size_t>(e)];
    addEvent(meet, plan.ruleSet);
    Event& event = meet.events[e];
    event.discipline = plan.discipline;
    event.judgeCount = plan.judges;
    event.splitJudges = plan.split;
    event.elimMode = plan.elimMode;
    event.featureCount = plan.featureCount;
    event.qualifierEvent = plan.qualifier;
    event.title = cp(plan.title);
    // Finals fall on the third day, and the other events alternate between the first and second
    // days by index parity.
    const int day = firstDay + (plan.qualifier >= 0 ? 2 : e % 2);
    event.dates = {month, day, year};
    event.drawStamp.drawSeed = random.between(1, 99999);
    // The draw time is 08:00 of the event day, counted in seconds from the day number that
    // daysFromCivil returns.
    event.drawStamp.drawTime = daysFromCivil(year, month, day) * 86400 + 8 * 3600;

    // The panel takes consecutive officials starting at a random index. Slots 7 and 9 always get
    // offsets 8 and 11, whatever the panel size, and then every name slot is registered with the
    // meet.
    const int firstOfficial = random.between(0, static_cast<int>(officials.size()) - 1);
    for (int j = 0; j < plan.judges; ++j) event.judgeNames[j] = official(firstOfficial + j);
    event.judgeNames[7] = official(firstOfficial + 8);
    event.judgeNames[9] = official(firstOfficial + 11);
    for (int i = 0; i < kJudgeNameSlots; ++i) addOfficial(meet, event.judgeNames[i]);

    // Weather rows: the temperature is drawn from −2 to −18 °C and the snow is one of two kinds.
    event.diyRows[0] = {cp("Température"), cp(std::to_string(-random.between(2, 18)) + " °C"), true,
                        0};
    event.diyRows[1] = {cp("Neige"), cp(random.chance(0.5) ? "Dure" : "Poudreuse"), false, 0};
    if (plan.ruleSet == RuleSet::Moguls) {
      // Moguls events get a course length of 180 to 280 as text, which PaceFromCourseLength reads
      // for event e. The scorer later times each run against mogulPace for the event.
      event.homologation[1] = std::to_string(random.between(180, 280));
      PaceFromCourseLength(ctx, meet, e, event.homologation[1]);
    }
  }
  // The codes are recomputed once, after every event has been added.
  recomputeEventCodes(meet);
}

// Registers the skier in two or three events of the skier's specialty (in
// events of others when there are not enough) and now and then in one more;
// finals fill later, from their qualifiers.
void registerSkier(Meet& meet, Entrant& entrant, const Skier& skier, SeededRandom& random) {
  // Finals are skipped because they fill later from their qualifiers.
  std::vector<int> own;
  std::vector<int> other;
  for (int e = 0; e < meet.eventCount; ++e) {
    const EventPlan& plan = kPlans[static_cast<std::size_t>(e)];
    if (plan.qualifier >= 0) continue;
    (plan.specialty == skier.specialty ? own : other).push_back(e);
  }
  random.shuffle(own);
  random.shuffle(other);
  const std::size_t wanted = random.chance(0.35) ? 3 : 2;
  std::size_t taken = 0;
  // The skier takes up to the wanted two or three events of their own specialty, then other events
  // until at least two are held, then with a 25% chance one more. A park skier in events 0 to 4
  // with three wanted fills events 2, 3 and 4 from their own specialty.
  for (std::size_t i = 0; i < own.size() && taken < wanted; ++i, ++taken) {
    entrant.entered[own[i]] = true;
  }
  std::size_t next = 0;
  for (; next < other.size() && taken < 2; ++next, ++taken) entrant.entered[other[next]] = true;
  if (next < other.size() && random.chance(0.25)) entrant.entered[other[next]] = true;
}

void addEntrants(ProgramContext& ctx, Meet& meet, const GeneratorOptions& options,
                 SeededRandom& random, std::vector<Skier>& skiers) {
  NamePool women(random, generator::womenGivenNames());
  NamePool men(random, generator::menGivenNames());
  NumberPool numbers(random);
  // The bibs 1 to the entrant count are shuffled, so a bib says nothing about the entrant's
  // position.
  std::vector<int> bibs(static_cast<std::size_t>(options.entrants));
  for (int i = 0; i < options.entrants; ++i) bibs[static_cast<std::size_t>(i)] = i + 1;
  random.shuffle(bibs);

  const auto home = generator::homePlaces();
  const auto visitors = generator::visitorPlaces();
  for (int i = 0; i < options.entrants; ++i) {
    const int index = newEntrant(ctx, meet);
    // The loop stops as soon as no entrant can be added, so skiers stays the same length as the
    // entrant list.
    if (index < 0) return;
    Entrant& entrant = meet.entrant(index);
    // About 45% of skiers are women, and the sex is the first letter of the group.
    const bool woman = random.chance(0.45);
    entrant.name = woman ? women.next() : men.next();
    entrant.group = woman ? "F" : "M";
    entrant.sex = entrant.group[0];

    const bool visitor = random.chance(0.12);
    const generator::Place& place = random.pick(visitor ? visitors : home);
    entrant.location = normalizeLocation(cp(place.name));
    entrant.nation = std::string(place.nation);

    const int age = drawAge(random);
    // The birth year is the season minus the age, and in about 40% of cases the month is left at
    // 0.
    entrant.birthYear = options.season - age;
    entrant.birthMonth = random.chance(0.6) ? random.between(1, 12) : 0;
    // Only home skiers can get a national id, 90% of them. Visitors always get a FIS code, and
    // home skiers aged 15 or over get one 40% of the time.
    if (!visitor && random.chance(0.9)) entrant.nationalId = numbers.nationalId();
    if (visitor || (age >= 15 && random.chance(0.4))) entrant.fisCode = numbers.fisCode();
    entrant.nameKey = phoneticKey(entrant.name);
    classifyAge(ctx, meet, entrant);
    entrant.bib = bibs[static_cast<std::size_t>(i)];
    addLocation(meet, entrant.location);

    Skier skier;
    skier.specialty = drawSpecialty(random);
    // The average of two uniform draws centres the ability near 0.625 within 0.3 to 0.95.
    skier.ability = 0.3 + 0.65 * (random.unit() + random.unit()) / 2;
    registerSkier(meet, entrant, skier, random);
    skiers.push_back(skier);

    int events = 0;
    for (int e = 0; e < meet.eventCount; ++e) events += entrant.entered[e] ? 1 : 0;
    if (events > 0) {
      // The fee is chosen by the number of events entered: three events use eventCost[2] = 45 + 60
      // = 105. Payment is in full 80% of the time, 0 10% of the time and 40 the remaining 10%.
      entrant.totalCost = meet.eventCost[events - 1];
      const double paying = random.unit();
      entrant.totalPaid = paying < 0.8 ? entrant.totalCost : paying < 0.9 ? 0 : 40;
    }
  }
}

// The best skiers of each sex in the qualifier go on to the final.
void enterFinalists(ProgramContext& ctx, Meet& meet, int e, int q) {
  // The qualifier is recomputed first so that its event scores are current. Only entrants with a
  // positive score are ranked, from the best down, and up to eight of each sex are entered in the
  // final.
  RecomputeEvent(ctx, meet, q);
  std::vector<int> order;
  for (int i = 0; i < meet.entrantCount(); ++i) {
    const Entrant& entrant = meet.entrant(i);
    if (entrant.entered[q] && entrant.eventScore[q] > 0) order.push_back(i);
  }
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return meet.entrant(a).eventScore[q] > meet.entrant(b).eventScore[q];
  });
  int women = 0;
  int men = 0;
  for (int i : order) {
    Entrant& entrant = meet.entrant(i);
    int& taken = entrant.sex == 'F' ? women : men;
    if (taken >= generator::kFinalistsPerSex) continue;
    ++taken;
    entrant.entered[e] = true;
  }
}

}  // namespace

// Checks the entrant count, the event count and the meet code against their ranges before anything
// is touched.
bool generatorOptionsValid(const GeneratorOptions& options) {
  return options.entrants >= 1 && options.entrants <= kMaxEntrants && options.events >= 1 &&
         options.events <= kMaxGeneratedEvents && options.meetCode >= 0 &&
         options.meetCode < kMeetCodeCount;
}

bool GenerateMeet(ProgramContext& ctx, Meet& meet, const GeneratorOptions& options) {
  if (!generatorOptionsValid(options)) return false;
  // The order of the steps below fixes the order of the draws, which in turn fixes the meet that a
  // given seed produces.
  SeededRandom random(options.seed);
  setUpMeet(meet, options, random);
  addEvents(ctx, meet, options, random);
  std::vector<Skier> skiers;
  addEntrants(ctx, meet, options, random, skiers);
  for (int e = 0; e < meet.eventCount; ++e) {
    const EventPlan& plan = kPlans[static_cast<std::size_t>(e)];
    if (plan.qualifier >= 0) enterFinalists(ctx, meet, e, plan.qualifier);
    generator::scoreEvent(ctx, meet, e, plan, skiers, random);
  }
  // A final recompute runs after every event has been scored.
  RecomputeAll(ctx, meet);
  return true;
}

}  // namespace velmora
