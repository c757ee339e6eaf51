// The names of the 120 applicants of a new game. Three names occur twice (the
// town has its namesakes); one first name is hyphenated. Names are the same in
// every language.
// notr-datei: people's names
#include "gastrolux/model/catalogues.h"

namespace gastrolux {

// Hands out one table with static storage, so the reference and the character pointers in it stay
// valid for the whole run and nobody has to free them. The repeated names stand at the end:
// entries 117, 118 and 119 equal entries 0, 3 and 6. A name therefore does not identify an entry;
// only its position does, and a lookup by text would find the earlier one. The element count is
// deduced and must equal kBewerberNamen for the return to compile, so adding or removing a name
// means changing that constant as well.
const std::array<const char*, kBewerberNamen>& bewerberNamen() {
    // to_array sizes the table from its entries, so a missing name is a
    // compile error instead of a null entry.
    // clang-format off
    static constexpr auto names = std::to_array<const char*>({
        "Thomas Bauer",        "Sabine Keller",        "Michael Wagner",      "Petra Schulz",
        "Andreas Becker",      "Claudia Hoffmann",     "Stefan Richter",      "Monika Krüger",
        "Jürgen Wolf",         "Birgit Neumann",       "Frank Schwarz",       "Ute Zimmermann",
        "Markus Braun",        "Karin Hartmann",       "Uwe Lange",           "Anja Schmitt",
        "Ralf Werner",         "Heike Krause",         "Dieter Meier",        "Susanne Lehmann",
        "Klaus Schmid",        "Andrea Schulze",       "Bernd Maier",         "Gabriele Köhler",
        "Holger Herrmann",     "Martina König",        "Jörg Walter",         "Silke Mayer",
        "Karl-Heinz Huber",    "Nicole Kaiser",        "Wolfgang Fuchs",      "Tanja Peters",
        "Matthias Lang",       "Kerstin Scholz",       "Sven Möller",         "Ingrid Weiß",
        "Torsten Jung",        "Doris Hahn",           "Rainer Schubert",     "Elke Vogel",
        "Oliver Friedrich",    "Bettina Keller",       "Christian Günther",   "Renate Frank",
        "Hans Berger",         "Jutta Winkler",        "Peter Roth",          "Anke Beck",
        "Axel Lorenz",         "Manuela Baumann",      "Dirk Franke",         "Simone Albrecht",
        "Norbert Schuster",    "Carola Simon",         "Heinz Ludwig",        "Katrin Böhm",
        "Volker Winter",       "Sandra Kraus",         "Günter Martin",       "Melanie Schumacher",
        "Lars Krämer",         "Yvonne Vogt",          "Helmut Stein",        "Marion Jäger",
        "Manfred Otto",        "Iris Sommer",          "Detlef Groß",         "Beate Seidel",
        "Kai Heinrich",        "Daniela Brandt",       "Gerhard Haas",        "Ulrike Schreiber",
        "Achim Graf",          "Silvia Schulte",       "Werner Dietrich",     "Angelika Ziegler",
        "Hubert Kuhn",         "Regina Kühn",          "Olaf Pohl",           "Stefanie Engel",
        "Reinhard Horn",       "Ines Busch",           "Mario Bergmann",      "Jana Thomas",
        "Erwin Voigt",         "Kathrin Sauer",        "Tobias Arnold",       "Nadine Wolff",
        "Georg Pfeiffer",      "Christa Ernst",        "Florian Lindner",     "Barbara Hübner",
        "Harald Kramer",       "Cornelia Franz",       "Roland Jansen",       "Ursula Peter",
        "Alexander Hofmann",   "Brigitte Paul",        "Horst Hein",          "Erika Beyer",
        "Bernhard Ritter",     "Waltraud Lenz",        "Eckhard Schreiber",   "Vera Fischer",
        "Frieder Vollmer",     "Hannelore Brenner",    "Jens Haase",          "Lena Moser",
        "Walter Kolb",         "Irene Ebert",          "Otto Kurz",           "Rosemarie Wendt",
        "Fritz Hauser",        "Gisela Marx",          "Ludwig Stark",        "Edith Bock",
        "Anneliese Krug",      "Thomas Bauer",         "Petra Schulz",        "Stefan Richter",
    });
    // clang-format on
    return names;
}

}  // namespace gastrolux
