#include "services/messaging/RandomMot.h"

#include <array>
#include <cmath>
#include <random>
#include <string_view>

namespace {

std::mt19937& GenerateurAleatoire() {
    static thread_local std::mt19937 generateur{std::random_device{}()};
    return generateur;
}

struct TypeLem {
    const char16_t* Groupe;
    int32_t Poids;
};

// The letter groups by weight: the first 15 are the vowel class, the other 40 the consonant class.
constexpr std::array<TypeLem, 55> kGroupesLettres = {{
    {u"a", 20590}, {u"e", 10397}, {u"en", 9761}, {u"in", 8456}, {u"o", 3649},  {u"i", 3313},  {u"an", 1522},
    {u"u", 1056},  {u"au", 917},  {u"ou", 504},  {u"ai", 453},  {u"on", 198},  {u"oe", 141},  {u"eu", 96},
    {u"oi", 91},   {u"r", 38553}, {u"d", 35986}, {u"c", 22370}, {u"s", 15724}, {u"p", 15145}, {u"m", 12979},
    {u"b", 8699},  {u"t", 7556},  {u"f", 7096},  {u"pr", 6263}, {u"v", 5878},  {u"l", 5705},  {u"tr", 5277},
    {u"h", 4567},  {u"g", 3944},  {u"ch", 3690}, {u"n", 2872},  {u"gr", 2700}, {u"cr", 2288}, {u"br", 2262},
    {u"fr", 2192}, {u"j", 1932},  {u"cl", 1717}, {u"pl", 1677}, {u"st", 1454}, {u"fl", 1390}, {u"bl", 1106},
    {u"sc", 933},  {u"qu", 799},  {u"gu", 651},  {u"dr", 630},  {u"gl", 610},  {u"sp", 559},  {u"z", 467},
    {u"k", 358},   {u"vr", 117},  {u"y", 78},    {u"w", 53},    {u"x", 30},    {u"kr", 8},
}};
constexpr int32_t kPoidsVoyelles = 61144;
constexpr int32_t kPoidsConsonnes = 226315;
constexpr int32_t kPoidsTotal = kPoidsVoyelles + kPoidsConsonnes;

constexpr std::u16string_view kConsonnesDoublables = u"cfgprst";
constexpr std::u16string_view kConsonnesFinales = u"bcdfghjklmnpqrstvwxz";

std::u16string_view GroupeDuTirage(int32_t ATirage) {
    for (const TypeLem& l : kGroupesLettres) {
        if (ATirage < l.Poids) return l.Groupe;
        ATirage -= l.Poids;
    }
    return kGroupesLettres.back().Groupe;
}

// Marsaglia's polar method.
double TirageNormal(double AMoyenne, double AEcart) {
    double u, v, s;
    do {
        u = 2.0 * TirageReel() - 1.0;
        v = 2.0 * TirageReel() - 1.0;
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    return AMoyenne + AEcart * u * std::sqrt(-2.0 * std::log(s) / s);
}

} // namespace

uint32_t TirageEntier(uint32_t AN) {
    if (AN == 0) return 0;
    return std::uniform_int_distribution<uint32_t>(0, AN - 1)(GenerateurAleatoire());
}

double TirageReel() {
    return std::uniform_real_distribution<double>(0.0, 1.0)(GenerateurAleatoire());
}

String TRandomMot::GetMot(int32_t ALongueurMax, int32_t ALongueurMin) {
    if (ALongueurMax == 1) return String(1, char16_t(u'a' + TirageEntier(26)));
    int64_t cible;
    do {
        cible = int64_t(std::trunc(TirageNormal(9.6, 4.8)));
    } while (!(cible > 0 && (ALongueurMax < 2 || cible < ALongueurMax) &&
               (ALongueurMin == 0 || cible > ALongueurMin)));
    String mot;
    const int32_t premier = int32_t(TirageEntier(kPoidsTotal));
    bool voyelle = premier < kPoidsVoyelles;
    std::u16string_view groupe = GroupeDuTirage(premier);
    for (;;) {
        if (!(groupe == u"h" && !mot.empty())) {
            const bool doubler = !voyelle && !mot.empty() && groupe.size() == 1 &&
                                 kConsonnesDoublables.find(groupe[0]) != std::u16string_view::npos &&
                                 kConsonnesFinales.find(mot.back()) == std::u16string_view::npos &&
                                 (groupe != u"r" || TirageReel() < 0.5);
            mot += groupe;
            if (doubler) mot += groupe;
            if (voyelle && int64_t(mot.size()) > cible) break;
            voyelle = !voyelle;
        }
        groupe = voyelle ? GroupeDuTirage(int32_t(TirageEntier(kPoidsVoyelles)))
                         : GroupeDuTirage(kPoidsVoyelles + int32_t(TirageEntier(kPoidsConsonnes)));
    }
    if (ALongueurMax > 0 && int64_t(mot.size()) > ALongueurMax) mot.resize(size_t(ALongueurMax));
    return mot;
}
