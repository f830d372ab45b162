#include "engine/foundations/WinProfilCalcul.h"

#include "engine/foundations/UtilitaireTraceCalcul.h"
#include "foundation/rtl/Format.h"

#include <algorithm>
#include <chrono>

namespace {

TypeHorlogeProfil g_horlogeProfil = nullptr;
std::unique_ptr<std::array<std::unique_ptr<TProfilCalcul>, NombreProfilsDebug>> g_profilsDebug;

uint32_t TickProfil() {
    if (g_horlogeProfil) return g_horlogeProfil();
    using namespace std::chrono;
    return uint32_t(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t MoyenneArrondie(uint32_t ATotal, uint32_t ANombre) {
    return uint32_t((uint64_t(ATotal) * 2 + ANombre) / (uint64_t(ANombre) * 2));
}

constexpr const char16_t* CCorrompu = u"! corrompu !";

} // namespace

void DefinirHorlogeProfil(TypeHorlogeProfil AHorloge) {
    g_horlogeProfil = AHorloge;
}

TProfilCalcul::TProfilCalcul(bool AActif, const String& ANom) {
    Initialiser(ANom);
    if (AActif) Lancer();
}

TProfilCalcul::TProfilCalcul(bool AActif, TProfilCalcul* APere, int32_t ANiveau)
    : FProfilPere(APere), FNiveau(ANiveau) {
    Initialiser(Format(u"fils niveau %u de %s", {uint32_t(ANiveau), APere ? APere->FNom : String()}));
    if (AActif) Lancer();
}

TProfilCalcul::~TProfilCalcul() {
    if (!FProfilPere) return;
    if (!FEstStoppe) Stopper();
    std::vector<TypeDonneesProfil>& pere = FProfilPere->FDonnees;
    const size_t niveau = size_t(std::max(FNiveau, 0));
    if (pere.size() < niveau + FDonnees.size()) pere.resize(niveau + FDonnees.size());
    for (size_t i = 0; i < FDonnees.size(); ++i) {
        TypeDonneesProfil& d = pere[i + niveau];
        d.Total += FDonnees[i].Total;
        d.Passages += FDonnees[i].Passages;
        d.MaxPassage = std::max(d.MaxPassage, FDonnees[i].MaxPassage);
    }
}

void TProfilCalcul::Initialiser(const String& ANom) {
    FDonnees.assign(1, TypeDonneesProfil{0, 1, 0});
    FCumulPassage = 0;
    FEstInvalide = false;
    FEstStoppe = true;
    if (!ANom.empty()) FNom = ANom;
}

void TProfilCalcul::Lancer() {
    if (!FEstStoppe) FEstInvalide = true;
    FEstStoppe = false;
    FTickDepart = TickProfil();
}

void TProfilCalcul::Stopper() {
    if (FEstStoppe) {
        FEstInvalide = true;
        return;
    }
    FEstStoppe = true;
    const uint32_t ecoule = TickProfil() - FTickDepart; // modulo 2^32
    FDonnees[0].Total += ecoule;
    FCumulPassage += ecoule;
    FDonnees[0].MaxPassage = std::max(FDonnees[0].MaxPassage, FCumulPassage);
}

void TProfilCalcul::ClorePassage() {
    if (!FEstStoppe) Stopper();
    ++FDonnees[0].Passages;
    FCumulPassage = 0;
}

String TProfilCalcul::StrTicks(uint32_t AMillisecondes) {
    if (AMillisecondes >= 60000)
        return Format(u"%umn%.2us%.3u",
                      {AMillisecondes / 60000, AMillisecondes / 1000 % 60, AMillisecondes % 1000});
    return Format(u"%us%.3u", {AMillisecondes / 1000, AMillisecondes % 1000});
}

String TProfilCalcul::TexteDonnees(const TypeDonneesProfil& ADonnees) const {
    if (ADonnees.Passages < 2) return u"total " + StrTicks(ADonnees.Total);
    return Format(u"total %s nb %u moy %s max %s",
                  {StrTicks(ADonnees.Total), ADonnees.Passages,
                   StrTicks(MoyenneArrondie(ADonnees.Total, ADonnees.Passages)), StrTicks(ADonnees.MaxPassage)});
}

void TProfilCalcul::TracerProfil(const String& APrefixe) {
    if (!FEstStoppe) {
        Stopper();
        FEstInvalide = true;
    }
    if (FDonnees.size() == 1) {
        TracerFormatCalcul(u"%sProfilage %s : %s %s",
                           {APrefixe, FNom, TexteDonnees(FDonnees[0]), String(FEstInvalide ? CCorrompu : u"")});
        return;
    }
    TracerFormatCalcul(u"%sProfilage %s :", {APrefixe, FNom});
    if (FEstInvalide) TracerLigneCalcul(APrefixe + CCorrompu);
    for (size_t i = 0; i < FDonnees.size(); ++i)
        TracerFormatCalcul(u"%s %d : %s", {APrefixe, int32_t(i), TexteDonnees(FDonnees[i])});
}

void TProfilCalcul::TracerProfilParDifferences() {
    if (FDonnees.size() <= 1) return;
    TracerFormatCalcul(u"Profilage différentiel %s :", {FNom});
    if (FEstInvalide) TracerLigneCalcul(String(u" ") + CCorrompu);
    for (size_t i = 0; i + 1 < FDonnees.size(); ++i) {
        const TypeDonneesProfil& d = FDonnees[i];
        if (d.Total < FDonnees[i + 1].Total) continue;
        const uint32_t diff = d.Total - FDonnees[i + 1].Total;
        // A level without passages has no mean.
        const uint32_t moyenne = d.Passages ? MoyenneArrondie(diff, d.Passages) : 0;
        TracerFormatCalcul(u" %d-%d : diff %s nb %u moydiff %s",
                           {int32_t(i), int32_t(i + 1), StrTicks(diff), d.Passages, StrTicks(moyenne)});
    }
}

TProfilCalcul& ProfilDebug(size_t AIndice) {
    if (!g_profilsDebug) {
        g_profilsDebug = std::make_unique<std::array<std::unique_ptr<TProfilCalcul>, NombreProfilsDebug>>();
        for (size_t i = 0; i < NombreProfilsDebug; ++i)
            (*g_profilsDebug)[i] = std::make_unique<TProfilCalcul>(false, u"debug" + UIntToStr(i));
    }
    return *(*g_profilsDebug).at(AIndice);
}

void LibererProfilsDebug() {
    g_profilsDebug.reset();
}
