#include "host/JournalResume.h"

#include "foundation/objects/JournauxEvenements.h"
#include "foundation/rtl/Format.h"
#include "host/Minuterie.h"

#include <QCoreApplication>

#include <algorithm>
#include <chrono>
#include <vector>

namespace {

// The interval begun at ADebut is over at AMaintenant. A clock set back before its start (the
// wall clock a caller may give, put right by hours or days) ends it too: it would otherwise keep
// every later occurrence of its kind out of the journal for as long as the clock went back.
bool IntervalleFiniJournalResume(int64_t ADebut, int64_t AMaintenant, uint32_t AIntervalle) {
    return AMaintenant - ADebut >= int64_t(AIntervalle) || AMaintenant < ADebut;
}

} // namespace

int64_t HorlogeMonotoneMs() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

TJournalResume::TJournalResume(uint32_t AIntervalleMs, THorloge AHorloge)
    : Horloge(AHorloge ? AHorloge : &HorlogeMonotoneMs), FIntervalle(std::max<uint32_t>(AIntervalleMs, 1)) {}

TJournalResume::~TJournalResume() {
    Vider();
}

void TJournalResume::Ecrire(const String& ACategorie, const String& APriorite, const String& AInfos,
                            const String& ADetail) {
    if (Sortie) {
        Sortie(ACategorie, APriorite, AInfos, ADetail);
        return;
    }
    if (ComPtr<IJournauxEvenements> journaux = GetJournauxEvenements())
        journaux->Ecrire(ACategorie, APriorite, AInfos, ADetail, 1);
}

void TJournalResume::Signaler(const String& ACategorie, const String& APriorite, const String& AGenre,
                              const String& AObjet, const String& ADetail) {
    const int64_t maintenant = Horloge();
    auto [it, nouveau] = FGenres.try_emplace(AGenre);
    TGenre& etat = it->second;
    if (!nouveau && IntervalleFiniJournalResume(etat.Debut, maintenant, FIntervalle)) {
        EcrireResume(AGenre, etat, maintenant);
        nouveau = true;
    }
    if (nouveau) {
        // The first of its interval says everything about itself.
        etat = TGenre{ACategorie, APriorite, maintenant, 0, {}};
        Ecrire(ACategorie, APriorite, AGenre, ADetail);
        return;
    }
    ++etat.Comptes;
    ++etat.ParObjet[AObjet];
    ArmerMinuterie();
}

void TJournalResume::EcrireResume(const String& AGenre, TGenre& AEtat, int64_t AMaintenant) {
    if (AEtat.Comptes == 0) return;
    std::vector<std::pair<String, uint64_t>> objets(AEtat.ParObjet.begin(), AEtat.ParObjet.end());
    const size_t nommes = std::min(objets.size(), NombreObjetsNommes);
    std::partial_sort(objets.begin(), objets.begin() + ptrdiff_t(nommes), objets.end(),
                      [](const auto& A, const auto& B) { return A.second > B.second; });
    String liste;
    for (size_t i = 0; i < nommes; ++i) {
        if (!liste.empty()) liste += u", ";
        liste += (objets[i].first.empty() ? String(u"-") : objets[i].first) +
                 Format(u" (%d)", int64_t(objets[i].second));
    }
    if (objets.size() > nommes) liste += Format(u"... et %d autres", int64_t(objets.size() - nommes));
    const int64_t secondes = std::max<int64_t>((AMaintenant - AEtat.Debut + 999) / 1000, 1);
    Ecrire(AEtat.Categorie, AEtat.Priorite, AGenre + u" (résumé)",
           Format(u"%d de plus en %d s : %s", {int64_t(AEtat.Comptes), secondes, liste}));
    AEtat.Comptes = 0;
    AEtat.ParObjet.clear();
}

void TJournalResume::Actualiser() {
    const int64_t maintenant = Horloge();
    bool enAttente = false;
    for (auto it = FGenres.begin(); it != FGenres.end();) {
        TGenre& etat = it->second;
        if (!IntervalleFiniJournalResume(etat.Debut, maintenant, FIntervalle)) {
            enAttente = enAttente || etat.Comptes > 0;
            ++it;
            continue;
        }
        // The interval is over: its summary, and the next occurrence starts a new one.
        EcrireResume(it->first, etat, maintenant);
        it = FGenres.erase(it);
    }
    if (FMinuterie && !enAttente) FMinuterie->SetActive(false);
}

void TJournalResume::Vider() {
    const int64_t maintenant = Horloge();
    for (auto& [genre, etat] : FGenres) EcrireResume(genre, etat, maintenant);
    FGenres.clear();
    if (FMinuterie) FMinuterie->SetActive(false);
}

void TJournalResume::ArmerMinuterie() {
    // Without a loop to run it, the summary waits for the next event or Vider.
    if (!QCoreApplication::instance()) return;
    if (!FMinuterie) {
        FMinuterie = std::make_unique<TMinuterie>(std::max<uint32_t>(FIntervalle / 4, 250), false);
        FMinuterie->OnTimer = Methode<&TJournalResume::SurMinuterie>(this);
    }
    FMinuterie->SetActive(true);
}

