/*
 * Holds the fixed UTF-8 lists that a made-up meet draws its people, places, titles and
 * disqualification reasons from. Each list is a constexpr array in an anonymous namespace, and the
 * accessors at the end hand it out as a read-only span, so callers can index it, size it and pick
 * from it without copying. The meet generator converts each string it picks with utf8ToCp1252
 * before storing it.
 */
#include "generator/generator_pools.h"

#include <array>

namespace velmora::generator {
namespace {

// NamePool pairs every surname with every given name of one sex, so 80 surnames times 40 given
// names gives 3200 distinct full names per sex before the pool wraps and names repeat.
constexpr std::array<std::string_view, 80> kSurnames = {
    "Tremblay", "Gagnon",     "Roy",         "Côté",        "Bouchard",   "Gauthier",   "Morin",
    "Lavoie",   "Fortin",     "Gagné",       "Ouellet",     "Pelletier",  "Bélanger",   "Lévesque",
    "Bergeron", "Leblanc",    "Paquette",    "Girard",      "Simard",     "Boucher",    "Caron",
    "Beaulieu", "Cloutier",   "Dubé",        "Poirier",     "Fournier",   "Lapointe",   "Leclerc",
    "Lefebvre", "Poulin",     "Thibault",    "St-Pierre",   "Nadeau",     "Martin",     "Landry",
    "Martel",   "Bédard",     "Grenier",     "Lessard",     "Bernier",    "Richard",    "Michaud",
    "Hébert",   "Desjardins", "Couture",     "Turcotte",    "Lachance",   "Parent",     "Blais",
    "Gosselin", "Savard",     "Proulx",      "Beaudoin",    "Demers",     "Perreault",  "Boudreau",
    "Ménard",   "Lebœuf",     "Châteauneuf", "Gélinas",     "Brisebois",  "Thériault",  "Bérubé",
    "Lécuyer",  "Dupré",      "Hétu",        "O'Neil",      "Müller",     "Schäfer",    "Núñez",
    "Peña",     "Åström",     "Björk",       "Søndergaard", "Lefrançois", "Lespérance", "Cœurdevey",
    "Vézina",   "Labrecque",  "Fréchette",
};

// NamePool splits a drawn index by this list's size: the index divided by the size picks the
// surname and the remainder picks the given name, so the list can grow without other changes.
constexpr std::array<std::string_view, 40> kWomen = {
    "Émilie",    "Hélène",     "Zoé",     "Chloé",      "Anaïs",     "Maëlle",    "Céline",
    "Françoise", "Noémie",     "Léa",     "Camille",    "Marie-Ève", "Geneviève", "Joëlle",
    "Mégane",    "Ariane",     "Justine", "Rosalie",    "Océane",    "Laurence",  "Béatrice",
    "Andréanne", "Frédérique", "Élodie",  "Gabrielle",  "Jasmine",   "Maude",     "Mélodie",
    "Ophélie",   "Chantal",    "Josée",   "Begoña",     "Ingrid",    "Agnès",     "Inès",
    "Clémence",  "Daphné",     "Lætitia", "Sarah-Jane", "Dominique",
};

// Kept apart from the women's list so that a skier's given name follows the sex drawn for the
// skier.
constexpr std::array<std::string_view, 40> kMen = {
    "François",   "Noël",          "Loïc",    "Jérôme",  "Stéphane", "Gaëtan",    "Joël",
    "Marc-André", "Jean-François", "Mathieu", "Félix",   "Étienne",  "Théo",      "Raphaël",
    "Benoît",     "Jérémie",       "Olivier", "Maxime",  "Samuel",   "Alexandre", "Guillaume",
    "Frédéric",   "Sébastien",     "Mikaël",  "Anthony", "Zacharie", "Édouard",   "Rémi",
    "Cédric",     "Jürgen",        "Íñigo",   "Björn",   "Søren",    "Ludovic",   "Hugues",
    "Joachim",    "Aurélien",      "Éloi",    "Nicolás", "Antoine",
};

// Skiers who are not visitors, about 88% of them, draw from here. The array size is written out,
// so listing fewer than 24 places would leave value-initialized entries with empty names that a
// pick could return.
constexpr std::array<Place, 24> kHomePlaces = {{
    {"Mont-Tremblant", "CAN"}, {"Saint-Sauveur", "CAN"}, {"Lac-Beauport", "CAN"},
    {"Québec", "CAN"},         {"Montréal", "CAN"},      {"Sherbrooke", "CAN"},
    {"Trois-Rivières", "CAN"}, {"Gatineau", "CAN"},      {"Rimouski", "CAN"},
    {"Val-Morin", "CAN"},      {"Sainte-Adèle", "CAN"},  {"Lévis", "CAN"},
    {"Magog", "CAN"},          {"Stoneham", "CAN"},      {"Bromont", "CAN"},
    {"Chicoutimi", "CAN"},     {"Sutton", "CAN"},        {"Club Éclipse", "CAN"},
    {"Club Caribou", "CAN"},   {"Whistler", "CAN"},      {"Calgary", "CAN"},
    {"Canmore", "CAN"},        {"Lake Placid", "USA"},   {"Park City", "USA"},
}};

// About 12% of skiers draw from here, and the place's nation code becomes the entrant's nation.
constexpr std::array<Place, 10> kVisitorPlaces = {{
    {"Tignes", "FRA"},
    {"Méribel", "FRA"},
    {"Font-Romeu", "FRA"},
    {"Zermatt", "SUI"},
    {"Engelberg", "SUI"},
    {"Innsbruck", "AUT"},
    {"Sölden", "AUT"},
    {"Åre", "SWE"},
    {"Lillehammer", "NOR"},
    {"Oberstdorf", "GER"},
}};

// addEvents starts at a random index and takes consecutive entries modulo the list size. The
// offsets it uses go no higher than 11, so with 20 officials no name appears twice within one
// event.
constexpr std::array<std::string_view, 20> kOfficials = {
    "Côté, Hélène [CAN]",       "Lavoie, Pierre [CAN]",
    "Gauthier, Sylvie [CAN]",   "Bergeron, Jean-François [CAN]",
    "Ménard, Josée [CAN]",      "Thériault, Benoît [CAN]",
    "Fréchette, Chantal [CAN]", "Lachance, Rémi [CAN]",
    "Dupré, Agnès [FRA]",       "Müller, Jürgen [SUI]",
    "Núñez, Íñigo [ESP]",       "Björk, Ingrid [SWE]",
    "Gélinas, Noël [CAN]",      "Hétu, Geneviève [CAN]",
    "Poulin, Gaëtan [CAN]",     "Roy, Maude [CAN]",
    "Labrecque, Édouard [CAN]", "Savard, Joëlle [CAN]",
    "Schäfer, Lætitia [AUT]",   "Vézina, Cédric [CAN]",
};

// Used only when the options give no location.
constexpr std::array<std::string_view, 8> kHostResorts = {
    "Mont-Saint-Sauveur, Québec", "Val-Saint-Côme, Québec",   "Mont-Gabriel, Québec",
    "Le Relais, Lac-Beauport",    "Mont-Sainte-Anne, Québec", "Stoneham, Québec",
    "Mont-Tremblant, Québec",     "Bromont, Québec",
};

// Clubs of the made-up national lists; several are longer than the 15
// characters the registry keeps.
constexpr std::array<std::string_view, 16> kUsClubs = {
    "Mansfield Ridge SC", "Stowe Freestyle", "Park Hollow Ski Team", "Cedar Peak",
    "Lake Placid FS",     "Copper Basin",    "Sun Valley",           "Bridger Bowl Club",
    "Mt Hood Academy",    "Tahoe Freeride",  "Winter Park CC",       "Steamboat WSC",
    "Gore Mountain",      "Loon Mtn",        "Jackson Hole Club",    "Aspen Valley Freestyle",
};

// The season plus one is appended after a space to form the full title.
constexpr std::array<std::string_view, 6> kMeetTitles = {
    "Coupe des Laurentides",      "Championnat provincial de ski acrobatique",
    "Coupe Québec Jeunesse",      "Festival acrobatique des Cantons-de-l'Est",
    "Coupe de la Relève — Étape", "Coupe de l'Est — Finale",
};

// One is drawn for each run turned into a disqualification and stored in the entrant's reason for
// that event.
constexpr std::array<std::string_view, 6> kDsqReasons = {
    "Porte", "Inversion", "Dossard", "Équipement", "Départ", "Comportement",
};

}  // namespace

// Each span aliases a static array, so it stays valid for the whole program.
std::span<const std::string_view> surnames() { return kSurnames; }
std::span<const std::string_view> womenGivenNames() { return kWomen; }
std::span<const std::string_view> menGivenNames() { return kMen; }
std::span<const Place> homePlaces() { return kHomePlaces; }
std::span<const Place> visitorPlaces() { return kVisitorPlaces; }
std::span<const std::string_view> officials() { return kOfficials; }
std::span<const std::string_view> usClubs() { return kUsClubs; }
std::span<const std::string_view> hostResorts() { return kHostResorts; }
std::span<const std::string_view> meetTitles() { return kMeetTitles; }
std::span<const std::string_view> disqualificationReasons() { return kDsqReasons; }

}  // namespace velmora::generator
